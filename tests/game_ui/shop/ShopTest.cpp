#include <climits>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "core/config/Setting.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/text/Language.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/shop/PackOffer.h"
#include "game_ui/shop/ShopLayer.h"
#include "platform/PaidResults.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using namespace game_ui;
using core::store;
using drive::Driver;
using platform::PaidResults;
using platform::PurchaseResult;
using shop::ItemKind;

constexpr char kCounter[] = "ShopLayer/hit/num";
constexpr char kPay[] = "standInStore/ok";
constexpr char kRefuse[] = "standInStore/cancel";
constexpr int kLastGame = kGameCount - 1;

// A row's tag is the number of its ItemKind, so these paths follow the enum if it is renumbered.
std::string row(ItemKind kind) {
    return fmt::format("ShopLayer/#{}", static_cast<int>(kind));
}

void openTab(Driver& game) {
    game.home();
    game.tap("BottomLayer/shop/1");
    game.waitFor("ShopLayer");
}

/// Closes the coins popup, which must show `coins`, and lets them fly.
void collect(Driver& game, int coins) {
    // A failed ASSERT leaves only this helper and the test goes on, so the tests check the balance
    // or the counter as well.
    ASSERT_TRUE(game.waitFor("GetCoinsLayer"));
    EXPECT_EQ(game.text("GetCoinsLayer/num"), std::to_string(coins));
    game.tap("GetCoinsLayer/ok");
    game.wait(3);
}

void buyOffer(Driver& game, const std::string& offer) {
    ASSERT_TRUE(game.waitFor(offer));
    game.tap(offer + "/ok");
    game.tap(kPay);
}

// This lock and the extension lock tell the holiday packs apart: of the two, the Halloween pack
// opens only this one, the Christmas pack both.
bool isLastGameLocked() {
    return locks().isGameLocked(kLastGame, 0, 0);
}

bool isExtensionLocked() {
    return locks().isGameLocked(0, 1, 1);
}

class Shop : public GameTest {
protected:
    /// An earlier run, whose start has ended the holiday events, leaves a save with no coins and these states.
    void prepareHolidays(int christmas, int halloween) {
        earlierRun([&](Driver&) {
            becomeReturningPlayer();
            store().set(key::kCoins, 0);
            store().set(key::kChristmasState, christmas);
            store().set(key::kHalloweenState, halloween);
        });
    }
};

class EitherShop : public Shop, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, EitherShop, testing::Bool(),
                         [](const auto& info) { return info.param ? "Overlay" : "Tab"; });

TEST_P(EitherShop, PaysPacksAndVideosThroughThePopupAndTheCountUp) {
    if (GetParam()) {
        game().level("FLOW", 0, 0, 4);
        game().tap("InGameLayer/money/panel");
    } else {
        openTab(game());
    }
    const int before = game().coins();
    game().tap(row(ItemKind::Coins120));
    game().tap(kRefuse);
    game().ready();
    EXPECT_EQ(game().coins(), before);

    game().tap(row(ItemKind::Coins3120));
    game().tap(kPay);
    game().waitFor("GetCoinsLayer");
    // The balance is credited at once, while the counter keeps the old sum until the popup is
    // closed.
    EXPECT_EQ(game().coins(), before + 3120);
    EXPECT_EQ(game().text(kCounter), std::to_string(before));
    game().back();
    // One fifth of the pack, 3120 / 5 = 624, is a value that the counter passes on its way. Seeing
    // it shows that the coins are counted up in steps and not set in one go.
    EXPECT_TRUE(
        game().waitUntil("the count-up", [&] { return game().text(kCounter) == std::to_string(before + 624); }));
    game().wait(2);

    const int videosLeft = store().get(key::kVideosLeftToday);
    game().tap(row(ItemKind::Video));
    ASSERT_TRUE(game().tap("standInVideo/cancel"));
    // The cancelled video pays nothing and costs nothing: the second one alone brings 25 coins and
    // takes one from the day's videos.
    game().wait(2);
    game().tap(row(ItemKind::Video));
    collect(game(), 25);
    EXPECT_EQ(game().coins(), before + 3145);
    EXPECT_EQ(game().text(kCounter), std::to_string(before + 3145));
    EXPECT_EQ(store().get(key::kVideosLeftToday), videosLeft - 1);

    game().back();
    EXPECT_TRUE(game().waitFor(GetParam() ? "InGameLayer" : "StartLayer"));
    EXPECT_FALSE(globalData().m_ifShopOpen);
    EXPECT_EQ(game().text(GetParam() ? "InGameLayer/money/num" : "TopLayer/coin/money"), std::to_string(before + 3145));
}

