/*
 * Tests when an interstitial may be shown, by elapsed time or by points, and how ad settings are
 * read from text. The pacer keeps its state between questions, and asking can itself change the
 * answer to the next one, so the order of the lines matters.
 */
#include <gmock/gmock.h>

#include "platform/rules/InterstitialPacer.h"

using namespace platform;
using testing::ElementsAre;

namespace {

void play(InterstitialPacer& pacer, int seconds) {
    for (int i = 0; i < seconds; ++i) pacer.advance(1);
}

TEST(InterstitialPacer, TheTimerRuleNeverMeetsAnIntervalAboveItsCeiling) {
    InterstitialPacer pacer;
    play(pacer, 119);
    EXPECT_FALSE(pacer.cooledDown(0));
    EXPECT_TRUE(pacer.cooledDown(119));
    play(pacer, 500);
    EXPECT_TRUE(pacer.cooledDown(0));
    // 619 seconds have passed, yet 140 is not met: the timer stops at a ceiling below that.
    EXPECT_FALSE(pacer.cooledDown(140));
    pacer.restartCoolDown();
    EXPECT_FALSE(pacer.cooledDown(1));
}

TEST(InterstitialPacer, PointsBringAnInterstitialForwardUnlessTheIntervalIsRemote) {
    InterstitialPacer pacer;
    play(pacer, 125);
    EXPECT_FALSE(pacer.hasEarnedShow(AdPlace::Next, 140, false));
    // The same question fails and then passes with no time in between, because asking adds points.
    EXPECT_FALSE(pacer.hasEarnedShow(AdPlace::Replay, 140, true));
    EXPECT_TRUE(pacer.hasEarnedShow(AdPlace::Replay, 140, true));
    pacer.stopCountingPoints();
    EXPECT_FALSE(pacer.hasEarnedShow(AdPlace::Next, 140, true));
}

TEST(InterstitialPacer, OnlyResumeContinueAndMissionSkipTheFirstHalfMinute) {
    InterstitialPacer pacer;
    EXPECT_TRUE(pacer.hasEarnedShow(AdPlace::Continue, 140, true));
    EXPECT_TRUE(pacer.hasEarnedShow(AdPlace::Mission, 140, true));
    EXPECT_FALSE(pacer.hasEarnedShow(AdPlace::Resume, 140, true));
    EXPECT_FALSE(pacer.hasEarnedShow(AdPlace::Next, 1, true));
    // Resume passes at its second try, still at second zero.
    EXPECT_TRUE(pacer.hasEarnedShow(AdPlace::Resume, 140, true));
    play(pacer, 30);
    EXPECT_TRUE(pacer.hasEarnedShow(AdPlace::Next, 1, false));
}

TEST(PointRule, SettlingPaysWithTimeAndThenWithPoints) {
    struct Case {
        float time;
        int points;
        float timeLeft;
        int pointsLeft;
    };
    // The first case pays 140 from its time and keeps 10 whole seconds, with no points spent. The
    // third lacks 10 seconds and pays 10 points; the second lacks far more than its 30 points,
    // which stop at 0.
    for (const Case& c : {Case{150.7f, 30, 10, 30}, Case{50.5f, 30, 0, 0}, Case{130, 30, 0, 20}}) {
        PointRule rule{99, c.time, c.points};
        rule.settle(140);
        EXPECT_EQ(rule.time, c.timeLeft);
        EXPECT_EQ(rule.points, c.pointsLeft);
        EXPECT_EQ(rule.coolDown, 0);
    }
}

TEST(AdsTest, TextsOutOfRangeGiveEachEntrysDefault) {
    ADSTEST test;
    int interval = 7;
    // With no entries the place is allowed and the caller's interval is left alone.
    EXPECT_TRUE(test.placeAdsConfig(AdPlace::Level, interval));
    EXPECT_EQ(interval, 7);

    // State "2" and "x" are not accepted and give the entry's default, and "-1" gives 140; "0" is
    // a valid interval, and "90s" is read as 90.
    const char* const texts[][2] = {{"1", "50"}, {"2", "-1"}, {"x", "0"}, {"", "90s"}, {"", ""}};
    for (const auto& entry : texts) test.addEntry(entry[0], entry[1]);
    EXPECT_THAT(test.placeStates, ElementsAre(1, 0, 0, 1, 0));
    EXPECT_THAT(test.placeIntervals, ElementsAre(1, 140, 0, 90, 1));
    EXPECT_FALSE(test.placeAdsConfig(AdPlace::Level, interval));
    EXPECT_TRUE(test.placeAdsConfig(AdPlace::Next, interval));
    EXPECT_EQ(interval, 90);
}

}  // namespace
