#include <gmock/gmock.h>

#include "games/bridge/rules/Puzzle.h"
#include "levels/bridge/BridgeFamily.h"
#include "levels/bridge/Drafts.h"
#include "levels/bridge/Solver.h"
#include "levels/shared/Generate.h"
#include "levels/shared/TableFile.h"

namespace levels::bridging {
namespace {

using testing::HasSubstr;

bridge::Level levelOf(const Row& row) {
    auto level = bridging::levelOf(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(BridgeLevels, TheSeedsGiveTheShippedTables) {
    for (const Table& table : bridgeFamily().tables) {
        EXPECT_TRUE(*generate(table, 2) == *readTable(table, ZN_LEVELS_FOLDER)) << table.file;
    }
}

TEST(BridgeLevels, TheSearchCountsSolutionsUpToTwo) {
    const std::pair<Row, int> cases[] = {
        // Four 3s in a square: a double and a single at each corner, in either of two turns.
        {{"5", "0^3|2^3|20^3|22^3", "0^2|2^22|22^20|20^0", "2^1^2^1"}, 2},
        // Four 2s in a square: a ring of singles, as two doubles would leave two pairs apart.
        {{"5", "0^2|2^2|20^2|22^2", "0^2|2^22|22^20|20^0", "1^1^1^1"}, 1},
        // The top right island needs 1 from its only neighbour, which settles the rest.
        {{"5", "0^1|2^3|22^2", "0^2|2^22", "1^2"}, 1},
        // Two 1s on their own can join only each other, and two 2s only by a double.
        {{"5", "0^1|4^1", "0^4", "1"}, 1},
        {{"5", "0^2|4^2", "0^4", "2"}, 1},
    };
    for (const auto& [row, solutions] : cases) {
        EXPECT_EQ(countSolutions(levelOf(row)).solutions, solutions) << row[1];
    }
}

TEST(BridgeLevels, ThePinnedLessonsHaveTheirShapes) {
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        Random random(seed);
        const auto first = firstLessonOf(5)(random);
        ASSERT_TRUE(first);
        const bridge::Level one = levelOf(*first);
        EXPECT_TRUE(bridge::lessonOf(0, one));
        if (const auto second = secondLessonOf(5)(random)) {
            const bridge::Level two = levelOf(*second);
            EXPECT_EQ(two.islands[1].column, two.islands[0].column + 2);
            EXPECT_TRUE(bridge::lessonOf(2, two));
            const Status proven = prove(two, 2);
            EXPECT_TRUE(proven) << proven.error();
        }
    }
}

TEST(BridgeLevels, TheProofNamesALevelWithTwoSolutions) {
    const bridge::Level level = levelOf({"5", "0^3|2^3|20^3|22^3", "0^2|2^22|22^20|20^0", "2^1^2^1"});
    const Status proven = prove(level, std::nullopt);
    ASSERT_FALSE(proven);
    EXPECT_THAT(proven.error(), HasSubstr("several"));
}

}  // namespace
}  // namespace levels::bridging
