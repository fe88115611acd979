#include "base/FileIO.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/files/Settings.h"
#include "engine/scene/Stage.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/shop/rules/ShopItems.h"
#include "platform/MySdkTool.h"
#include "platform/gateway/WaitOverlay.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

namespace {

using drive::Driver;
using game_ui::shop::ItemKind;

class Services : public GameTest {
protected:
    // Opens the shop only when it is not open yet, so it can be called again from within the shop.
    // A row is addressed by the number of its kind: a kind of value 3 is "ShopLayer/#3".
    static void tapShopRow(Driver& game, ItemKind row) {
        if (!game.isOpen("ShopLayer")) {
            ASSERT_TRUE(game.home() && game.tap("BottomLayer/shop/1") && game.waitFor("ShopLayer"));
        }
        game.tap("ShopLayer/#" + std::to_string(static_cast<int>(row)));
    }

    // Needs the privacy prompt to be open. It waits until the banner is up, so that a banner
    // missing later means that it was taken away.
    static void agreeToAds(Driver& game) {
        ASSERT_TRUE(game.tap("PrivacyPolicy/videoBtn"));
        ASSERT_TRUE(game.waitUntil("the banner", [] { return standin::shows(standin::kBanner); }));
    }
};

TEST_F(Services, CoinsBoughtJustBeforeAQuitAreThereOnce) {
    earlierRun([](Driver& game) {
        tapShopRow(game, ItemKind::Coins120);
        game.wait(1);
        // Nothing follows this tap, so the run ends with the purchase only just agreed.
        game.tap(*game.find("standInStore/ok"));
    });
    // 100 coins to begin with and 120 bought make 220. A purchase paid out again at a later start
    // would give 340, which is why two starts are checked.
    earlierRun([](Driver& game) { EXPECT_TRUE(game.home() && game.coins() == 220) << game.coins(); });
    ASSERT_TRUE(game().home());
    EXPECT_EQ(game().coins(), 220);
}

TEST_F(Services, NoAdsComesBackFromTheStoreWhenTheSaveAndItsMirrorAreGone) {
    core::overrideSetting("ads", "on");
    earlierRun([](Driver& game) {
        agreeToAds(game);
        tapShopRow(game, ItemKind::NoAds);
        standin::answer(game.host(), standin::kStorePanel, "ok");
        EXPECT_FALSE(standin::shows(standin::kBanner));
    });
    // Set before the first use of game(), so that the start finds neither file. The settings are
    // read again because they are also held in memory, and the last check makes sure that nothing
    // local still knows of the purchase.
    options.prepare = [this] {
        ASSERT_TRUE(file::remove(folder / core::kSaveFileName) && file::remove(engine::Settings::shared().path()));
        engine::Settings::shared().reload();
        ASSERT_FALSE(core::store().get(key::kNoAds));
    };
    ASSERT_TRUE(game().home());
    game().wait(10);
    EXPECT_TRUE(core::store().get(key::kNoAds));
    EXPECT_FALSE(standin::shows(standin::kBanner) || game().shows("NoAdsBar"));
}

TEST_F(Services, OnlyAWholeVideoAdvancesItsMission) {
    const auto watched = [] { return missions().getCurTaskChainInfo(ChainType::Videos).progress; };
    tapShopRow(game(), ItemKind::Video);
    standin::answer(game().host(), standin::kVideoPanel, "cancel");
    game().wait(5);
    EXPECT_EQ(watched(), 0);
    EXPECT_EQ(game().coins(), 100);

    tapShopRow(game(), ItemKind::Video);
    // With no answer given, the video plays to its end within these 5 seconds and pays 25 coins:
    // 100 + 25 = 125.
    game().wait(5);
    EXPECT_EQ(watched(), 1);
    EXPECT_EQ(game().coins(), 125);
}

TEST_F(Services, TheTenthLevelAfterTwoMinutesIsFollowedByAnInterstitial) {
    core::overrideSetting("ads", "on");
    agreeToAds(game());
    skipStartPopups();
    core::store().set(key::kThemeTipShown, true);
    // Passes levels 0 to 8, nine in all, so that solving level 9 below makes the tenth.
    for (int level = 0; level < 9; ++level) game_ui::globalData().setGamePassLevelNew(0, kClassicMode, 0, level);
    ASSERT_TRUE(game().level("FLOW", 0, 0, 9));
    game().wait(120);
    ASSERT_TRUE(game().solve());

    ASSERT_TRUE(game().waitUntil("the wait overlay", [this] { return game().shows("showAdsWait"); }));
    standin::answer(game().host(), standin::kInterstitialPanel, "cancel");
    game().tap("GameOverLayer/next");
    EXPECT_TRUE(game().waitUntil("the next level", [] { return game_ui::globalData().m_curLevel == 10; }));
    for (const char* event : {"gga_first_login", "gga_game_login", "gga_interstitial"}) {
        EXPECT_EQ(standin::eventCount(event), 1) << event;
    }
}

}  // namespace

TEST_F(Services, TheStandInsPanelsWearTheThemeAsTheGamesPopupsDo) {
    const struct {
        const char* panel;
        void (*open)();
    } kPanels[] = {
        {standin::kStorePanel, [] { sdkTool().myPurchase(platform::Product::StarterPack); }},
        {standin::kLoginPanel, [] { sdkTool().myLoginFB(platform::LoginPlace::Home); }},
        {standin::kPrivacyPanel, [] { sdkTool().openChoiceWeb(); }},
    };
    ASSERT_TRUE(game().home());
    game_ui::globalData().setThemeIndex(static_cast<int>(Theme::Dark));
    game_ui::globalData().LoadMapSkinDef();
    const Color body = game_ui::Themes::getThemeColor(ThemeColor::PopupBody);
    // White would not tell a themed board from one without a tint.
    ASSERT_NE(body, Color::white());

    for (const auto& [panel, open] : kPanels) {
        open();
        ASSERT_TRUE(game().waitUntil(panel, [panel] { return standin::shows(panel); }));
        const engine::Node& board = engine::Stage::get().overlay().get(panel).get("mid");
        // Alpha is left out of the comparison, so a see-through board passes when its colour is
        // right.
        EXPECT_EQ(board.color().withAlpha(255), body) << panel;
        // Closes this panel before the next one is opened.
        standin::answer(game().host(), panel, "cancel");
    }
}

TEST_F(Services, TheWaitBeforeAnAdvertWearsTheTheme) {
    ASSERT_TRUE(game().home());
    game_ui::globalData().setThemeIndex(static_cast<int>(Theme::Dark));
    game_ui::globalData().LoadMapSkinDef();
    platform::WaitOverlay wait;
    wait.showAdsWaitStart();

    const engine::Node& card = engine::Stage::get().scene()->get("showAdsWait").get("card");
    EXPECT_EQ(card.color().withAlpha(255), game_ui::Themes::getThemeColor(ThemeColor::PopupBody));
    wait.hideAdsWaitStart();
}
