/*
 * Plays the reward screens through a driver that taps, waits and reads texts, and checks the coins
 * and the stored progress they leave. Days that pass are played as earlier runs with the start
 * date moved between them, so what the next run finds has come through the save. The helpers at
 * the top take the daily screen from its opening to its closing, and the tests build on the amount
 * that they report.
 */
#include <gmock/gmock.h>

#include "core/config/Setting.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/widgets/LoadingBar.h"
#include "frame/IGameBase.h"
#include "game_ui/rewards/EveryDayCoins.h"
#include "game_ui/rewards/FreeGiftLayer.h"
#include "game_ui/rewards/IfContinue.h"
#include "game_ui/rewards/VideoTip.h"
#include "platform/MySdkTool.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using namespace game_ui;
using core::store;
using drive::Driver;
using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Le;

constexpr int kDay = 24 * 60 * 60;
constexpr char kDaily[] = "EveryDayCoins";

void waitUntilClosed(Driver& game, const char* layer) {
    game.waitUntil("it to close", [&] { return !game.isOpen(layer); });
}

/// Picks a box if there are any, and waits until the reward can be claimed.
void reachClaim(Driver& game) {
    game.waitUntil(kDaily, [&] { return game.isOpen(kDaily); });
    if (game.shows("EveryDayCoins/g1")) {
        game.waitUntil("the boxes", [&] { return game.shows("EveryDayCoins/text"); });
        game.tap(*game.find("EveryDayCoins/g3"));
    }
    game.wait(2);
}

/// Answers the coins that it paid.
int claim(Driver& game) {
    // Read before the reward is reached, so coins credited at any moment up to the closing are
    // counted.
    const int before = game.coins();
    reachClaim(game);
    game.tap("EveryDayCoins/ok");
    waitUntilClosed(game, kDaily);
    return game.coins() - before;
}

class Rewards : public GameTest {
protected:
    // A failed ASSERT here ends only this helper, not the test. The step is stored before the
    // layer is created, so the calendar finds the wanted number of claimed days.
    void openCalendar(int claimedDays) {
        ASSERT_TRUE(game().home());
        store().set(key::kDailyRewardStep, claimedDays);
        game().mainLayer().addChild(EveryDayCoins::create(), 30)->initIndex(EveryDayCoins::Kind::Calendar);
    }
};

TEST_F(Rewards, NineDaysPayTheCalendarThenTheHintDiscountThenABox) {
    earlierRun([](Driver&) { becomeReturningPlayer(true); });
    // One claim on each of seven dates, with the amounts of the calendar's seven days.
    for (const int coins : {10, 20, 30, 40, 50, 50, 100}) {
        earlierRun([&](Driver& game) { EXPECT_EQ(claim(game), coins); });
        options.date += kDay;
    }
    earlierRun([](Driver& game) {
        // The eighth claim pays no coins but starts the hint discount, which lasts 3600 seconds;
        // the 5 allow for the time that the claim itself takes.
        EXPECT_EQ(claim(game), 0);
        EXPECT_TRUE(globalData().m_ifHintOffRunning);
        EXPECT_NEAR(globalData().m_hintOffCountDown, 3600, 5);
    });
    options.date += kDay;
    EXPECT_THAT(claim(game()), AnyOf(15, 20, 25, 40));
    game().wait(3);
    EXPECT_FALSE(game().isOpen(kDaily));
    EXPECT_EQ(game().text("TopLayer/coin/money"), std::to_string(game().coins()));
}

TEST_F(Rewards, AQuitWhileTheCalendarClosesKeepsTheDaysCoins) {
    earlierRun([](Driver&) {
        becomeReturningPlayer(true);
        store().set(key::kCoins, 0);
        // A negative step counts as no days claimed: the next claim pays the first day's 10 and
        // stores step 1.
        store().set(key::kDailyRewardStep, -4);
    });
    earlierRun([](Driver& game) {
        reachClaim(game);
        // The run ends with the layer still open, so the coins and the step must be stored before
        // the closing is over.
        game.back();
        ASSERT_TRUE(game.isOpen(kDaily));
    });
    ASSERT_TRUE(game().home());
    EXPECT_EQ(game().coins(), 10);
    EXPECT_EQ(store().get(key::kDailyRewardStep), 1);
}

TEST_F(Rewards, ACalendarAfterTheWeekPaysNothingAndCloses) {
    openCalendar(9);
    EXPECT_EQ(claim(game()), 0);
    EXPECT_EQ(store().get(key::kDailyRewardStep), 9);
    EXPECT_TRUE(game().ready());
}

