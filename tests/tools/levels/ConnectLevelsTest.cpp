/*
 * Checks that two independent ways of judging uniqueness agree, and that turned or mirrored levels
 * share an identity.
 */
#include <gmock/gmock.h>

#include "levels/connect/Deduction.h"
#include "levels/connect/Shape.h"
#include "levels/connect/Uniqueness.h"

namespace levels {
namespace {

using enum flow::BoardKind;

TEST(ConnectLevels, BothSolversFindASecondSolution) {
    // Cells count row by row from 0. The single line from 0 to 8 can also run down the columns,
    // 0^3^6^7^4^1^2^5^8; the three straight columns allow nothing else.
    const std::pair<flow::LevelRow, bool> cases[] = {
        {{Square, "3", "0^8", "0^1^2^5^4^3^6^7^8"}, true},
        {{Square, "3", "0^6|1^7|2^8", "0^3^6|1^4^7|2^5^8"}, false},
    };
    for (const auto& [row, ambiguous] : cases) {
        const flow::Level level = *flow::Level::parse(row);
        EXPECT_EQ(hasOtherSolution(level), ambiguous) << row.dots;
        // `countBranches` gives no value when the solution is not unique.
        EXPECT_EQ(!countBranches(level), ambiguous) << row.dots;
    }
}

TEST(ConnectLevels, ATurnedCubeAndAMirroredHexagonAreCopies) {
    const auto identity = [](const flow::LevelRow& row) { return identityOf(*flow::Level::parse(row)); };
    const std::string cube = identity({Cube, "2", "2^3|0^7|10^11", "2^8^9^6^3|0^1^4^5^7|10^11"});
    EXPECT_EQ(cube, identity({Cube, "2", "4^6|5^8|0^2", "4^1^3^9^6|5^7^11^10^8|0^2"}));
    EXPECT_NE(cube, identity({Cube, "2", "2^3|0^11|10^8", "2^3|0^1^4^5^7^6^9^11|10^8"}));
    EXPECT_EQ(identity({Hexagon, "3^2", "0^3|1^5", "0^3|1^2^5"}), identity({Hexagon, "3^2", "2^5|1^3", "2^5|1^0^3"}));
}

}  // namespace
}  // namespace levels
