/*
 * Builds the main layer and runs its work of each frame. `init` adds the timers, the home screen
 * and, unless ads were bought, the bar, then lets the cloud and identity checks open their dialogs
 * over them. `update` polls flags that other code has set and acts on them in a fixed order, while
 * messages drive the rest. A restored cloud copy ends this layer: `RefreshCloudData` loads it and
 * has the game rebuilt.
 */
#include "app/GameScene.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "app/CloudChecks.h"
#include "app/LegalChecks.h"
#include "app/LogoutTip.h"
#include "app/NoAdsBar.h"
#include "app/RestoreScene.h"
#include "app/SceneDepth.h"
#include "app/SceneTimers.h"
#include "app/Scenes.h"
#include "core/data/LevelTables.h"
#include "core/sound/SoundManager.h"
#include "core/state/GoodsData.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/files/Files.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/dialogs/SaveTroubleTip.h"
#include "game_ui/home/StartLayer.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/shop/ShopLayer.h"
#include "minigames/base/HubState.h"
#include "platform/MySdkTool.h"

namespace app {
namespace {

using game_ui::globalData;

constexpr Key<bool> kFirstLoginReported{"id_73"};
/// Added to numbers in analytics labels, so that the labels sort as the numbers do.
constexpr int kLabelOffset = 10000;

/// Clears a flag that asks for something, and answers whether it was set.
bool take(bool& flag) {
    return std::exchange(flag, false);
}

void reportFirstLogin() {
    // The mark is kept in the player's store, so the two events are sent once and not again on
    // later logins or runs.
    if (core::store().get(kFirstLoginReported)) return;
    core::store().set(kFirstLoginReported, true);
    const game_ui::UIGlobalData& global = globalData();
    // Day 7 becomes "day_10007", which sorts before "day_10012", whereas a plain "7" would sort
    // after "12".
    sdkTool().myGameAnalyticsEvent(fmt::format("FaceBook:FirstLogin:day_{}", global.m_adsDay + kLabelOffset));
    sdkTool().myGameAnalyticsEvent(fmt::format("FaceBook:FirstLogin:Level_{}", global.m_playerLevel + kLabelOffset));
}

}  // namespace

engine::Ref<engine::Node> GameScene::createScene() {
    return sceneWith(engine::make<GameScene>(), kName, 1);
}

bool GameScene::init() {
    setSize(engine::Stage::get().size());
    setUpdating(true);
    // Made first because `initBeforeCloud` schedules a report on it.
    m_timers = addChild(engine::make<SceneTimers>());
    // `checkCloud` below can set this flag, so it has to be read before that call. A scene built
    // later in the run, as after a restore, finds it set and skips the one-time work.
    if (!sdkTool().getifDoOnceLoad()) initBeforeCloud();

    addChild(engine::make<game_ui::StartLayer>(), depth::kHome);

    const bool noAds = core::store().get(key::kNoAds);
    if (!noAds) createNoadsBt();
    checkCloud(*this);
    checkCNID(*this);

    observe(msg::kLogout, [this] { creatLogoutTip(); });
    observe(msg::kAtt, [this] { AttTip(*this); });
    observe(msg::kThemeChange, [this] { setThemeSkin(); });
    observe(msg::kHalloweenTreeIn, [this] { m_decoration.halloweentreeInScene(); });
    observe(msg::kHalloweenTreeOut, [this] { m_decoration.halloweentreeOutScene(); });
    observe(msg::kServiceSilent, [this](const std::string& tip) {
        if (!tip.empty()) game_ui::showFloatingTip(*this, tip);
    });

    sdkTool().myInitGroup(noAds, this);
    return true;
}

// Sound and the back key are enabled only when the fade has finished, so neither acts during the
// transition.
void GameScene::onEnter() {
    setThemeSkin();
    afterFadeIn(*this, [] {
        SoundManager::getInstance()->setCanPlay(true);
        globalData().setCanKeyBack(true);
    });
}

void GameScene::update(float seconds) {
    game_ui::UIGlobalData& global = globalData();
    MySdkTool& sdk = sdkTool();

    missions().checkGameTime(seconds);
    storeNoAdsPurchase();
    sdk.ifUpLoadData(seconds);
    // The flag is taken before the bar is tested, so it is cleared even when there is no bar to
    // change.
    if (take(global.m_ifLanguageChangedBanner) && m_noAdsBar) m_noAdsBar->changeLanguage();
    if (take(global.m_ifHintOffStart)) m_timers->startHintCountDown();
    pollCloud(*this, [this] { onLoginSucceeded(); });
    // After a successful restore the game has been rebuilt and this layer is on its way out, so
    // the rest of the frame is skipped. After a failed one the frame goes on.
    if (sdk.getReloadGame() && RefreshCloudData()) return;
    sdk.sdkUpdate(seconds);
    pollConsent(*this);
    tellOfFailingSaves();
}

void GameScene::tellOfFailingSaves() {
    const bool failing = core::store().isSaveFailing();
    // Acts only on the change from working to failing. The states false, true, true, false, true
    // open a tip at the second and fifth, and the exchange records the state whichever way this
    // returns.
    if (std::exchange(m_saveWasFailing, failing) || !failing) return;
    // The failure is already recorded above, so a tip that is still open stands for this one too.
    if (std::ranges::count(globalData().m_openLayers, "SaveTroubleTip") > 0) return;
    // Has to be a named object: it lasts to the end of the function and so covers the tip's
    // creation, where a temporary would be gone before it.
    const game_ui::Popup::Unasked unasked;
    addChild(game_ui::SaveTroubleTip::createForFailingSave(engine::files::writablePath()), depth::kDialog);
}

void GameScene::initBeforeCloud() {
    game_ui::UIGlobalData& global = globalData();
    MySdkTool& sdk = sdkTool();

    global.DeepLinkSortGame();
    SoundManager::getInstance();
    preloadMapData(global.m_mapDataPath);
    sdk.gameDayNotificationNew();
    sdk.myGameAnalyticsEvent(fmt::format("Process:CompleteLevelsOnceGame:{}", global.m_levelsSolvedRun));
    sdk.myDeclareNoneConsumableProducts({game_ui::goods::kNoAds, game_ui::goods::kStarterPack});
    sdk.myGetAllProductsInfoNew({game_ui::All_goods_id.begin(), game_ui::All_goods_id.end()});
    sdk.myABtestValue(sdk.myGetMixpanelCfgLong(platform::remote::kNewAdsType));
    m_timers->scheduleFirstOpenReport();
}

void GameScene::setThemeSkin() {
    m_decoration.setThemeSkin();
    if (m_noAdsBar) m_noAdsBar->setThemeSkin();
}

void GameScene::creatLogoutTip() {
    // Relies on `LogoutTip::init` setting this name; without it, repeated messages would stack up
    // tips.
    if (!child(LogoutTip::kName)) addChild(engine::make<LogoutTip>(), depth::kDialog);
}

void GameScene::createNoadsBt() {
    m_noAdsBar = addChild(engine::make<NoAdsBar>(), depth::kNoAdsBar);
    // `NoAdsBar::init` refuses when the banner is too low. There is then no bar to tap or remove,
    // so nothing is observed.
    if (!m_noAdsBar) return;
    m_noAdsBar->onTap([this] { noAdsCallBackFunc(); });
    observe(msg::kSuccessNoAds, [this] { noadsSuccess(); });
}

void GameScene::noadsSuccess() {
    if (!m_noAdsBar) return;
    // The pointer is cleared before the bar is removed, so no later frame or theme change can
    // reach the removed node, and a repeated message stops at the test above.
    std::exchange(m_noAdsBar, nullptr)->removeFromParent();
    sdkTool().myRemoveBanner();
}

void GameScene::noAdsCallBackFunc() {
    game_ui::UIGlobalData& global = globalData();
    // May be null, in which case the home screen does not block the tap.
    const auto* home = child<game_ui::StartLayer>(game_ui::StartLayer::kName);
    // A mini game's transition holds the hub's own gate as well.
    if (global.m_ifShopOpen || !global.m_ifClick || !minigames::hub().m_canClick || (home && home->isLeaving())) return;
    if (global.m_ifListFront) {
        // With the list in front no shop is added here; only the request is left in the flag.
        global.m_ifOpenShopFromHome = true;
    } else if (game_ui::ShopLayer* shop = addChild(game_ui::ShopLayer::create(), depth::kShop)) {
        shop->otherToShop();
        shop->setIfInStart(true);
        shop->setShopBackFunc([] { engine::notify(msg::kToShop); });
        engine::notify(msg::kResumeHideNative);
    }
    core::play(Sfx::Button);
}

// `pollCloud` calls this before it opens the login dialog, so the messages go out first.
void GameScene::onLoginSucceeded() {
    engine::notify(msg::kRefreshSetLayer);
    engine::notify(msg::kFbLoginSuccess);
    reportFirstLogin();
}

bool GameScene::RefreshCloudData() {
    // Cleared before the copy is tried. Otherwise a damaged copy would be read again, and its
    // error shown again, in every frame.
    sdkTool().setReloadGame(false);
    if (!core::store().ReloadDataFromFile(engine::files::writablePath(core::kDownloadedSaveFileName))) {
        showRestoreError(*this);
        return false;
    }
    sdkTool().setReFreshGame(platform::Refresh::Done);
    RestoreScene::rebuildGame();
    return true;
}

}  // namespace app
