/*
 * Drives the home screen of a running game and checks what the player would find there. The tests
 * tap nodes by path, let game time pass, and then compare the open layers, the texts, the coins
 * and the stored values. Some state is set up directly, by writing to the store or the global data
 * and then sending a message that makes the screen read it. Tests about restarts first play an
 * earlier run, whose saved data the next use of game() starts from. Settings are overridden before
 * the game under test first runs.
 */
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "game_ui/home/HomeTest.h"
#include "platform/MySdkTool.h"

namespace {

using core::store;
using drive::Driver;
using engine::notify;
using testing::ElementsAre;

class Home : public HomeTest {
protected:
    // The offer and its countdown are written before the message goes out, so that whatever
    // answers it finds both in place.
    static void offerStarterPack(int seconds) {
        store().set(key::kNewPlayerBoxOnOffer, true);
        global().m_newPlayerBoxCountDown = seconds;
        notify(msg::kShowNewPlayerBox);
    }

    // Leaves the game with the purchase answered and GetCoinsLayer still open, so a caller can
    // either close the popup or end the run there. It is static and takes the driver so that it
    // can also be handed over as the body of an earlier run.
    static void buyStarterPack(Driver& run) {
        boot(run);
        offerStarterPack(3600);
        ASSERT_TRUE(run.tap("newplayerbox/1") && run.tap("NewPlayerBoxLayer/ok"));
        standin::answer(run.host(), standin::kStorePanel, "ok");
        ASSERT_TRUE(run.waitFor("GetCoinsLayer"));
    }