TEST_F(Shop, ThePercentOfAPacksExtraIsWrittenAsEachLanguageWritesIt) {
    const struct {
        Language language;
        bool noAds;
        const char* words;
    } cases[] = {
        {Language::English, false, "30% extra + no ads"}, {Language::French, false, "30\u00a0% en plus + sans pub"},
        {Language::German, true, "30\u00a0% mehr"},       {Language::SimplifiedChinese, false, "加赠30%＋去广告"},
        {Language::Russian, true, "бонус 30%"},
    };
    game().home();
    for (const auto& [language, noAds, words] : cases) {
        globalData().setLanguage(static_cast<int>(language));
        store().set(key::kNoAds, noAds);
        // The tab is opened afresh in each round, after the language and the flag are set, so that
        // its row is written with both.
        openTab(game());
        EXPECT_EQ(game().text(row(ItemKind::Coins3120) + "/free"), words);
        game().home();
    }
}

TEST_F(Shop, NoAdsTakesItsRowAndTheBannerAway) {
    core::overrideSetting("ads", "on");
    game().tap("PrivacyPolicy/videoBtn");
    game().level("FLOW", 0, 0, 4);
    ASSERT_TRUE(game().waitUntil("the banner", [&] { return game().shows("standInBanner"); }));
    game().tap("NoAdsBar");
    ASSERT_TRUE(game().waitFor("otherToShop"));
    const auto top = [&](const std::string& path) { return game().find(path)->worldPosition().y; };
    // Both places are noted before the purchase, as the row is gone afterwards and the coins row
    // moves up into its place.
    const float noAdsPlace = top(row(ItemKind::NoAds));
    const float backPlace = top("ShopLayer/back");

    game().tap(row(ItemKind::NoAds));
    game().tap(kPay);
    game().wait(2);
    EXPECT_FALSE(game().shows(row(ItemKind::NoAds)));
    EXPECT_FALSE(game().shows("standInBanner"));
    EXPECT_FALSE(game().shows("noadsIcon"));
    EXPECT_NEAR(top(row(ItemKind::Coins120)), noAdsPlace, 0.1);
    EXPECT_LT(top("ShopLayer/back"), backPlace);
}

TEST_F(Shop, TheLastVideoOfTheDayPointsToTomorrow) {
    openTab(game());
    // One video is left: it still pays, then the hint for tomorrow appears and the row opens no
    // further video.
    store().set(key::kVideosLeftToday, 1);
    game().tap(row(ItemKind::Video));
    collect(game(), 25);
    EXPECT_TRUE(game().shows("tomorrow"));
    game().tap(row(ItemKind::Video));
    EXPECT_FALSE(game().shows("standInVideo"));
}

TEST_F(Shop, PricesAreShownAsTheyComeOrNotAtAll) {
    // The product named 110coins belongs to the row that pays 120. Its price comes from the store
    // as text and must be shown untouched, even where it looks like a format string.
    core::overrideSetting("standin.price.110coins", "%s%n{}");
    earlierRun([](Driver& game) {
        openTab(game);
        EXPECT_EQ(game.text(row(ItemKind::Coins120) + "/price"), "%s%n{}");
    });
    core::overrideSetting("standin.store.fails", "on");
    openTab(game());
    // Without a price the button falls back to a plain word, and a tap on it must leave the shop
    // standing.
    EXPECT_EQ(game().text(row(ItemKind::Coins120) + "/price"), "Buy");
    game().tap(row(ItemKind::Coins120));
    EXPECT_TRUE(game().waitFor("ShopLayer"));
}

