/*
 * Tests how a setting is chosen between a local row, the remote service and fixed rules, and which
 * answers are kept for the rest of the run.
 */
#include <gtest/gtest.h>

#include "platform/rules/RemoteValues.h"

using namespace platform;
using namespace platform::remote;

namespace {

struct RemoteValuesTest : testing::Test {
    std::map<std::string, RemoteValues::LocalRow> rows;
    std::map<std::string, std::int64_t> service;
    // Both sources read the fixture's maps at each question, so a test can change them midway. A
    // key the service lacks gives 0.
    RemoteValues values{
        [this](const std::string& key) { return rows.contains(key) ? std::optional(rows[key]) : std::nullopt; },
        [this](const std::string& key) { return service[key]; }};
};

TEST_F(RemoteValuesTest, ALocalRowWinsUnlessItLetsTheRemoteValueThrough) {
    service = {{kVideoFix, 5}, {kSaleOpen, 6}, {kCoinsTest, 7}, {kSortGame, 8}};
    // The service holds 8, but without a row this kind of test answers 0.
    EXPECT_EQ(values.secondAbTest(kSortGame), 0);
    // The flag lets the remote value through: only the second row has it, so 6 is answered there
    // and the row's number elsewhere.
    rows = {{kVideoFix, {false, 1}}, {kSaleOpen, {true, 1}}, {kCoinsTest, {false, 2}}, {kSortGame, {false, 3}}};
    EXPECT_EQ(values.config(kVideoFix), 1);
    EXPECT_EQ(values.config(kSaleOpen), 6);
    EXPECT_EQ(values.abTest(kCoinsTest), 2);
    EXPECT_EQ(values.secondAbTest(kSortGame), 3);
}

TEST_F(RemoteValuesTest, AnyRowForMissionsOrPromotionAnswersByRule) {
    rows = {{kMission, {false, 9}}, {kLocalPushAd, {true, 1}}};
    // The 9 in the row does not matter, only that there is a row; a version-back value of 2 then
    // turns missions off.
    EXPECT_EQ(values.config(kMission), 1);
    EXPECT_EQ(values.config(kLocalPushAd), 2);
    rows[kVersionBack] = {false, 2};
    EXPECT_EQ(values.config(kMission), 0);
}

TEST_F(RemoteValuesTest, SomeValuesAreKeptForTheRunOnceTheyAreKnown) {
    // -1 is not kept, so 0 replaces it; 0 is kept, so the later 1 is ignored. The cloud setting
    // follows each answer.
    for (const auto& [answer, kept] : {std::pair{-1, -1}, {0, 0}, {1, 0}}) {
        service = {{kPlacement, answer}, {kUseTga, answer}, {kCloudOpen, answer}};
        EXPECT_EQ(values.config(kPlacement), kept);
        EXPECT_EQ(values.abTest(kUseTga), kept);
        EXPECT_EQ(values.config(kCloudOpen), answer);
    }
}

TEST_F(RemoteValuesTest, ADailyCapBelowOneMeansNoCap) {
    for (const auto& [answer, cap] : {std::pair{-5, 10000}, {0, 10000}, {3, 3}}) {
        service[kAdsCount] = answer;
        EXPECT_EQ(values.config(kAdsCount), cap);
    }
}

}  // namespace
