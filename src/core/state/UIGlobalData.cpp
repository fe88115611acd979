/*
 * Builds the shared game state on first use and runs the start-up checks that bring stored values,
 * daily counters and count-downs up to date. The work comes in two stages: checkAllData runs as
 * the object is built, while initGlobaldata is a separate call that migrates the store and opens
 * locks. The rest combines the state of several base classes to choose start pop-ups, time the
 * login prompt, translate layouts and play the theme's music.
 */
#include "core/state/UIGlobalData.h"

#include <fmt/core.h>

#include "base/Clock.h"
#include "core/data/ConfigRecords.h"
#include "core/progress/Migration.h"
#include "core/services/PlatformServices.h"
#include "core/services/ProgressionHooks.h"
#include "core/sound/SoundFiles.h"
#include "core/state/GoodsData.h"
#include "core/state/RuntimeParam.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "core/util/Clamp.h"
#include "core/util/CommonUtil.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Notifications.h"

namespace game_ui {
namespace {

using core::continuePopup;
using core::DayCounters;
using core::migrateExtraBox;
using core::platformServices;
using core::StartPopup;
using core::store;
using core::takeDuePopup;

constexpr int kStartingCoins = 100;
constexpr int kLevelsBeforeLoginPrompt = 25;
/// What `getReFreshGame` answers after a cloud restore.
constexpr int kRestoredFromCloud = 2;
constexpr Key<bool> kNotificationsInitialised{"id_4"};
constexpr key::Daily kLoginPromptShown{{{"id_41"}, {"id_40"}}, {{"login_back_year"}, {"login_back_day"}}};

std::unique_ptr<UIGlobalData> instance;

/// Whether the player is in the test group that gets neither cloud saving nor offers to continue.
bool isRolledBack() {
    return platformServices().myGetFirebaseABTestValue("versionback") == 2;
}

void storeFirstRunValues(std::int64_t now) {
    store().transaction([now] {
        DayCounters::recordFirstStart(now);
        store().set(key::kAdGateStart, key::kGateOpen);
        store().set(key::kShopVideoGateStart, key::kGateOpen);
        store().set(key::kCoins, kStartingCoins);
        store().set(key::kLastLevel, key::kNoLastLevel);
    });
}

void reportFirstRun() {
    core::PlatformServices& platform = platformServices();
    const std::string channel = platform.myGetPlatform();
    platform.mySetTGAEventPublicProperties({"channel"}, {channel});
    platform.myTGAEvent("gga_first_login", {}, {});
    platform.myTGAEvent("gga_player_level_1", {}, {});
    platform.myFirebaseEventProperty("gga_first_login", {"channel"}, {channel});
    platform.mySetTGAUserProperties({"level"}, {"1001"});
    platform.myFirebaseSetUserProperty("abtest_adscd_android", "1");
}

// Looks up each node's text by prefix and tag: prefix "shop" and tag 3 give the key "shop_3". The
// root itself is never translated.
void translateDescendants(engine::Node& root, const std::string& prefix) {
    root.forEachNode([&](engine::Node& node) {
        // Most nodes have no text, so a missing key is no error here.
        const std::string text = Localization::getLocalizationStr(fmt::format("{}_{}", prefix, node.tag()));
        if (&node == &root || text.empty()) return;
        if (auto* label = dynamic_cast<engine::Label*>(&node)) label->setFont({});
        engine::setCaption(node, CommonUtil::StringParseNewLine(text));
    });
}

}  // namespace

UIGlobalData* UIGlobalData::getGlobalData() {
    if (!instance) {
        // The checks call the platform bridge, which may ask for this very object.
        instance.reset(new UIGlobalData);
        // Runs only once the instance is assigned. A nested getGlobalData then gets this object,
        // with its checks partly done, where a call from the constructor would build another one
        // without end.
        instance->checkAllData();
    }
    return instance.get();
}

void UIGlobalData::purgeGlobalData() {
    // Everything held only in memory goes too: the level-table paths have to be handed back
    // through changeGameDataStr, and the offer to continue becomes due again.
    instance.reset();
}

UIGlobalData::UIGlobalData() : m_goodsData(std::make_unique<GoodsData>()) {}

// The header only declares GoodsData, and unique_ptr needs the full type to destroy it, so the
// destructor has to be defined here.
UIGlobalData::~UIGlobalData() = default;

void UIGlobalData::checkAllData() {
    const std::int64_t now = getCurTime_sec();
    loadPlayerLevel();
    loadGameStr();

    // Has to be read before storeFirstRunValues records the start. The key reads as 0 while
    // nothing is stored.
    const bool firstRun = store().get(key::kFirstStartTime) == 0;
    if (firstRun) {
        reportFirstRun();
        storeFirstRunValues(now);
    } else if (!store().findKey(key::kCoins.name)) {
        // The first start stores them, so only a damaged save with nothing to rebuild it from lacks them.
        store().set(key::kCoins, kStartingCoins);
    }
    // Someone who started earlier but has not passed a level still counts as new, which also holds
    // back the offer to continue.
    m_ifNewPlayer = firstRun || getAllPassLevel() == 0;
    // The second flag makes this default a one-time write, so a player who later turns
    // notifications off keeps that choice.
    if (!store().get(kNotificationsInitialised)) {
        store().set(key::kNotificationsOn, true);
        store().set(kNotificationsInitialised, true);
    }

    // The timed checks share one reading of the clock, so they all judge by the same moment.
    checktime(now);
    checktime_shop(now);
    checktime_gift(now);
    checktime_hit(now);
    checktime_newplayerbox(now);
    checkUpdateConfig();
    checkShowAdsDay();
    checkTheme();
    checkEctraBoxVersion();
    checkUnlockGameBoxTime(now);
    checkTenjinDay();
    m_canUseCloud = !isRolledBack();
    CheckGameDay(now);
}

void UIGlobalData::checkTheme() {
    setThemeIndex(store().get(key::kTheme));
    RuntimeParam::getInstance()->setColorModel(theme());
}

void UIGlobalData::checkEctraBoxVersion() {
    migrateExtraBox();
}

void UIGlobalData::initGlobaldata() {
    // The migration goes first because it works on this object and the store, which the steps
    // after it rely on.
    checkVersionData();
    core::progressionHooks().openLocksReachedBy(m_playerLevel);
    checkInterstitialDay();
}

void UIGlobalData::checkVersionData() {
    // checkAllData read the theme before any migration ran, so it is read again when the migration
    // answers true.
    if (migrateStoredData(*this)) checkTheme();
}

void UIGlobalData::changeGameDataStr(const MapDataPaths& paths) {
    // Replaces or adds the tables named in the argument and leaves the other entries as they are.
    for (const auto& [table, path] : paths) m_mapDataPath[table] = path;
}

std::int64_t UIGlobalData::getCurTime_sec() {
    return Clock::now();
}

int UIGlobalData::levelUp() {
    addSolvedLevel(m_curModel, m_curPackage, m_gameDay);
    // Read after the solve has been added, so a level gained by it is already in the answer.
    return m_playerLevel;
}

std::string UIGlobalData::getGameAndPackName() const {
    const PackageInfo* package = getPackInfo(m_curGame, m_curModel, m_curPackage);
    return package ? gameTitle(m_curGame) + '_' + package->nameKey : "getNullName";
}

void UIGlobalData::showStartLayerPop() {
    StartPopup popup = takeDuePopup();
    // The offer to continue is asked for only when nothing else is due, so another pop-up does not
    // use it up.
    if (popup == StartPopup::None) popup = takeContinuePopup();
    if (popup == StartPopup::None) return;
    // Set just for the duration of the notification, so that a receiver can see which pop-up is
    // meant. A pop-up with the value 3 is posted as "MSG_STARTLARY_POP3".
    m_startPopState = popup;
    engine::notify(fmt::format("MSG_STARTLARY_POP{}", static_cast<int>(popup)));
    m_startPopState = StartPopup::None;
}

StartPopup UIGlobalData::takeContinuePopup() {
    const bool restored = platformServices().getReFreshGame() == kRestoredFromCloud;
    if (!m_ifContinuePopDue || m_ifNewPlayer || isRolledBack() || restored) return StartPopup::None;
    // Cleared only after the conditions above let the offer through, but before continuePopup
    // answers. Even an answer of None therefore uses up the one offer this instance makes.
    m_ifContinuePopDue = false;
    return continuePopup();
}

bool UIGlobalData::checkLoginFB(bool markShown) {
    core::PlatformServices& platform = platformServices();
    const bool available = m_canUseCloud && !platform.isChinaByNet() && language() != Language::SimplifiedChinese;
    // The threshold is inclusive: 24 passed levels are too few, 25 are enough.
    const bool due = available && store().get(key::kLoginPromptAllowed) && !platform.myIsLogIn() &&
                     getAllPassLevel() >= kLevelsBeforeLoginPrompt && !platform.myIsAppleIDAlreadyLogin() &&
                     core::isNewDaySince(kLoginPromptShown);
    // Without markShown this is a plain query that can be repeated. With it, the day is stored and
    // further calls on the same day answer false.
    if (due && markShown) core::storeToday(kLoginPromptShown);
    return due;
}

void UIGlobalData::WidgetTextLocal(engine::Node* root, const std::string& prefix) const {
    if (!root) return;
    setTitleSkin(mySeekNodeByName(root, "board_top"));
    // In English the captions stay as the layout has them; only the title bar is skinned.
    if (language() != Language::English) translateDescendants(*root, prefix);
}

engine::Node* UIGlobalData::mySeekNodeByName(engine::Node* root, std::string_view name) {
    // Ends the search for a null root as well as for a match. A parent is tested before its
    // children, so among nodes of the same name the outermost on the first matching branch wins.
    if (!root || root->name() == name) return root;
    for (const auto& child : root->children()) {
        if (engine::Node* found = mySeekNodeByName(child.get(), name)) return found;
    }
    return nullptr;
}

void UIGlobalData::playBgMusic() const {
    if (m_ifInGame || theme() != Theme::Christmas) return;
    SoundManager::getInstance()->PlayBackgroundMusic(soundFile(Music::Christmas));
}

void UIGlobalData::stopBgMusic() const {
    // Goes by the current theme, so a caller that leaves the Christmas theme has to stop the tune
    // before switching. Unlike playBgMusic it ignores m_ifInGame, so a tune can still be stopped
    // once a puzzle is open.
    if (theme() == Theme::Christmas) SoundManager::getInstance()->StopBackgroundMusic();
}

void UIGlobalData::setMyGoodsData(std::unique_ptr<GoodsData> goods) {
    // Takes ownership and destroys the earlier goods, so pointers obtained from getMyGoodsData
    // before this call are no longer valid.
    m_goodsData = std::move(goods);
}

}  // namespace game_ui
