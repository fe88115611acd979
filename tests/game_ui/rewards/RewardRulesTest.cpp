/*
 * Runs the reward rules on their own, without starting the game: the draw of three prize
 * candidates, the box that fills every ten levels, and the parsing of the stored last level.
 * Inputs and expected results stand in lists, so a new case is a new row.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "base/Random.h"
#include "game_ui/rewards/rules/BoxProgress.h"
#include "game_ui/rewards/rules/DailyRewards.h"
#include "game_ui/rewards/rules/LastLevel.h"

namespace {

using namespace game_ui::rewards;

TEST(RewardRules, ThePrizeIsOneOfThreeDifferentCandidates) {
    const struct {
        DailyKind kind;
        int step;
        std::set<int> shown;
        std::set<int> won;
    } cases[] = {
        {DailyKind::DailyGift, 7, {kHintDiscount, 15, 20, 25, 30, 40}, {kHintDiscount}},
        {DailyKind::DailyGift, 8, {15, 20, 25, 30, 40}, {15, 20, 25, 40}},
        {DailyKind::FreeGift, 7, {10, 15, 20, 25, 30}, {10, 15, 20, 25, 30}},
    };
    Random random(1);
    for (const auto& row : cases) {
        std::set<int> shown;
        std::set<int> won;
        // The collected sets are compared for equality, so 500 rounds must bring up every listed
        // value and no other. At step 7 of the daily gift five coin amounts are shown beside the
        // discount, yet only the discount is won.
        for (int i = 0; i < 500; ++i) {
            const Candidates candidates = drawCandidates(row.kind, row.step, random);
            const int prize = drawPrize(row.kind, row.step, candidates, random);
            ASSERT_EQ(std::set(candidates.begin(), candidates.end()).size(), 3u);
            ASSERT_THAT(candidates, testing::Contains(prize));
            shown.insert(candidates.begin(), candidates.end());
            won.insert(prize);
        }
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(won, row.won);
    }
}

TEST(RewardRules, EveryTenLevelsFillABox) {
    const struct {
        int stored, goal;
        float percent;
        int coins, leftOver;
    } cases[] = {{-13, 10, 0, 0, 0},
                 {7, 10, 70, 0, 7},
                 {10, 10, 100, 25, 0},
                 {23, 20, 100, 50, 3},
                 {INT_MAX, INT_MAX - 7, 100, INT_MAX, 7}};
    // A stored 23 has passed the goal of 20: two boxes pay 2 * 25 = 50 and 3 steps remain. A
    // negative count is taken as zero, and the coins for INT_MAX steps stop at INT_MAX.
    for (const auto& row : cases) {
        const BoxProgress progress(row.stored);
        EXPECT_EQ(std::tuple(progress.goal(), progress.percent(), progress.coins(), progress.leftOver()),
                  std::tuple(row.goal, row.percent, row.coins, row.leftOver));
    }
}

TEST(RewardRules, TheLastLevelIsExactlyThreeNumbers) {
    const auto last = LastLevel::parse("1#2#17");
    ASSERT_TRUE(last);
    EXPECT_EQ(std::tuple(last->mode, last->package, last->level), std::tuple(1, 2, 17));
    // Missing, empty, extra, negative, non-numeric and too large parts are refused, not read as 0.
    for (const char* bad : {"", "NULL", "1#2", "1#2#", "1##2", "1#2#3#4", "a#0#0", "0#0#-1", "0#0#99999999999"}) {
        EXPECT_FALSE(LastLevel::parse(bad)) << bad;
    }
}

}  // namespace