TEST_F(Shop, AFailedPurchaseOrAMissingVideoLeavesTheButtonsWorking) {
    ASSERT_TRUE(game().home());
    store().set(key::kNewPlayerBoxOnOffer, true);
    for (const char* service : {"standin.store.fails", "standin.video.fails"}) core::overrideSetting(service, "on");
    openTab(game());
    const int before = game().coins();
    // These taps lead to no panel, and none may block the next. The same buttons are used again
    // once the services are back, and then pay 660 + 120 + 25 = 805.
    game().tap(row(ItemKind::Coins120));
    game().tap(row(ItemKind::Video));
    game().tap(row(ItemKind::StarterPack));
    ASSERT_TRUE(game().waitFor("NewPlayerBoxLayer"));
    game().tap("NewPlayerBoxLayer/ok");
    game().wait(2);
    EXPECT_EQ(game().coins(), before);
    EXPECT_FALSE(game().shows(kPay) || game().shows("standInVideo"));

    for (const char* service : {"standin.store.fails", "standin.video.fails"}) core::overrideSetting(service, "off");
    buyOffer(game(), "NewPlayerBoxLayer");
    collect(game(), 660);
    game().tap(row(ItemKind::Coins120));
    game().tap(kPay);
    collect(game(), 120);
    game().tap(row(ItemKind::Video));
    collect(game(), 25);
    EXPECT_EQ(game().coins(), before + 805);
}

TEST_F(Shop, TheStarterPackNamesAUsualPriceOnlyIfItDiffers) {
    const auto openOffer = [](Driver& game) {
        game.home();
        runningScene().addChild(NewPlayerBoxLayer::create(), PackOffer::kZOrder);
        game.ready();
    };
    // The usual price is $4.99. It is shown beside an offer of $1.99, and left out when the store
    // asks $4.99 as well.
    core::overrideSetting("standin.price.startpacker1", "$1.99");
    earlierRun([&](Driver& game) {
        openOffer(game);
        EXPECT_EQ(game.text("price_1"), "$4.99");
    });
    core::overrideSetting("standin.price.startpacker1", "$4.99");
    openOffer(game());
    EXPECT_FALSE(game().shows("NewPlayerBoxLayer/usual"));
}

TEST_F(Shop, TheStarterPackOffersNoAdsOnlyToAPlayerWhoSeesAds) {
    const auto openOffer = [](Driver& game, bool adsRemoved) {
        game.home();
        store().set(key::kNoAds, adsRemoved);
        runningScene().addChild(NewPlayerBoxLayer::create(), PackOffer::kZOrder);
        game.ready();
    };
    earlierRun([&](Driver& game) {
        openOffer(game, false);
        EXPECT_TRUE(game.shows("NewPlayerBoxLayer/newPLayerBoxNoads_2"));
    });
    openOffer(game(), true);
    // The coins picture must be there first, or the absences below would also hold for a layer
    // that did not open.
    ASSERT_TRUE(game().shows("NewPlayerBoxLayer/newPLayerBoxm_1"));
    EXPECT_FALSE(game().shows("NewPlayerBoxLayer/newPLayerBoxNoads_2"));
    EXPECT_FALSE(game().shows("NewPlayerBoxLayer/time_0"));
}

TEST_F(Shop, APurchaseWithoutItsRowSkipsTheFlightAndShowsTheBalance) {
    openTab(game());
    // No row was tapped, so there is no place for the coins to fly from, and the counter goes
    // straight to the balance.
    PaidResults::add(PurchaseResult::StarterPack);
    collect(game(), 660);
    EXPECT_EQ(game().text(kCounter), std::to_string(game().coins()));
    // The balance is written past the usual payment; the message makes the counter read it again.
    store().set(key::kCoins, 7);
    engine::notify(msg::kUpdateGameCoins);
    EXPECT_EQ(game().text(kCounter), "7");
}

TEST_F(Shop, TheCoinsPopupMayOutliveTheShop) {
    ASSERT_TRUE(game().home());
    const int before = game().coins();
    ShopLayer* shop = game().mainLayer().addChild(ShopLayer::create(), 10);
    shop->otherToShop();
    PaidResults::add(PurchaseResult::Coins110);
    // The shop goes before its popup is closed, and the popup must finish without it. The pointer
    // must not be used after this line.
    shop->removeFromParent();
    collect(game(), 120);
    EXPECT_EQ(game().coins(), before + 120);
    EXPECT_THAT(game().layers(), testing::ElementsAre("StartLayer"));
}

TEST_F(Shop, ResultsWithNoScreenOpenArePaidOnce) {
    earlierRun([](Driver&) {
        store().set(key::kCoins, 0);
        // Results wait in the save as a list of numbers with commas; 2 is the pack of 120 coins.
        store().SetStringForKey("paid_results", "2,");
    });
    ASSERT_TRUE(game().home());
    EXPECT_EQ(game().coins(), 120);
    // Coins3k pays 1440, so 120 becomes 1560. With no shop open, the top bar shows it at once.
    PaidResults::add(PurchaseResult::Coins3k);
    EXPECT_EQ(game().text("TopLayer/coin/money"), "1560");

    const LogCapture log;
    PaidResults::add(static_cast<PurchaseResult>(42));
    EXPECT_TRUE(log.contains("42"));
    EXPECT_EQ(game().coins(), 1560);

    // Only 5 below the largest int, so the payment stops there and does not overflow.
    store().set(key::kCoins, INT_MAX - 5);
    PaidResults::add(PurchaseResult::Coins6k);
    EXPECT_EQ(game().coins(), INT_MAX);
}

