/*
 * Builds the home screen's top bar from its layout and keeps the coins, level and experience on it
 * in step with the stored values. The layout must be loaded first, because the later steps look up
 * its nodes. After that, taps and messages drive the bar: the two coin messages end in
 * updateCoins, which refreshes the level as well, and the level button and kShowHomeLevel both end
 * in getLevelPanel. Flying coins have a node of their own, whose children tell coinsInFlight
 * whether some are still under way.
 */
#include "game_ui/home/TopLayer.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/LoadingBar.h"
#include "frame/Analytics.h"
#include "game_ui/common/CoinEffects.h"
#include "game_ui/common/LevelPanel.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/common/ShellButtons.h"
#include "game_ui/dialogs/News.h"
#include "game_ui/home/GiftBoxes.h"
#include "game_ui/home/LoginButton.h"
#include "game_ui/home/rules/TopBarRules.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

// Set to 1 at a tap on the level button; below 1 the button keeps its dot.
constexpr Key<int> kLevelPanelOpened{"hl6_"};
constexpr int kLevelPanelZ = 10;
constexpr int kNewsZ = 30;

}  // namespace

bool TopLayer::init() {
    buildBar("gameUI/start_top_layer_01.csb");
    // The bar moves down below the notch before the extra box's place is read, so that the stored
    // position includes the shift.
    root().setPositionY(-notchHeight());
    m_extraBoxPosition = get("extra_rest").worldPosition();
    // Coins fly over the game grid, which is in front of the bar.
    m_flights = addChild(engine::Node::create());
    m_flights->setGlobalZ(1);

    bindButtons();
    addChild(engine::make<LoginButton>(*this));
    addChild(engine::make<FreeGiftBox>(*this));
    addChild(engine::make<NewPlayerBox>(*this));
    addChild(engine::make<ExtraBox>(*this));
    sdkTool().myFetchIncentivizedVideo();
    updateCoins();

    observe(msg::kUpdateGameCoins, [this] { updateCoins(); });
    observe(msg::kUpdateCoinsInStart, [this] { updateCoins(); });
    // Sent by the level unlock dialog when it hides itself. Passing true makes the panel call that
    // dialog back when it closes.
    observe(msg::kShowHomeLevel, [this] { getLevelPanel(true); });
    return true;
}

void TopLayer::bindButtons() {
    for (const char* button : {"coin/addcoins", "coin/addcoins2"}) {
        onTap(button, [this] { addCoinsCallBackFunc(); }, {.sound = Sfx::CoinPlus});
    }
    for (const char* button : {"rank/bt", "rank/xp"}) onTap(button, [this] { levelCallBackFunc(); });
    onTap("email/1", [] {
        frame::reportButton("Home_Email");
        sdkTool().mySendEmail();
    });
    onTap("gamecenter/1", [] {
        frame::reportButton("Home_Rank");
        sdkTool().myShowGameCenter();
    });
    onTap("news/1", [this] { openNews(); });
    get("rank/Image_dot").setVisible(core::store().get(kLevelPanelOpened) < 1);
    get("news/dot").setVisible(core::store().get(key::kNewsVersionOpened) < key::kCurrentNewsVersion);
}

void TopLayer::inGameAnimation() {
    HomeBar::inGameAnimation();
    updateCoins();
}

void TopLayer::updateCoins() {
    engine::Label& number = get<engine::Label>("coin/money");
    // A count-up still running would write over the stored amount, so it ends before the text is
    // set.
    stopCountUp(number);
    number.setText(std::to_string(core::store().get(key::kCoins)));
    updateLevel();
}

// The number comes from the store, but the bar's filling comes from the global state, so both must
// be up to date before this runs.
void TopLayer::updateLevel() {
    const UIGlobalData& global = globalData();
    get<engine::Label>("rank/level").setText(std::to_string(core::store().get(key::kPlayerLevel)));
    get<engine::LoadingBar>("rank/xpbar")
        .setPercent(home::experiencePercent(global.m_levelExp, core::PlayerLevel::getLevelUpExp(global.m_playerLevel)));
}

// The amount is already in the store, so the count starts below it: 500 stored with 50 added
// counts from 450. With 30 stored and 50 added, the larger value 50 is used and the count starts
// at 0, not at -20.
void TopLayer::getCoinsBack(int amount) {
    flyCoins(*m_flights, {.from = size().center(),
                          .icon = get("coin/icon"),
                          .number = get<engine::Label>("coin/money"),
                          .before = std::max(core::store().get(key::kCoins), amount) - amount,
                          .added = amount});
}

void TopLayer::addCoinsCallBackFunc() {
    // Until setTopFunc has been called there is no shop to open, and the tap is just reported.
    if (m_openShop) m_openShop();
    reportShellButton("Home_AddGold");
    sdkTool().myGameAnalyticsEvent("ShopLayer:Enter_Home_Coins");
}

void TopLayer::levelCallBackFunc() {
    get("rank/Image_dot").setVisible(false);
    core::store().set(kLevelPanelOpened, 1);
    getLevelPanel(false);
    reportShellButton("Home_Level");
}

void TopLayer::getLevelPanel(bool unlocking) {
    LevelPanel* panel = runningScene().addChild(LevelPanel::create(), kLevelPanelZ);
    // The callback captures nothing of the bar, so it stays valid even if the panel outlives it.
    if (panel && unlocking) panel->setCloseFunc([] { engine::notify(msg::kOpenUnlockLevel); });
}

void TopLayer::openNews() {
    frame::reportButton("Home_Message");
    runningScene().addChild(News::create(), kNewsZ);
    // The store is written just when a newer version is opened; otherwise the dot is already
    // hidden.
    if (core::store().get(key::kNewsVersionOpened) >= key::kCurrentNewsVersion) return;
    core::store().set(key::kNewsVersionOpened, key::kCurrentNewsVersion);
    get("news/dot").setVisible(false);
}

}  // namespace game_ui
