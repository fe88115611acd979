/*
 * Tests the rules that decide which acquisition events fire, and the helpers that read revenue,
 * write event properties and track the furthest funnel step. Rules and funnel remember earlier
 * calls, so the order of checks within a test matters.
 */
#include <gmock/gmock.h>

#include "platform/rules/AcquisitionRules.h"
#include "platform/rules/Funnel.h"
#include "platform/rules/PropertyJson.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Acquisition : testing::Test {
    std::vector<std::string> fired(double revenue, int day, const std::string& country = "DE") {
        const Audience audience{country, "de", day * 86400, [=](int) { return Revenue{0, revenue, 0}; }};
        std::vector<std::string> names;
        for (const UAEventItem& rule : acquisitionRules()) {
            // The memory stays with the fixture, one for each event code, so every call builds on
            // those before it.
            if (rule.check(audience, memory[rule.eventCode])) names.push_back(rule.eventName);
        }
        return names;
    }

    std::map<std::string, RuleMemory> memory;
};

TEST_F(Acquisition, RevenueRulesFireOnEachRiseWithinTheirWindow) {
    // The rise counts from the last firing: 0.04 is just 0.01 above 0.03 and stays silent, 0.051
    // is 0.021 above and fires. The names ending in 14 stop after day 14, the others after day 21.
    EXPECT_THAT(fired(0.03, 0), ElementsAre("bc2_14", "bc2_21"));
    EXPECT_THAT(fired(0.04, 0), IsEmpty());
    EXPECT_THAT(fired(0.051, 14), ElementsAre("bc2_14", "bc5_14", "bc2_21", "bc5_21"));
    EXPECT_THAT(fired(0.08, 15), ElementsAre("bc2_21"));
    EXPECT_THAT(fired(9, 22), IsEmpty());
}

TEST_F(Acquisition, TheLevelRuleFiresOnceOnTheFortyFirstCheckInItsCountry) {
    for (int check = 1; check <= 100; ++check) {
        // These checks in the other country come in between but do not count towards the 41.
        EXPECT_THAT(fired(0, 1), IsEmpty());
        EXPECT_EQ(fired(0, 1, "US").size(), check == 41 ? 1u : 0u) << check;
    }
}

TEST(DayRevenue, WhateverHasTheWrongShapeCountsZero) {
    for (const char* json : {"", "nonsense", "7", R"({"fmt1":1})", R"([1,null,[2],{"fmt1":"3"}])"}) {
        EXPECT_EQ(parseDayRevenue(json), Revenue{}) << json;
    }
    // Each field is summed over the days, 1 + 2 = 3 for the first, and the stray 7 is passed over.
    EXPECT_THAT(parseDayRevenue(R"([{"fmt1":1,"fmt3":0.5},7,{"fmt1":2,"fmt2":4}])"), ElementsAre(3, 4, 0.5));
}

TEST(PropertyJson, EscapesTextsKeepsOrderAndStopsAtTheShorterList) {
    // "c" has no value and is left out; é stays as it is, while quotes and the line break are
    // escaped.
    EXPECT_EQ(GetJson({"b", "a", "c"}, {"say \"é\"\n", "1"}), R"({"b":"say \"é\"\n","a":"1"})");
    EXPECT_EQ(GetJson({}, {"x"}), "{}");
    EXPECT_EQ(getJsonObject({"value", "n", "currency"}, {0.05, 2.0, "USD"}),
              R"({"value":0.05,"n":2.0,"currency":"USD"})");
}

TEST(Funnel, AnAdStepReplacesAnotherOnlyTheFirstTime) {
    using enum FunnelStep;
    // Each pair is the step reached and the step then held. One funnel runs through them all: the
    // video replaces the interstitial once, and the next interstitial no longer replaces the
    // video.
    const std::pair<FunnelStep, FunnelStep> steps[] = {
        {GameChosen, GameChosen},     {FirstEvent, FirstEvent},          {InterstitialDue, InterstitialDue},
        {VideoWatched, VideoWatched}, {InterstitialDue, VideoWatched},   {BackHome, BackHome},
        {FirstEvent, BackHome},       {InterstitialDue, InterstitialDue}};
    Funnel funnel;
    for (const auto& [reached, kept] : steps) {
        funnel.reach(reached);
        EXPECT_EQ(funnel.step(), kept);
    }
}

}  // namespace
