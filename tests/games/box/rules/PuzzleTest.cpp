/*
 * Plays one small two-move level through Puzzle and checks move counting, the guided steps of
 * tutorial and hint, and the line that saves and restores a position. Moves go in two stages:
 * swipe turns a cell and a direction into a move or nothing, and play carries it out and counts
 * it. The last test runs the search on the same starting board.
 */
#include <gmock/gmock.h>

#include "games/box/rules/Puzzle.h"
#include "games/box/rules/Search.h"

namespace box {
namespace {

/// Rows from the floor 1 2 1 3 / 2 1 2 . / 3 3 . . : swapping cell 1 up clears the two lower rows, the top row
/// falls beside the 3 on the floor, and sliding that one left clears the rest.
Level twoMoves() {
    auto level = Level::parse({"4^3", "0^1^2^3^4^5^6^8^9", "1^2^1^3^2^1^2^3^3", "1^5|3^2"});
    EXPECT_TRUE(level) << level.error();
    return *level;
}

// Cells 8 and 9 both hold kind 3, so swapping them leaves the picture as it was, yet each swap
// counts as a move: two of them spend the limit of 2.
TEST(Puzzle, CountsMovesAndLosesOnceTheAllowanceIsSpent) {
    Puzzle puzzle(twoMoves());
    EXPECT_EQ(puzzle.limit(), 2);
    const auto wrong = puzzle.swipe(8, Direction::Right);
    ASSERT_TRUE(wrong);
    puzzle.play(*wrong);
    EXPECT_FALSE(puzzle.lost());
    puzzle.play(*puzzle.swipe(8, Direction::Right));
    EXPECT_TRUE(puzzle.lost());
    EXPECT_FALSE(puzzle.canTouch(0)) << "every touch is refused once the moves are spent";
}

// With 4 columns and 3 rows the cells run from 0 to 11, so -1, 12 and 16 are off the board. Cell
// 12 swiped left would land on cell 11, so the starting cell needs its own check.
TEST(Puzzle, TheAnswerShortOfItsLastSwapLeavesBoxesAndNoTouchReachesOffTheBoard) {
    Puzzle puzzle(twoMoves());
    puzzle.play(*puzzle.swipe(1, Direction::Up));
    EXPECT_FALSE(puzzle.solved()) << "one move short";
    const int cells = puzzle.level().cells();
    for (const int off : {-1, cells, cells + 4}) {
        EXPECT_FALSE(puzzle.canTouch(off)) << off;
        EXPECT_FALSE(puzzle.swipe(off, Direction::Left)) << off;
    }
    EXPECT_EQ(puzzle.movesUsed(), 1);
    puzzle.play(*puzzle.swipe(3, Direction::Left));
    EXPECT_TRUE(puzzle.solved());
}

// The first guided step joins cells 1 and 5, one above the other. Touching the right box is not
// enough, as the swipe must also lead to the other cell of the step.
TEST(Puzzle, TakesOnlyTheGuidedStepFromEitherOfItsBoxes) {
    Puzzle puzzle(twoMoves());
    puzzle.startTutorial();
    EXPECT_FALSE(puzzle.canTouch(0));
    EXPECT_TRUE(puzzle.canTouch(1));
    EXPECT_TRUE(puzzle.canTouch(5));
    EXPECT_FALSE(puzzle.swipe(1, Direction::Right));
    EXPECT_FALSE(puzzle.swipe(5, Direction::Up));
    EXPECT_TRUE(puzzle.swipe(5, Direction::Down)) << "the upper box swiped down is the same swap";
    puzzle.play(*puzzle.swipe(1, Direction::Up));
    EXPECT_EQ(puzzle.guideIndex(), 1);
    puzzle.play(*puzzle.swipe(3, Direction::Left));
    EXPECT_TRUE(puzzle.solved());
    EXPECT_FALSE(puzzle.guideStep());
}

// Neither wrong swap makes a run, so the two moves are spent with all the boxes still there. A
// lost puzzle still accepts its hint, which resets the move count as well.
TEST(Puzzle, HintPutsTheBoxesBackAndGuidesFromTheFirstStep) {
    Puzzle puzzle(twoMoves());
    puzzle.play(*puzzle.swipe(8, Direction::Right));
    puzzle.play(*puzzle.swipe(0, Direction::Right));
    ASSERT_TRUE(puzzle.lost());
    ASSERT_TRUE(puzzle.startHint());
    EXPECT_EQ(puzzle.movesUsed(), 0);
    EXPECT_EQ(puzzle.board().boxes(), puzzle.level().boxes);
    EXPECT_EQ(puzzle.guideStep(), (Step{1, 5}));
    EXPECT_FALSE(puzzle.startHint()) << "one hint a level";
}

// The part after "|" is the index of the guided step to take next, here 1 after one step was
// played. Restoring it brings back the hinted state too.
TEST(Puzzle, ResumesAGuidedHintWhereItWas) {
    Puzzle puzzle(twoMoves());
    puzzle.startHint();
    puzzle.play(*puzzle.swipe(1, Direction::Up));
    const std::string line = puzzle.resume();
    EXPECT_THAT(line, testing::EndsWith("|1"));

    Puzzle again(twoMoves());
    ASSERT_TRUE(again.restore(line));
    EXPECT_TRUE(again.hinted());
    EXPECT_EQ(again.guideStep(), (Step{3, 2}));
    again.play(*again.swipe(3, Direction::Left));
    EXPECT_TRUE(again.solved());
}

TEST(Puzzle, ResumesAPlainPositionWhole) {
    Puzzle puzzle(twoMoves());
    puzzle.play(*puzzle.swipe(1, Direction::Up));
    Puzzle again(twoMoves());
    ASSERT_TRUE(again.restore(puzzle.resume()));
    EXPECT_EQ(again.movesUsed(), 1);
    EXPECT_EQ(again.board().picture(), puzzle.board().picture());
    // The leading 1 is the moves used, then come three numbers a box, the second its cell and the
    // third its kind: kind 3 on cells 3, 0 and 1. The boxes keep their list order, which decides
    // which run of a kind clears first.
    EXPECT_EQ(again.resume(), "1^0^3^3^0^0^3^0^1^3");
}

class DamagedLines : public testing::TestWithParam<const char*> {};

TEST_P(DamagedLines, AreRefusedAndChangeNothing) {
    Puzzle puzzle(twoMoves());
    const std::string before = puzzle.resume();
    EXPECT_FALSE(puzzle.restore(GetParam()));
    EXPECT_EQ(puzzle.resume(), before);
}

// Among the refusals are 3 moves against a limit of 2, two boxes on cell 3, a box floating on cell
// 9 and a standing run on cells 0 to 2. The last line claims no moves and guided step 0, but its
// boxes are not the starting ones.
INSTANTIATE_TEST_SUITE_P(Box, DamagedLines,
                         testing::Values("", "1", "1^0^1", "3^0^3^3^0^0^3^0^1^3", "-1^0^3^3^0^0^3^0^1^3",
                                         "1^0^3^3^0^3^3^0^1^3", "1^0^3^6^0^0^3^0^1^3", "1^0^9^3^0^0^3^0^1^3",
                                         "1^1^3^3^0^0^3^0^1^3", "1^0^0^1^0^1^1^0^2^1", "1^0^3^3^0^0^3^0^1^3|0",
                                         "1^0^3^3^0^0^3^0^1^3|1|1", "1^0^3^3^0^0^3^0^1^3|x", "0^0^3^3^0^0^3^0^1^3|0"));

TEST(Search, FindsTheShortestClearing) {
    const Puzzle puzzle(twoMoves());
    // The bound of 3 leaves room for a longer answer, so a size of 2 shows that the shortest is
    // returned.
    const auto clearing = findClearing(puzzle.board(), 3);
    ASSERT_TRUE(clearing);
    EXPECT_EQ(clearing->size(), 2u);
    EXPECT_FALSE(findClearing(puzzle.board(), 1));
    EXPECT_GE(countClearings(puzzle.board(), 2, 100'000).ways, 1);
}

}  // namespace
}  // namespace box