TEST_F(Rewards, AnAbandonedVideoStillDoublesTheDay) {
    openCalendar(2);
    const int before = game().coins();
    game().tap("EveryDayCoins/video");
    abandonVideo(game());
    game().ready();
    EXPECT_FALSE(game().shows("EveryDayCoins/video"));
    claim(game());
    // Two days are claimed, so the third is due: 30 coins, doubled to 60. The hint dialog further
    // down pays nothing for an abandoned video.
    EXPECT_EQ(game().coins(), before + 60);
}

// The prizes fill a sheet of their own, which the screens that every player sees do without.
TEST_F(Rewards, ThePrizesSheetLoadsOnlyWithAScreenThatShowsAPrize) {
    constexpr char kPrizes[] = "plist/prizes.plist";
    ASSERT_TRUE(game().home());
    game().wait(1);
    // A sheet that is loaded is looked up first, so that the false for the prizes below means
    // something.
    EXPECT_TRUE(engine::spriteFrames().hasSheet("plist/kit.plist"));
    EXPECT_FALSE(engine::spriteFrames().hasSheet(kPrizes));
    ASSERT_TRUE(game().level("FLOW", kClassicMode, 0, 0));
    game().wait(1);
    EXPECT_FALSE(engine::spriteFrames().hasSheet(kPrizes));

    ASSERT_TRUE(game().home());
    openCalendar(2);
    reachClaim(game());
    EXPECT_TRUE(engine::spriteFrames().hasSheet(kPrizes));
    EXPECT_TRUE(game().shows("day7/pile"));
}

TEST_F(Rewards, TheDayLabelIsNoFormat) {
    ASSERT_TRUE(game().home());
    // Only the %d gives way to the day number; %s and %n must reach the label as plain text, not
    // be read as printf directives.
    language_str["ed_day"] = "%s%n %d";
    openCalendar(0);
    game().wait(1);
    EXPECT_EQ(game().text("day3/day"), "%s%n 3");
}

TEST_F(Rewards, TheFreeGiftReturnsAfterFourHours) {
    constexpr char kGift[] = "zy_freegift/1";
    earlierRun([&](Driver& game) {
        game.home();
        game.tap(kGift);
        EXPECT_THAT(claim(game), AllOf(Ge(10), Le(30)));
        // The free gift opens the same layer as the daily reward, but must not mark the day's
        // reward as claimed.
        EXPECT_EQ(store().get(key::kDailyRewardClaimed.last.year), 0);
    });
    // Starts a minute before the gate opens, so the first tap does nothing. The 90 seconds cover
    // that minute and the time that the earlier run took before its claim.
    options.date += core::CountDowns::kGiftGateSeconds - 60;
    ASSERT_TRUE(game().home());
    game().tap(kGift);
    EXPECT_FALSE(game().isOpen(kDaily));
    game().wait(90);
    game().tap(kGift);
    EXPECT_TRUE(game().isOpen(kDaily));
}

TEST_F(Rewards, TheTenthNewLevelFillsTheInGameBox) {
    core::overrideSetting("remote.mission", "2");
    ASSERT_TRUE(game().home());
    skipStartPopups();
    store().set(key::kInGameBoxSteps, 9);
    // The chest shows before it is full only to a player who has opened it once.
    store().SetBoolForKey("id_78", true);
    // Gives the box's percentage, or 0 if the box does not open, so that a missing layer fails the
    // comparison and is not dereferenced.
    const auto openBox = [&](int level) {
        game().level("FLOW", 0, 0, level);
        game().tap("giftroot/box");
        return game().waitFor("IngameBoxLayer") ? game().find<engine::LoadingBar>("IngameBoxLayer/progress")->percent()
                                                : 0;
    };
    EXPECT_EQ(openBox(4), 90);
    game().back();
    game().waitFor("InGameLayer");
    // The 9 stored steps and this level make 10 of 10, hence 100 percent, 25 coins and 0 left
    // over.
    ASSERT_TRUE(game().solve());

    EXPECT_EQ(openBox(5), 100);
    const int before = game().coins();
    game().tap("IngameBoxLayer/ok");
    game().back();
    game().wait(3);
    EXPECT_EQ(game().coins(), before + 25);
    EXPECT_EQ(store().get(key::kInGameBoxSteps), 0);
}

TEST_F(Rewards, AHintWithoutCoinsOffersAVideoOrTheShop) {
    ASSERT_TRUE(game().level("FLOW", 0, 0, 4));
    // Three coins do not pay for a hint, so the tap brings the video offer; declining that leads
    // on to the shop.
    store().set(key::kCoins, 3);
    game().tap("hit/1");
    game().tap("HitToVideo/closeBtn");
    waitUntilClosed(game(), "HitToVideo");
    ASSERT_TRUE(game().waitFor("otherToShop"));
    game().back();

    game().tap("hit/1");
    game().tap("HitToVideo/videoBtn");
    // An abandoned video pays nothing and leaves the offer open for a second try, which brings 3 +
    // 25 = 28.
    abandonVideo(game());
    game().wait(1);
    EXPECT_EQ(game().coins(), 3);
    game().tap("HitToVideo/videoBtn");
    waitUntilClosed(game(), "HitToVideo");
    EXPECT_EQ(game().coins(), 28);
    EXPECT_TRUE(game().waitFor("InGameLayer"));
}