TEST_F(Shop, TheStarterPackComesWithTheFifteenthLevelAndGoesAfterTwoDays) {
    earlierRun([](Driver& game) {
        game.home();
        // Fourteen levels are done, and the one with index 14 is the fifteenth.
        becomeReturningPlayer(false, 14);
        store().set(key::kThemeTipShown, true);
        game.level("FLOW", 0, 0, 14);
        game.solve();
        ASSERT_TRUE(game.waitFor("NewPlayerBoxLayer"));
        EXPECT_THAT(game.text("NewPlayerBoxLayer/time"), testing::MatchesRegex("4[78]:..:.."));
        // Cleared so that the next run shows no continue prompt ahead of the daily coins.
        store().set(key::kLastLevel, key::kNoLastLevel);
    });
    options.date += core::CountDowns::kNewPlayerBoxSeconds - 60;
    ASSERT_TRUE(game().waitFor("EveryDayCoins"));
    EXPECT_TRUE(game().shows("TopLayer/newplayerbox"));
    // The run started 60 seconds before the end of the offer, so 120 seconds carry it past that
    // moment while the start screen is open.
    game().wait(120);
    EXPECT_FALSE(game().shows("TopLayer/newplayerbox"));
    EXPECT_FALSE(store().get(key::kNewPlayerBoxOnOffer));
}

TEST_F(Shop, AStarterPackLeftAloneDrawsOnlyWhenItsCountdownShowsAnotherSecond) {
    engine::Stage& stage = engine::Stage::get();
    const std::pair<std::string, std::string> screens[] = {
        {"shop-offers", row(ItemKind::StarterPack) + "/textcoins"},
        {"shop-starter-pack", "NewPlayerBoxLayer/time"},
    };
    for (const auto& [screen, countdown] : screens) {
        // Each screen gets a data folder of its own, so the first one leaves nothing behind for
        // the second.
        game().startAfresh({.dataDir = folder / screen});
        ASSERT_TRUE(game().open(screen));
        // Its entrance and the first rounds of its loops.
        game().wait(42);
        // Clears a redraw that may still be due, so that the count below covers only what happens
        // from here on.
        stage.markDrawn();
        std::string shown = game().text(countdown);
        int seconds = 0;
        int frames = 0;
        // Runs after each tick and ties drawing to the label: a redraw is allowed only in a tick
        // in which the countdown text has changed.
        game().host().afterEachTick([&] {
            const std::string now = game().text(countdown);
            const bool changed = std::exchange(shown, now) != now;
            seconds += changed;
            if (!stage.needsRedraw()) return;
            stage.markDrawn();
            ++frames;
            EXPECT_TRUE(changed) << screen << " drew at " << now << " with nothing new to show";
        });
        game().wait(5);
        // The hook refers to locals of this round, so it is taken off before they go.
        game().host().afterEachTick({});
        // Five seconds bring at least four changes, depending on where in a second the wait
        // begins. Equal counts mean one drawing for each change.
        EXPECT_GE(seconds, 4) << screen;
        EXPECT_EQ(frames, seconds) << screen;
    }
}

TEST_F(Shop, AStarterPackIsPaidOnceThoughTheGameDiesUnderTheCoinsPopup) {
    earlierRun([](Driver&) {
        store().set(key::kCoins, 5);
        store().set(key::kNewPlayerBoxOnOffer, true);
    });
    // Killed with the popup still up, so the payment cannot rely on the popup being closed or on a
    // normal end of the game.
    earlierKilledRun([](Driver& game) {
        game.home();
        game.tap("TopLayer/newplayerbox/1");
        buyOffer(game, "NewPlayerBoxLayer");
        ASSERT_TRUE(game.waitUntil("the coins", [&] { return game.isOpen("GetCoinsLayer"); }));
    });
    // The first start after the kill must show 5 + 660 = 665. The second must show the same, or
    // the pack was paid again.
    earlierRun([](Driver& game) {
        game.home();
        EXPECT_EQ(game.coins(), 665);
    });
    ASSERT_TRUE(game().home());
    EXPECT_EQ(game().coins(), 665);
    EXPECT_FALSE(game().shows("TopLayer/newplayerbox"));
}

