/*
 * Checks rules of the frame as plain functions and values, without a running game: lesson steps,
 * the order of packages, the choice of a follow-up, the unlock discount and the filling of the
 * experience bar. Facts go in as structs, so a test can change one field and see which decision
 * flips. Many of the numbers sit right on a limit or one beside it.
 */
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "frame/rules/ExperienceFill.h"
#include "frame/rules/FollowUp.h"
#include "frame/rules/LessonSteps.h"
#include "frame/rules/PackageOrder.h"
#include "frame/rules/UnlockDiscount.h"

namespace frame {
namespace {

std::vector<int> playingOrder(int packageCount) {
    std::vector<int> order;
    // Follows the successors from package 0 until there is none; an order that ran in a circle
    // would never end this loop.
    for (std::optional<int> package = 0; package; package = nextClassicPackage(*package, packageCount)) {
        order.push_back(*package);
    }
    return order;
}

TEST(LessonSteps, AreTakenInAnyOrderWhileTheHandShowsTheFirstLeft) {
    LessonSteps steps(3);
    EXPECT_EQ(steps.next(), 0);
    EXPECT_EQ(steps.take([](int step) { return step == 2; }), 2);
    EXPECT_EQ(steps.next(), 0) << "the hand stays on the first step left";
    EXPECT_EQ(steps.take([](int step) { return step == 2; }), std::nullopt) << "a step is made once";
    EXPECT_FALSE(steps.anyFits([](int step) { return step == 2; }));
    EXPECT_EQ(steps.take([](int) { return true; }), 0);
    EXPECT_EQ(steps.next(), 1);
    EXPECT_EQ(steps.madeCount(), 2);
    // Step 1 is the only one left here, and finish() marks it made too. Step 3 stays unmade, since
    // three steps are numbered 0 to 2.
    steps.finish();
    EXPECT_TRUE(steps.finished() && steps.made(1));
    EXPECT_FALSE(steps.made(3));
}

TEST(PackageOrder, SevenPackagesInterleaveAndFiveGoInOrder) {
    EXPECT_EQ(playingOrder(7), (std::vector{0, 5, 1, 6, 2, 3, 4}));
    EXPECT_EQ(playingOrder(5), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_FALSE(nextClassicPackage(7, 7));
    EXPECT_FALSE(nextClassicPackage(-1, 7));
}

TEST(PackageOrder, ThePackagesBeforeOneAreThoseItsPlayerHasMet) {
    // The answer follows the playing order and not the numbers: 0, 5, 1, 6, 2, 3, 4 has only 0 and
    // 5 before package 1.
    EXPECT_EQ(classicPackagesBefore(1, 7), (std::vector{0, 5}));
    EXPECT_EQ(classicPackagesBefore(0, 7), std::vector<int>{});
    EXPECT_EQ(classicPackagesBefore(3, 5), (std::vector{0, 1, 2}));
}

TEST(FollowUp, EachRuleGivesWayToTheOnesBeforeIt) {
    int loginQuestions = 0;
    bool loginDue = true;
    FollowUpFacts facts{.unlockDue = true, .levelsSinceRatingAsked = 20, .levelsPassed = 15};
    // Counts its calls, because the rules must not ask about the login until all the earlier ones
    // have given way.
    facts.loginDue = [&] { return ++loginQuestions, loginDue; };

    EXPECT_EQ(chooseFollowUp(facts), FollowUp::Unlock);
    facts.unlockDue = false;
    EXPECT_EQ(chooseFollowUp(facts), FollowUp::Rating);
    facts.rated = true;
    EXPECT_EQ(chooseFollowUp(facts), FollowUp::NewPlayerBox);
    EXPECT_EQ(loginQuestions, 0) << "asking uses up the day's question";
    facts.newPlayerBoxOffered = true;
    EXPECT_EQ(chooseFollowUp(facts), FollowUp::Login);
    loginDue = false;
    EXPECT_EQ(chooseFollowUp(facts), FollowUp::ThemeTip);
    facts.themeTipShown = true;
    EXPECT_EQ(chooseFollowUp(facts), FollowUp::None);
}

TEST(FollowUp, NothingComesOneLevelEarly) {
    EXPECT_EQ(chooseFollowUp({.levelsSinceRatingAsked = 19, .levelsPassed = 4}), FollowUp::None);
    // 14 passed levels are one short of the 15 that brought the box above. loginDue keeps its
    // default here, which has to count as not due.
    EXPECT_EQ(chooseFollowUp({.levelsPassed = 14}), FollowUp::ThemeTip);
}

TEST(UnlockDiscount, FollowsTheCoinsAndTheStarterPack) {
    // Neighbouring amounts show on which side a limit falls: 1081 coins give 20, 1080 give 25. The
    // pack makes a difference only in the middle amounts, as at 780 coins, where it lowers 40 to
    // 20; a negative balance counts like a very small one.
    const struct {
        int coins, withPack, without;
    } cases[] = {{1081, 20, 20}, {1080, 25, 25}, {930, 30, 30}, {780, 20, 40},
                 {540, 30, 50},  {241, 40, 50},  {240, 50, 50}, {-5, 50, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(getGameOff(c.coins, true), c.withPack) << c.coins;
        EXPECT_EQ(getGameOff(c.coins, false), c.without) << c.coins;
    }
}

TEST(UnlockDiscount, AnyUnmetConditionStopsTheOffer) {
    // The offer is due here with 259201 since the last one. The last spoiler takes one off, so
    // exactly 259200 is still too soon.
    const UnlockOfferFacts due{.salesEnabled = true, .levelsPassed = 5, .lastOffer = 1000, .now = 1000 + 259201};
    EXPECT_TRUE(unlockOfferDue(due));
    void (*const spoilers[])(UnlockOfferFacts&) = {
        [](UnlockOfferFacts& f) { f.salesEnabled = false; }, [](UnlockOfferFacts& f) { f.packageHasCoinLock = true; },
        [](UnlockOfferFacts& f) { f.offerRunning = true; }, [](UnlockOfferFacts& f) { f.levelsPassed = 4; },
        [](UnlockOfferFacts& f) { --f.now; }};
    for (const auto spoil : spoilers) {
        // A fresh copy for each spoiler, so that one unmet condition alone has to stop the offer.
        UnlockOfferFacts facts = due;
        spoil(facts);
        EXPECT_FALSE(unlockOfferDue(facts));
    }
}

// What a level needs to be full: 4 for level 2, 10 for level 5. Outside 1 to 999 it is 0, so the
// fill must also cope with a need it cannot divide by.
int twiceTheLevel(int level) {
    return level > 0 && level < 1000 ? 2 * level : 0;
}

TEST(ExperienceFill, RunsFullOnceForEachLevelGained) {
    // Starts at 2 of the 4 that level 2 needs and ends at 1 of the 10 for level 5, hence 0.5 and
    // 0.1. The bars of levels 2, 3 and 4 run full in between.
    const auto fill = ExperienceFill::between({2, 2}, {5, 1}, twiceTheLevel);
    EXPECT_EQ(fill.fullBars, 3);
    EXPECT_FLOAT_EQ(fill.from, 0.5f);
    EXPECT_FLOAT_EQ(fill.to, 0.1f);
    EXPECT_FLOAT_EQ(fill.lastFillStart(), 2.6f);
    EXPECT_EQ(fill.ticks(), 19);
    EXPECT_EQ(ExperienceFill::between({2, 2}, {2, 2}, twiceTheLevel).ticks(), 0);
}

TEST(ExperienceFill, ADamagedRankStaysOnTheBarAndEndsSoon) {
    // Each rank is tried as start and as end, so levels also fall, and INT_MAX meets INT_MIN,
    // where a plain int difference would overflow. One full bar for each level gained would run to
    // billions, hence the upper limit below.
    const PlayerRank damaged[] = {{0, 5}, {INT_MIN, INT_MAX}, {3, -7}, {3, INT_MAX}, {INT_MAX, 1}};
    for (const PlayerRank before : damaged) {
        for (const PlayerRank after : damaged) {
            const auto fill = ExperienceFill::between(before, after, twiceTheLevel);
            EXPECT_TRUE(fill.from >= 0 && fill.from <= 1 && fill.to >= 0 && fill.to <= 1);
            EXPECT_TRUE(fill.lastFillStart() > 0 && fill.lastFillStart() < 15);
        }
    }
}

}  // namespace
}  // namespace frame
