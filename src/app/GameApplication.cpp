/*
 * Takes the game through its life: `start` opens the data folder, builds the shared state and
 * shows the logo, and the destructor releases that state. Going to the background notes the time
 * and saves; coming back turns the time away into shorter count-downs. Saving first takes in
 * pending platform results, so that a purchase among them reaches the store.
 */
#include "app/GameApplication.h"

#include <algorithm>
#include <utility>

#include "app/LogoScene.h"
#include "app/NoAdsBar.h"
#include "app/Wiring.h"
#include "base/Clock.h"
#include "core/config/Setting.h"
#include "core/data/ConfigTables.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/files/Files.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "game_ui/dialogs/cloud/ClodWork.h"
#include "game_ui/net/HttpHelper.h"
#include "game_ui/shop/Cashier.h"
#include "platform/MySdkTool.h"

namespace app {
namespace {

using game_ui::globalData;

constexpr float kDesignHeight = 1920;
constexpr float kTallDesignHeight = 2436;
/// A device with less memory than this, in megabytes, gets 16-bit textures.
constexpr int kFullColorMemory = 1024;
constexpr std::time_t kLongAbsenceSeconds = 60 * 60;

// Groups 1 and 2 are reported under their own names; any other value sends nothing.
void reportRollbackGroup() {
    const auto group = sdkTool().myGetFirebaseABTestValue(platform::remote::kVersionBack);
    if (group != 1 && group != 2) return;
    sdkTool().myGameAnalyticsEvent(group == 1 ? "RollbackTestN_1:Open" : "RollbackTest_1:Open");
    sdkTool().myFirebaseEvent(group == 1 ? "RBTN_Open" : "RBT_Open");
}

/// Each step relies on those before it.
void loadAllGameConfig() {
    LoadMapFirebaseConfig();
    LoadMapMission(sdkTool().myGetFirebaseABTestValue(platform::remote::kCoinsTest));
    LoadMapGameConfig();
    LoadMapGameNameIndex();
    LoadMapPackageInfo();
    LoadMapUpdataNewConfig();

    game_ui::UIGlobalData& global = globalData();
    LoadMapGameLockData();
    global.initGlobaldata();
    global.LoadMapSkinDef();

    sdkTool().initSDKTool();
    sdkTool().LocalPushAd();
    reportRollbackGroup();
}

/// A result that has arrived but has not been polled yet may be a purchase, so it is taken in first.
void saveEverything() {
    sdkTool().handlePendingResults();
    // Turns the purchase flag into a stored key, so it has to come before `saveNow`.
    storeNoAdsPurchase();
    core::store().saveNow();
}

/// A count-down stops at 1, so that the screen that shows it sees it run out.
void creditCountDown(int& seconds, std::time_t elapsed) {
    // With 100 seconds left, 30 away leave 70 and 500 away leave 1; a count-down at 0 stays there.
    // The result lies between 1 and the old value, so the cast cannot overflow.
    if (seconds > 0) seconds = static_cast<int>(std::max<std::time_t>(seconds - elapsed, 1));
}

// While one of these is set, a return to the foreground shows no network tip.
bool isPlatformScreenOpen() {
    const game_ui::UIGlobalData& global = globalData();
    return global.m_ifAdShowing || global.m_ifVideoPlaying || global.m_ifCloudManagerOpen ||
           sdkTool().getLoginFBapp() || sdkTool().getShowPushADNew();
}

}  // namespace

GameApplication::GameApplication(std::string dataFolder) : m_dataFolder(std::move(dataFolder)) {}

GameApplication::~GameApplication() {
    // `start` sets `m_wiring` only after the data folder is open. If it failed before that, the
    // releases below are skipped.
    if (!m_wiring) return;
    // These calls run before the members are destroyed: `m_cashier` and then `m_wiring` go after
    // the body ends.
    HttpHelper::purgeInstance();
    game_ui::ClodWork::purgeClodWork();
    game_ui::UIGlobalData::purgeGlobalData();
    UserFileData::purgeInstance();
    MySdkTool::purgeMySdkTool();
}

Status GameApplication::start() {
    if (!engine::files::hasAsset("data")) return fail("the assets are missing from {}", engine::files::assetPath(""));
    // The folder has to be open before `writablePath` is asked for the settings file in it.
    if (Status opened = engine::files::openWritableFolder(m_dataFolder); !opened) return opened;
    core::loadSettingsFile(engine::files::writablePath(core::kSettingsFileName));
    m_wiring = std::make_unique<Wiring>();

    engine::Stage& stage = engine::Stage::get();
    // `LogoScene::init` reads the stage's size, so the design height is set before that scene is
    // created.
    stage.setDesignHeight(sdkTool().myIsIphoneX() ? kTallDesignHeight : kDesignHeight);
    loadAllGameConfig();
    m_cashier = std::make_unique<game_ui::Cashier>();
    // Chosen before the logo scene is created, so that its picture is already loaded under this
    // setting.
    if (sdkTool().myGetAvailMemory() < kFullColorMemory) {
        engine::textures().setFormat(engine::Texture::Format::Rgba4444);
    }
    stage.setScene(LogoScene::createScene());
    return {};
}

void GameApplication::enterBackground() {
    // Taken before the save, so that the time spent saving counts as time away.
    m_backgroundTime = Clock::now();
    RuntimeParam::getInstance()->interruptHint();
    SoundManager::getInstance()->pauseBgMusic();
    saveEverything();
}

void GameApplication::enterForeground() {
    reFreshVideoTime();
    RuntimeParam::getInstance()->resumeHint();
    SoundManager::getInstance()->resumeBgMusic();
}

void GameApplication::close() {
    saveEverything();
}

void GameApplication::reFreshVideoTime() {
    // Taking the time also clears it, so a second return without a new departure credits nothing.
    const std::optional<std::time_t> since = std::exchange(m_backgroundTime, std::nullopt);
    if (!since) return;
    // The clock may have been set back meanwhile.
    const std::time_t elapsed = std::max<std::time_t>(Clock::now() - *since, 0);

    game_ui::UIGlobalData& global = globalData();
    // The list holds addresses, so that each global count-down is changed in place.
    for (int* seconds :
         {&global.m_adCountDown, &global.m_shopVideoCountDown, &global.m_giftCountDown, &global.m_hintOffCountDown}) {
        creditCountDown(*seconds, elapsed);
    }

    // No frame has run since the home key was reported.
    sdkTool().handlePendingResults();
    // Without the home-key flag the count-downs have been credited, but neither the long-absence
    // call nor the network tip follows.
    if (!std::exchange(global.m_ifBackFromHomeKey, false)) return;
    // An absence of 3600 seconds counts as long, one of 3599 does not.
    if (elapsed >= kLongAbsenceSeconds) sdkTool().oneHourResume();
    if (!isPlatformScreenOpen() && !sdkTool().myIsNetworkConnected()) engine::notify(msg::kNetTip);
}

}  // namespace app