    std::string purse() { return game().text("TopLayer/money"); }
    // Gives the name of the animation that the tile's icon plays. Tests look for "played" in it to
    // tell the tile marked as the last game. The tile has to exist, because the found skeleton is
    // used without a check.
    std::string iconOf(const std::string& name) {
        return game().find<engine::Skeleton>(name + "/icon/Skeleton")->animation();
    }
};

TEST_F(Home, EachTabOpensByATapAndClosesByATapOrTheBackKey) {
    boot(game());
    for (const auto& [tab, page] :
         {std::pair{"shop/1", "ShopLayer"}, {"set/1", "SetLayer"}, {"mission/1", "MissionLayer"}}) {
        ASSERT_TRUE(go(tab, page));
        // An open page hides both the top bar and the game grid, and the way home has to bring
        // both back.
        EXPECT_FALSE(game().shows("TopLayer") || game().shows("SelectGame"));
        // The page is opened twice, because leaving by the back key and leaving by the home tab
        // are separate ways out.
        ASSERT_TRUE(goBack(kHome) && go(tab, page) && go("home/1", kHome));
        EXPECT_TRUE(game().shows("TopLayer") && game().shows("SelectGame"));
    }
    // Going from one page straight to another replaces the first. The shop was opened by the coin
    // button, not by its tab, and still must not remain beneath the settings, neither among the
    // layers nor in the tab stack.
    ASSERT_TRUE(go("addcoins", "ShopLayer") && go("set/1", "SetLayer"));
    EXPECT_THAT(game().layers(), ElementsAre(kHome, "SetLayer"));
    EXPECT_THAT(global().m_homeTabStack, ElementsAre(kHome, "SetLayer"));

    ASSERT_TRUE(game().tap("sub/1"));
    game().wait(1);
    EXPECT_TRUE(game().shows("SubMainLayer"));
    EXPECT_THAT(global().m_homeTabStack, ElementsAre(kHome, "SubMainLayer"));
    // The flag alone makes the shop open, with no tap. Going back from there leads home and not to
    // SubMainLayer, which was open before.
    global().m_ifOpenShopFromHome = true;
    EXPECT_TRUE(settle("ShopLayer") && goBack(kHome));
}

TEST_F(Home, ThePlatformsRequestToGoBackIsOnePressOfTheKey) {
    boot(game());
    ASSERT_TRUE(go("set/1", "SetLayer"));
    sdkTool().clickBannerBack();
    game().wait(2);
    EXPECT_THAT(game().layers(), ElementsAre(kHome));
}

TEST_F(Home, TheOlderTabBarHasNoMissions) {
    core::overrideSetting("remote.mission", "0");
    boot(game());
    // The message and the theme change both reach a bar that has no mission tab. The settings tab
    // has to work after them.
    notify(msg::kHideMissionGetTip);
    changeTheme(Theme::Wood);
    EXPECT_FALSE(game().shows("BottomLayer/mission"));
    EXPECT_TRUE(go("set/1", "SetLayer"));
}

TEST_F(Home, ALanguageChangeRebuildsTheSettingsPageOnlyWhileItShows) {
    boot(game());
    ASSERT_TRUE(go("set/1", "SetLayer"));
    // The weak handle turns empty once its node is gone, so the check below proves that the page
    // was built anew and not just given new texts.
    const engine::Weak<engine::Node> before = game().find("SetLayer");
    global().setLanguage(static_cast<int>(Language::German));
    notify(msg::kUpdateLanguage);
    global().m_ifLanguageChanged = true;
    game().wait(0.1f);
    EXPECT_FALSE(before);
    EXPECT_THAT(game().layers(), ElementsAre(kHome, "SetLayer"));

    ASSERT_TRUE(goBack(kHome));
    // With the page closed, a refresh has nothing to rebuild and must not open it.
    notify(msg::kRefreshSetLayer);
    EXPECT_THAT(game().layers(), ElementsAre(kHome));
    // The tile's German title shows that the home screen followed the language too, although the
    // change was made while the settings covered it.
    EXPECT_EQ(game().text("FLOW/title"), "Verbinden");
}

TEST_F(Home, TheFreeGiftPaysOnceAndCountsDown) {
    boot(game());
    ASSERT_TRUE(game().tap("zy_freegift/1"));
    game().wait(6);
    ASSERT_TRUE(game().tap("EveryDayCoins/g1") && game().ready());
    ASSERT_TRUE(game().tap("EveryDayCoins/ok") && game().waitFor(kHome));
    // The wait for the next gift starts just under four hours, and the label already runs when the
    // home screen is back.
    EXPECT_EQ(game().text("zy_freegift/time"), "03:59:59");
    const int paid = game().coins();
    EXPECT_GT(paid, 100);

    game().wait(10);
    // Ten seconds after 03:59:59 the label reads 49, or 50 if the last second has not ticked over
    // yet, so either is accepted.
    EXPECT_THAT(game().text("zy_freegift/time"), testing::AnyOf("03:59:50", "03:59:49"));
    // A tap during the countdown stays on the home screen, plays the refusal sound and pays
    // nothing. The stored coins and the number in the top bar are compared separately, since one
    // could change without the other.
    ASSERT_TRUE(go("zy_freegift/1", kHome));
    EXPECT_EQ(timesPlayed(Sfx::Refused), 1);
    EXPECT_EQ(game().coins(), paid);
    EXPECT_EQ(purse(), std::to_string(paid));

    // Cuts the four hours down to one second, after which the label goes and the gift can be
    // opened again.
    global().m_giftCountDown = 1;
    game().wait(1);
    EXPECT_FALSE(game().shows("zy_freegift/time"));
    EXPECT_TRUE(game().tap("zy_freegift/1") && game().isOpen("EveryDayCoins"));
}

TEST_F(Home, OfTheNoAdsBarAndTheFreeGiftTappedTogetherOneOpensAndTheWayHomeStays) {
    core::overrideSetting("ads", "on");
    core::overrideSetting("standin.banner.fails", "on");
    boot(game());
    game().wait(1);
    ASSERT_TRUE(game().shows("NoAdsBar") && game().shows("zy_freegift/1"));
    // Both buttons are touched in the same moment, so the second tap cannot rely on the first
    // layer already covering it.
    game().tapTogether(*game().find("NoAdsBar"), *game().find("zy_freegift/1"));
    game().wait(1);
    // Comparing the two answers for inequality demands exactly one open layer: both open fails,
    // and so does neither.
    EXPECT_NE(game().isOpen("ShopLayer"), game().isOpen("EveryDayCoins"));
    ASSERT_TRUE(game().home());
    EXPECT_THAT(game().layers(), ElementsAre(kHome));
}

TEST_F(Home, AnOffersRibbonIsInThePlayersLanguage) {
    boot(game());
    // No language message is sent here, so the ribbon has to take its text from the language that
    // is set when the offer appears.
    global().setLanguage(static_cast<int>(Language::German));
    offerStarterPack(3600);
    EXPECT_EQ(game().text("newplayerbox/ribbon"), "ANGEBOT");
}

TEST_F(Home, TheStarterPackSurvivesAKillWithTheCoinsPopupOpen) {
    // The run is killed before the popup is closed. The coins therefore have to be saved at the
    // purchase, not when the popup ends or its coins land.
    earlierKilledRun(buyStarterPack);
    ASSERT_TRUE(game().home());
    EXPECT_EQ(purse(), "760");
    EXPECT_FALSE(game().shows("newplayerbox"));
}

TEST_F(Home, TheStarterPacksFlightPaysNothingMore) {
    buyStarterPack(game());
    game().wait(1);
    ASSERT_TRUE(go("GetCoinsLayer/ok", kHome));
    // Leaves time for the coins to fly into the purse. The sound proves that a flight took place,
    // so the 760 below cannot come from an animation that was skipped.
    game().wait(3);
    EXPECT_GT(timesPlayed(Sfx::CoinsIn), 0);
    EXPECT_EQ(game().coins(), 760);
    EXPECT_EQ(purse(), "760");
}

TEST_F(Home, OffersEndWithTheirCountDowns) {
    boot(game());
    int timeouts = 0;
    const engine::Subscription counting = engine::subscribe(msg::kExtraBoxTimeout, [&](const auto&) { ++timeouts; });
    // Both offers get three seconds. While they overlap, the starter pack takes the place on the
    // screen and the extra box stays hidden.
    offerStarterPack(3);
    store().set(key::kUnlockOfferGame, "PLUMBER");
    store().set(key::kUnlockOfferPercent, 37);
    global().setUnlockGameBoxTime(3);
    notify(msg::kShowExtraBox);
    EXPECT_TRUE(game().shows("newplayerbox") && !game().shows("extra_box"));

    game().wait(6);
    EXPECT_FALSE(game().shows("newplayerbox") || store().get(key::kNewPlayerBoxOnOffer));
    EXPECT_EQ(store().get(key::kUnlockOfferGame), key::kNoUnlockOffer);
    // Six seconds are twice the countdown, so a timeout that was sent again after the end would be
    // counted here.
    EXPECT_EQ(timeouts, 1);
}

TEST_F(Home, ADiscountOfAPercentWithoutItsSkinKeepsTheBoxsFirstSkin) {
    boot(game());
    // A skeleton fresh from its file has the default skin, which serves as the value to compare
    // with.
    const std::string plain(engine::Skeleton::create("animation/unlockgamebox/unlockgamebox.skel")->skin());
    // Renews the offer with the given percent and reads the skin of the present in the box. A
    // holder with no child or with several gives "no present", so presents piling up from repeated
    // messages would fail the comparison too.
    const auto skinFor = [&](int percent) {
        store().set(key::kUnlockOfferGame, "PLUMBER");
        store().set(key::kUnlockOfferPercent, percent);
        global().setUnlockGameBoxTime(60);
        notify(msg::kShowExtraBox);
        const engine::Node* holder = game().mainLayer().find("extra_box/present");
        const auto* present = holder && holder->children().size() == 1
                                  ? dynamic_cast<const engine::Skeleton*>(holder->children().front().get())
                                  : nullptr;
        return present ? std::string(present->skin()) : "no present";
    };
    EXPECT_EQ(skinFor(30), "30%");
    // 37 lies within the range but has no skin of its own, while -5 and 250 are no possible
    // discounts. The box keeps its first skin for each.
    for (const int percent : {37, -5, 250}) EXPECT_EQ(skinFor(percent), plain) << percent;
    // After the 250 the box does not show, although skinFor still found its present among the
    // nodes.
    EXPECT_FALSE(game().shows("extra_box"));
    EXPECT_THAT(game().layers(), ElementsAre(kHome));
}

TEST_F(Home, TheStartPopupsComeOneAfterAnother) {
    // A passed level and two due events give the next start something to show, so that the whole
    // chain of popups can be followed.
    earlierRun([](Driver& run) {
        ASSERT_TRUE(run.level("FLOW", kClassicMode, 0, 1));
        pass(kConnect, kClassicMode, 0, 1);
        store().set(key::kChristmasState, key::kEventDue);
        store().set(key::kHalloweenState, key::kEventDue);
    });
    ASSERT_TRUE(game().waitFor("EveryDayCoins"));
    ASSERT_TRUE(game().tap("EveryDayCoins/ok") && game().waitFor("SubDaily"));
    ASSERT_TRUE(game().tap("SubDaily/ok") && game().waitFor("ChristmasShow"));
    game().wait(8);
    ASSERT_TRUE(go("ChristmasShow/center", "ChristmasTip"));
    // Each name is the screen expected after one more press of the back key. The home screen as
    // the last one shows that the chain ends there.
    for (const char* next : {"HalloweenGift", "News", "IfContinue", kHome}) {
        game().wait(1);
        ASSERT_TRUE(goBack(next));
    }
    EXPECT_EQ(game().coins(), 160);
    EXPECT_EQ(purse(), "160");
    // Once the chain is through, the Christmas tip can still be reached from the box on the home
    // screen.
    EXPECT_TRUE(go("extra_box/1", "ChristmasTip"));
}

TEST_F(Home, TheNextStartPopupOpensOnceThePaidCoinsHaveLanded) {
    earlierRun([](Driver&) { pass(kConnect, kClassicMode, 0, 1); });
    // Counts the coin pictures in the whole scene. Icons that stay in place are included, so the
    // number has meaning only as a difference from the count at rest.
    const auto coins = [this] {
        int found = 0;
        engine::Stage::get().scene()->forEachNode([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            found += sprite && sprite->picture() == "uiRes/money.png";
        });
        return found;
    };
    ASSERT_TRUE(game().waitFor("EveryDayCoins"));
    // Taken while the popup is open and before the tap that pays, when no coin is under way yet.
    const int atRest = coins();
    const auto coinsInFlight = [&] { return coins() - atRest; };
    ASSERT_TRUE(game().tap("EveryDayCoins/ok"));
    int mostInFlight = 0;
    int inFlightOverNext = 0;
    // The condition also does the measuring: each time it is asked, it records how many coins fly
    // and whether the next popup is already open. It ends the wait once that popup is open and the
    // count is back at rest.
    ASSERT_TRUE(game().waitUntil("the hub's daily coins", [&] {
        const int flying = coinsInFlight();
        mostInFlight = std::max(mostInFlight, flying);
        if (game().isOpen("SubDaily")) inFlightOverNext = std::max(inFlightOverNext, flying);
        return game().isOpen("SubDaily") && flying == 0;
    }));
    // Without a flight that was really seen, finding no coins over the next popup would prove
    // nothing.
    EXPECT_GT(mostInFlight, 0);
    EXPECT_EQ(inFlightOverNext, 0);
}

TEST_F(Home, TheStartPopupsWaitForConsent) {
    earlierRun([](Driver&) { pass(kConnect, kClassicMode, 0, 1); });
    core::overrideSetting("ads", "on");
    game().wait(10);
    // Ten seconds pass with the consent dialog on top, and no start popup joins it. The answer
    // below then lets the first one open.
    EXPECT_THAT(game().layers(), ElementsAre(kHome, "PrivacyPolicy"));
    EXPECT_TRUE(go("PrivacyPolicy/videoBtn", "EveryDayCoins"));
}

TEST_F(Home, AHolidayPackBoughtFromItsPopupIsPaidOnceAndOpensEveryTile) {
    boot(game());
    notify(msg::kStartPop6);
    ASSERT_TRUE(game().tap("HalloweenGift/ok"));
    standin::answer(game().host(), standin::kStorePanel, "ok");
    // Read while the coins popup has yet to be left, so the same number at home shows that neither
    // the popup nor its coins pay a second time.
    const int paid = game().coins();
    EXPECT_GT(paid, 100);
    ASSERT_TRUE(game().home());
    game().wait(3);
    EXPECT_EQ(game().coins(), paid);
    EXPECT_EQ(purse(), std::to_string(paid));
    EXPECT_FALSE(game().shows("SelectGame/lock/lock"));
}

TEST_F(Home, ADamagedLastGameMarksNoTileAndStartsNothing) {
    earlierRun([](Driver& run) {
        // Leaves records that do not fit together: a tile name that is no game, and a last level
        // far from the one just passed. The next start has to live with them.
        boot(run);
        pass(kConnect, kClassicMode, 0, 1);
        store().SetStringForKey("id28_", "NOPE");
        store().set(key::kLastArea, key::kAreaPuzzles);
        store().set(key::kLastGame, "FLOW");
        store().set(key::kLastLevel, "0#0#77");
    });
    const LogCapture log;
    ASSERT_TRUE(game().waitFor(kHome));
    game().wait(2);
    EXPECT_THAT(iconOf("FLOW"), testing::Not(testing::HasSubstr("played")));
    // Opening the game's list by hand marks its tile, which shows that the mark was missing before
    // because of the bad name and not because it cannot appear.
    EXPECT_TRUE(go("SelectGame/FLOW", kList) && goBack(kHome));
    EXPECT_THAT(iconOf("FLOW"), testing::HasSubstr("played"));
    // The odd level record is left as it was and not overwritten on the way.
    EXPECT_EQ(store().get(key::kLastLevel), "0#0#77");
}

TEST_F(Home, TheGridComesInShowingTheGamePlayedLast) {
    earlierRun([](Driver&) { store().SetStringForKey("id28_", "FILL"); });
    ASSERT_TRUE(game().home());
    // A tile counts as in view when its centre lies inside the scroll view, so one that is cut at
    // the edge may still pass.
    const auto isInView = [&](const char* tile) {
        return game().find("SelectGame/scrollview")->worldBounds().contains(game().find(tile)->worldBounds().center());
    };
    EXPECT_TRUE(isInView("FILL") && !isInView("FLOW"));
    EXPECT_THAT(iconOf("FILL"), testing::HasSubstr("played"));

    notify(msg::kGotoItemInStart, "SPLAT");
    game().wait(1);
    EXPECT_TRUE(isInView("SPLAT"));
    notify(msg::kMissionGotoLast);
    game().wait(1);
    EXPECT_TRUE(isInView("FILL"));
    EXPECT_THAT(game().layers(), ElementsAre(kHome));
}

TEST_F(Home, TheLevelPanelAsksForTheUnlockDialogOnlyWhenALockOpenedIt) {
    boot(game());
    int asked = 0;
    const engine::Subscription counting = engine::subscribe(msg::kOpenUnlockLevel, [&](const auto&) { ++asked; });
    ASSERT_TRUE(go("rank/bt", "getLevelPanel") && goBack(kHome));
    // Opened from the rank button, the panel closes without asking for anything. The message below
    // opens it the way a lock does, and then its button asks once.
    EXPECT_FALSE(asked > 0 || game().shows("rank/Image_dot"));
    notify(msg::kShowHomeLevel);
    ASSERT_TRUE(go("LevelPanel/ok", kHome));
    EXPECT_EQ(asked, 1);
}

TEST_F(Home, TheOfflineTipOpensOnceAtATimeUntilItIsDeclined) {
    core::overrideSetting("standin.online", "off");
    ASSERT_TRUE(game().waitFor("NetTip"));
    // Sent while the tip is open. Were a second tip stacked on the first, one press of the back
    // key would not reach the home screen.
    notify(msg::kNetTip);
    ASSERT_TRUE(goBack(kHome));
    // Going back does not count as declining, so the tip opens again. Closing it by its own button
    // does, and the last message then opens nothing.
    notify(msg::kNetTip);
    ASSERT_TRUE(settle("NetTip") && go("NetTip/closeBtn", kHome));
    notify(msg::kNetTip);
    game().wait(1);
    EXPECT_THAT(game().layers(), ElementsAre(kHome));
}

/// How much the screen's brightness varies: bare paper hardly does.
float contrastOnScreen() {
    const Result<engine::Image> screen = engine::captureScreen(0.1f);
    // A failed or empty capture counts as no contrast, which makes the caller's check fail instead
    // of passing unseen.
    if (!screen || screen->pixels().empty()) return 0;
    float sum = 0;
    float squares = 0;
    for (const Color pixel : screen->pixels()) {
        const float brightness = (pixel.r + pixel.g + pixel.b) / 3.0f;
        sum += brightness;
        squares += brightness * brightness;
    }
    const float count = static_cast<float>(screen->pixels().size());
    // The standard deviation: the mean of the squares less the square of the mean, then the root.
    // If half the pixels are 0 and half 200, that is 20000 - 10000, so 100. On an even picture
    // rounding can push the difference just below zero, where the root would not be a number,
    // hence the limit.
    return std::sqrt(std::max(0.0f, squares / count - (sum / count) * (sum / count)));
}

TEST_F(Home, TheWayFromHomeToALevelOrItsPackagesShowsNoEmptyPaper) {
    constexpr float kBarePaper = 12;
    // With no level passed the tile leads straight to a level, and with one passed it leads to the
    // packages, so both ways are watched.
    for (const bool passed : {false, true}) {
        boot(game());
        if (passed) pass(kConnect, kClassicMode, 0, 1);
        ASSERT_TRUE(game().home());
        ASSERT_TRUE(game().tap("SelectGame/FLOW"));
        // Looks at the screen once per tick for two and a half seconds, so that even a short blank
        // between two screens is caught.
        for (float waited = 0; waited < 2.5f; waited += engine::kTickSeconds) {
            ASSERT_GT(contrastOnScreen(), kBarePaper)
                << "after " << waited << " s on the way to " << (passed ? "the packages" : "a level");
            game().wait(engine::kTickSeconds);
        }
        game().home();
    }
}

TEST_F(Home, TheGiftRocksSoonAfterTheScreenArrivesAndLaterOnlyForAPlayerWhoIsAbout) {
    boot(game());
    const auto* present = game().find<engine::Skeleton>("zy_freegift/present/Skeleton");
    ASSERT_NE(present, nullptr);
    // Counts how often a rock begins, looking four times a second. Only the change from still to
    // rocking adds one, so a rock that lasts over several looks counts once, and one already under
    // way at the start counts as well.
    const auto rocksWithin = [&](float seconds) {
        int rocks = 0;
        bool was = false;
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            game().wait(0.25f);
            const bool rocking = present->isPlaying() && present->animation() == "rock";
            rocks += rocking && !was;
            was = rocking;
        }
        return rocks;
    };
    EXPECT_EQ(rocksWithin(12), 1);
    // A minute without a touch brings no further rock. The short drag then stands for a player who
    // is about, and one rock follows.
    EXPECT_EQ(rocksWithin(60), 0);
    game().drag({{540, 900}, {540, 1000}});
    EXPECT_EQ(rocksWithin(30), 1);
    EXPECT_TRUE(game().shows(kHome));

    // A dialog over the home screen keeps it still however it is touched, and the present rocks once it has gone.
    ASSERT_TRUE(game().open("rewards-continue"));
    ASSERT_TRUE(game().waitFor("IfContinue"));
    // Six touches with ten seconds after each cover a minute, twice the time in which a touch on
    // the free home screen brings a rock.
    for (int touch = 0; touch < 6; ++touch) {
        game().drag({{540, 300}, {540, 320}});
        EXPECT_EQ(rocksWithin(10), 0) << "under the dialog";
    }
    game().back();
    game().wait(1);
    ASSERT_FALSE(game().find("IfContinue"));
    game().drag({{540, 900}, {540, 1000}});
    EXPECT_EQ(rocksWithin(30), 1);
}

}  // namespace