TEST_F(Shop, AStarterPackBoughtInAPuzzleIsPaidOnce) {
    ASSERT_TRUE(game().home());
    store().set(key::kCoins, 0);
    store().set(key::kNewPlayerBoxOnOffer, true);
    game().level("FLOW", 0, 0, 4);
    game().tap("InGameLayer/newbox");
    buyOffer(game(), "NewPlayerBoxLayer");
    game().wait(4);
    EXPECT_EQ(game().coins(), 660);
    EXPECT_EQ(game().text("InGameLayer/money/num"), "660");
}

TEST_F(Shop, SantasPresentLeadsToAPackThatPaysAndUnlocks) {
    // Only Christmas is due; Halloween is over, so its offer does not get in front.
    prepareHolidays(key::kEventDue, key::kEventOver);
    ASSERT_TRUE(game().waitUntil("Santa", [&] { return game().isOpen("ChristmasShow"); }));
    bool gridSawOldLocks = false;
    // Listeners to this message must still see the old locks, so it has to be sent before the
    // games are unlocked. The handle is kept in watch so that the subscription lasts through the
    // purchase.
    const auto watch =
        engine::subscribe(msg::kUnlockAllGame, [&](const std::string&) { gridSawOldLocks = isLastGameLocked(); });
    ASSERT_TRUE(isExtensionLocked());
    game().wait(2);
    game().tap("ChristmasShow/center");
    buyOffer(game(), "ChristmasTip");
    collect(game(), 1440);

    EXPECT_TRUE(game().waitFor("StartLayer"));
    EXPECT_EQ(game().coins(), 1440);
    EXPECT_TRUE(gridSawOldLocks);
    EXPECT_FALSE(isLastGameLocked() || isExtensionLocked());
    EXPECT_EQ(store().get(key::kChristmasState), key::kEventBought);
}

TEST_F(Shop, ADeclinedPresentWaitsInTheTopBarAndPaysWhatItShows) {
    prepareHolidays(key::kEventDue, key::kEventOver);
    ASSERT_TRUE(game().waitUntil("Santa", [&] { return game().isOpen("ChristmasShow"); }));
    game().wait(2);
    game().tap("ChristmasShow/center");
    game().tap("ChristmasTip/close");
    ASSERT_TRUE(game().waitFor("StartLayer"));

    game().tap("TopLayer/extra_box/1");
    // The games are unlocked after the offer has opened. It must still pay the 1440 that it shows,
    // not an amount worked out anew.
    locks().unLockAllGame();
    buyOffer(game(), "ChristmasTip");
    collect(game(), 1440);
    EXPECT_EQ(game().coins(), 1440);
    EXPECT_FALSE(game().shows("TopLayer/extra_box"));
}

TEST_F(Shop, AfterTheHalloweenPackTheChristmasPackPaysMoreCoins) {
    prepareHolidays(key::kEventShown, key::kEventShown);
    openTab(game());
    game().tap(row(ItemKind::HalloweenPack));
    buyOffer(game(), "HalloweenGift");
    collect(game(), 1440);
    EXPECT_FALSE(game().shows(row(ItemKind::HalloweenPack)));
    EXPECT_FALSE(isLastGameLocked());
    EXPECT_TRUE(isExtensionLocked());

    game().tap(row(ItemKind::ChristmasPack));
    game().waitFor("ChristmasTip");
    // With the games already unlocked by the Halloween pack, this one offers 3120 where it would
    // offer 1440, and no longer lists the removal of ads. The sum is 1440 + 3120 = 4560.
    EXPECT_EQ(game().text("ChristmasTip/newPLayerBoxm_1/num"), "3120");
    EXPECT_FALSE(game().shows("newPLayerBoxNoads_2"));
    buyOffer(game(), "ChristmasTip");
    collect(game(), 3120);
    EXPECT_EQ(game().text(kCounter), "4560");
    EXPECT_EQ(game().coins(), 4560);
    EXPECT_FALSE(isExtensionLocked());
}