TEST_F(Rewards, TheContinuePromptOpensTheLastLevelAfterARestart) {
    earlierRun([](Driver& game) {
        game.level("FLOW", 0, 1, 6);
        becomeReturningPlayer();
    });
    ASSERT_TRUE(game().waitFor("IfContinue"));
    game().tap("IfContinue/videoBtn");
    ASSERT_TRUE(game().waitFor("InGameLayer"));
    EXPECT_EQ(std::pair(globalData().m_curPackage, globalData().m_curLevel), std::pair(1, 6));
}

TEST_F(Rewards, ALessonLeftHalfwayOffersNoContinueAsItWouldStartAgain) {
    earlierRun([](Driver& game) {
        ASSERT_TRUE(game.level("FLOW", 0, 0, 0));
        ASSERT_TRUE(game.puzzle()->isInTutorial());
        becomeReturningPlayer();
    });
    game().wait(5);
    EXPECT_FALSE(game().isOpen("IfContinue"));
    EXPECT_EQ(store().get(key::kLastLevel), key::kNoLastLevel);
}

TEST_F(Rewards, ALastLevelThatDoesNotExistShowsNoPrompt) {
    ASSERT_TRUE(game().home());
    // The rows hold an unknown game, then a level, a package and a mode out of range, then text
    // that is no number.
    const std::pair<const char*, const char*> cases[] = {
        {"CHESS", "0#0#1"}, {"FLOW", "0#0#50"}, {"FLOW", "0#40#1"}, {"FLOW", "2#0#1"}, {"FLOW", "x#y#z"}};
    for (const auto& [name, level] : cases) {
        const LogCapture log;
        store().set(key::kLastGame, name);
        store().set(key::kLastLevel, level);
        EXPECT_FALSE(IfContinue::create()) << level;
        EXPECT_TRUE(log.contains(level));
        EXPECT_TRUE(globalData().m_ifClick);
    }
}

TEST_F(Rewards, TheFreeGiftDialogReportsThePickAndTheVideo) {
    ASSERT_TRUE(game().home());
    const auto play = [&](bool watch) {
        std::optional<std::pair<bool, int>> outcome;
        game().mainLayer().addChild(engine::make<FreeGiftLayer>(), 30)->setGetGiftFunc([&](bool watched, int coins) {
            outcome = {watched, coins};
        });
        game().tap("FreeGiftLayer/g1");
        // The first pick stands: a tap on a second box must reveal nothing.
        game().tap("FreeGiftLayer/g2");
        game().wait(2);
        EXPECT_FALSE(game().shows("g2/gift_hint"));
        if (watch) {
            game().tap("wtach");
            game().wait(5);
        }
        game().tap(watch ? "wtach" : "FreeGiftLayer/close");
        // The callback writes to a local, so play waits for it before it returns. If it does not
        // come, the fallback of false and 0 fails both matchers.
        game().waitUntil("the outcome", [&] { return outcome.has_value(); });
        return outcome.value_or(std::pair(false, 0));
    };
    EXPECT_THAT(play(true), testing::Pair(true, AllOf(Ge(30), Le(39))));
    EXPECT_THAT(play(false), testing::Pair(false, AllOf(Ge(20), Le(29))));
}

TEST_F(Rewards, TheVideoTipPaysOnceDelaysTheNextAdAndLeavesTheFlagToItsOpener) {
    constexpr int kAdInterval = 15;
    const auto isAdDue = [] { return sdkTool().canShowAdsNew(platform::AdPlace::Continue, kAdInterval, false); };
    ASSERT_TRUE(game().home());
    store().set(key::kCoins, 3);
    for (const auto& [button, expected] :
         {std::pair("closeBtn", VideoTip::kDeclined), {"videoBtn", VideoTip::kRewarded}}) {
        float reported = 0;
        // Each closing, even a declined one, puts off the next ad, so the interval must run out
        // again before the second pass.
        game().wait(kAdInterval + 1);
        ASSERT_TRUE(isAdDue());
        game().mainLayer().addChild(engine::make<VideoTip>(), 30)->setCloseFunc([&](float value) { reported = value; });
        game().tap(std::string("VideoTip/") + button);
        waitUntilClosed(game(), "VideoTip");
        EXPECT_EQ(reported, expected);
        // The tip leaves the flag false; setting it again is up to whoever opened the tip.
        EXPECT_FALSE(globalData().m_ifClick);
        EXPECT_FALSE(isAdDue());
    }
    EXPECT_EQ(game().coins(), 28);
}

}  // namespace
