/*
 * Feeds table rows to Level::parse and checks what comes back: one good row becomes a level with
 * its size, boxes and solution, and the bad rows come back as errors. A row is four strings:
 * columns^rows, the cells of the boxes, their kinds in the same order, and the solution's steps.
 * Cells are numbered from the floor up, so cell 4 of a 3 by 2 board is the middle of the upper
 * row.
 */
#include <gmock/gmock.h>

#include "games/box/rules/Level.h"

namespace box {
namespace {

TEST(Level, ReadsAFullGridThatOneSwapClears) {
    // The floor reads 1 2 1 and the row above 2 1 2; swapping cells 1 and 4 gives 1 1 1 under 2 2
    // 2.
    const auto level = Level::parse({"3^2", "0^1^2^3^4^5", "1^2^1^2^1^2", "1^4"});
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->columns, 3);
    EXPECT_EQ(level->rows, 2);
    EXPECT_EQ(level->limit(), 1);
    EXPECT_EQ(level->boxes[4], (Box{4, 1}));
    EXPECT_EQ(level->solution.front(), (Step{1, 4}));
}

struct BadRow {
    const char* name;
    LevelRow row;
    const char* reason;
};

class BadRows : public testing::TestWithParam<BadRow> {};

TEST_P(BadRows, AreRefusedWithTheirReason) {
    const auto level = Level::parse(GetParam().row);
    ASSERT_FALSE(level);
    EXPECT_THAT(level.error(), testing::HasSubstr(GetParam().reason));
}

// Step 2^3 shows why neighbours need more than consecutive numbers: on three columns, cell 2 ends
// the floor row and cell 3 starts the next.
INSTANTIATE_TEST_SUITE_P(
    Box, BadRows,
    testing::Values(BadRow{"NoSize", {"", "0", "1", "0^1"}, "is not columns^rows"},
                    BadRow{"Oversize", {"11^2", "0", "1", "0^1"}, "11x2 is not 2 to 10 a side"},
                    BadRow{"NotANumber", {"3^2", "0^x", "1^1", "0^1"}, "boxes"},
                    BadRow{"OffTheBoard", {"3^2", "0^6", "1^1", "0^1"}, "off the board"},
                    BadRow{"Repeated", {"3^2", "0^0", "1^1", "0^1"}, "two boxes"},
                    BadRow{"KindOutOfRange", {"3^2", "0^1^2", "1^6^1", "0^1"}, "kind 6"},
                    BadRow{"FewerKinds", {"3^2", "0^1^2", "1^1", "0^1"}, "2 kinds for 3 boxes"},
                    BadRow{"NoBoxes", {"3^2", "", "", "0^1"}, "no boxes"},
                    BadRow{"StepNotBetweenNeighbours", {"3^2", "0^1^2^3^4^5", "1^2^1^2^1^2", "2^3"}, "neighbours"},
                    BadRow{"StepOfThreeCells", {"3^2", "0^1^2^3^4^5", "1^2^1^2^1^2", "1^4^5"}, "two cells"},
                    BadRow{"NoSolution", {"3^2", "0^1^2^3^4^5", "1^2^1^2^1^2", ""}, "no solution"},
                    BadRow{"AnswerLeavesBoxes", {"3^2", "0^1^2^3^4^5", "1^2^1^2^1^2", "0^1"}, "leaves 6"},
                    BadRow{"AnswerClearsEarly", {"3^2", "0^1^2^3^4^5", "1^2^1^2^1^2", "1^4|0^1"}, "clear after 1"},
                    BadRow{"StepOnAGap", {"3^2", "0^1^2", "1^1^2", "4^5"}, "moves nothing"},
                    BadRow{"AFloatingBox", {"3^3", "0^1^2^6^4^5", "1^2^1^2^1^2", "1^4"}, "not at rest"},
                    BadRow{"AStandingRun", {"3^2", "0^1^2", "1^1^1", "0^1"}, "not at rest"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace box