TEST_F(Shop, APendingHalloweenPurchaseHoldsItsOffer) {
    prepareHolidays(key::kEventOver, key::kEventDue);
    ASSERT_TRUE(game().waitFor("HalloweenGift"));
    game().wait(2);
    // The store now gives no answer, so the purchase stays pending, and neither the close button
    // nor back may take the offer away before the result comes.
    core::overrideSetting("standin.store.silent", "on");
    game().tap("HalloweenGift/ok");
    game().tap("HalloweenGift/close");
    game().back();
    game().wait(2);
    ASSERT_TRUE(game().isOpen("HalloweenGift"));

    PaidResults::add(PurchaseResult::HalloweenPack);
    EXPECT_TRUE(game().waitFor("StartLayer"));
    game().wait(2);
    EXPECT_EQ(game().coins(), 1440);
}

// The theme shop

void openThemes(Driver& game) {
    openTab(game);
    game.tap(row(ItemKind::Themes));
    game.waitFor("ThemeLayer");
}

void tapTheme(Driver& game, Theme theme) {
    game.tap(fmt::format("ThemeLayer/#{}", static_cast<int>(theme)));
}

TEST_F(Shop, AllThemesApplyAndTheLastIsKept) {
    earlierRun([](Driver& game) {
        // Spring and Summer open a preview when they are not owned; the other themes apply on a
        // tap.
        for (const char* owned : {"Skin_4", "Skin_5"}) store().SetBoolForKey(owned, true);
        openThemes(game);
        for (int index = kThemeCount - 1; index >= 0; --index) {
            // Runs through 1, 0, then from the highest theme down to 2, so each tap picks a theme
            // other than the one before. The round ends on Dark, which the next run must find.
            const auto theme = static_cast<Theme>((index + 2) % kThemeCount);
            const Color before = Themes::getThemeColor(ThemeColor::Background);
            tapTheme(game, theme);
            EXPECT_EQ(globalData().theme(), theme);
            EXPECT_EQ(RuntimeParam::getInstance()->getColorModel(), theme);
            EXPECT_NE(Themes::getThemeColor(ThemeColor::Background), before);
        }
        game.back();
        EXPECT_TRUE(game.waitFor("ShopLayer"));
        EXPECT_TRUE(globalData().m_ifShopOpen);
    });
    ASSERT_TRUE(game().home());
    EXPECT_EQ(globalData().theme(), Theme::Dark);
}

TEST_F(Shop, ABoughtThemeSurvivesARestartAndATriedOneDoesNot) {
    earlierRun([](Driver& game) {
        game.home();
        store().set(key::kCoins, 400);
        openThemes(game);
        tapTheme(game, Theme::Spring);
        game.tap("PreviewTheme/premenent");
        game.waitFor("ThemeLayer");
        EXPECT_EQ(game.text("ThemeLayer/money/num"), "50");

        tapTheme(game, Theme::Summer);
        // Spring was bought for 350 of the 400 coins. A video lends Summer for this run only:
        // after the restart Spring is back and Summer is locked again.
        game.tap("PreviewTheme/video");
        game.waitFor("ThemeLayer");
        EXPECT_EQ(globalData().theme(), Theme::Summer);
        EXPECT_TRUE(game.shows("ThemeLayer/#5/preview"));
        game.back();
    });
    openThemes(game());
    EXPECT_EQ(globalData().theme(), Theme::Spring);
    EXPECT_EQ(game().coins(), 50);
    EXPECT_FALSE(game().shows("ThemeLayer/#4/lock"));
    EXPECT_TRUE(game().shows("ThemeLayer/#5/lock"));
}

TEST_F(Shop, AStoredThemeOutOfRangeIsTheFirst) {
    // Far beyond the last theme, so the value must fall back to 0 and not be used as an index.
    earlierRun([](Driver&) { store().set(key::kTheme, 99); });
    openThemes(game());
    EXPECT_TRUE(game().shows("ThemeLayer/#0/xuanzhe"));
}

TEST_F(Shop, TheThemeTipAfterTheFifthLevelOpensTheThemeShopInFront) {
    ASSERT_TRUE(game().home());
    becomeReturningPlayer(false, 4);
    game().level("FLOW", 0, 0, 4);
    game().solve();
    game().tap("ThemeTip/ok");
    ASSERT_TRUE(game().waitFor("ThemeLayer"));
    EXPECT_FALSE(game().isOpen("ThemeTip"));
    tapTheme(game(), Theme::Wood);
    EXPECT_EQ(globalData().theme(), Theme::Wood);
}

}  // namespace
