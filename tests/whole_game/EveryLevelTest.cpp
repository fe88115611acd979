/*
 * Opens levels picked from the puzzle table, solves each through the game driver, and checks that
 * the result opens and the pass is recorded. Each test instance walks the whole table but plays
 * only the rows of its own package number.
 */
#include <numeric>

#include <fmt/core.h>

#include "core/state/UIGlobalData.h"
#include "frame/PuzzleTable.h"
#include "support/LongTests.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

/// The first, the last and one between; all of them when ZEPHYRNOOK_LONG_TESTS is set.
std::vector<int> levelsToPlay(const frame::PuzzleRow& row) {
    const int count = row.mode == kClassicMode ? kLevelsPerClassicPackage : kLevelsPerExtensionPackage;
    // The middle pick moves with the package: package 0 plays level count / 3, package 4 the one
    // four further on.
    if (!longTests()) return {0, count / 3 + row.package, count - 1};
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

/// By package number, so that the work spreads over the cores.
class EveryLevel : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonByTouchesAndRecorded) {
    ASSERT_TRUE(game().home());
    int won = 0;
    for (const auto& [key, row] : frame::puzzleTable().rows()) {
        if (row.package != GetParam()) continue;
        const int gameIndex = game_ui::globalData().getGameIndexByName(row.game);
        for (const int index : levelsToPlay(row)) {
            SCOPED_TRACE(fmt::format("level {} {} {} {}", row.game, row.mode, row.package, index));
            ASSERT_TRUE(game().level(row.game, row.mode, row.package, index) && game().solve());
            ASSERT_TRUE(resultOpens(game()));
            ASSERT_TRUE(game_ui::globalData().isGamePassedLevel(gameIndex, row.mode, row.package, index));
            ++won;
        }
    }
    // A package number without any row in the table fails here instead of passing with nothing
    // played.
    EXPECT_GT(won, 0);
    fmt::print("won {} levels\n", won);
}

INSTANTIATE_TEST_SUITE_P(Package, EveryLevel, testing::Range(0, kMaxPackagesPerMode));

}  // namespace
