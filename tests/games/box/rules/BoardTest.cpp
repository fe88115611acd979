#include <gmock/gmock.h>

#include "Boards.h"

namespace box {
namespace {

using fixtures::drawing;
using fixtures::drawn;
using testing::ElementsAreArray;

struct MoveCase {
    const char* name;
    std::vector<std::string> before;
    int cell;
    Direction direction;
    std::vector<std::string> after;
    int clears;
};

class Moves : public testing::TestWithParam<MoveCase> {};

TEST_P(Moves, LeaveTheBoardAsDrawn) {
    const MoveCase& test = GetParam();
    Board board = drawn(test.before);
    const auto move = board.moveFor(test.cell, test.direction);
    ASSERT_TRUE(move);
    const Cascade cascade = board.play(*move);
    EXPECT_THAT(drawing(board), ElementsAreArray(test.after));
    EXPECT_EQ(cascade.clears, test.clears);
}

INSTANTIATE_TEST_SUITE_P(
    Box, Moves,
    testing::Values(
        // The example of a full grid: one swap up makes two rows of three that go in one pass.
        MoveCase{"TwoRowsInOnePass", {"212", "121"}, 1, Direction::Up, {"...", "..."}, 1},
        MoveCase{"SwapWithoutRunStays", {"12.", "21."}, 0, Direction::Right, {"12.", "12."}, 0},
        // Sliding off a column drops the box, and the boxes above its old cell fall too.
        MoveCase{"SlideFallsAndDropsAbove", {"2..", "1..", "3.."}, 3, Direction::Right, {"...", "2..", "31."}, 0},
        // A row and a column of one kind that meet clear whole, from the box where they meet.
        MoveCase{"CornerClearsBothArms", {".1..", ".1..", "1211"}, 0, Direction::Right, {"....", "....", "2..."}, 1},
        // The clear of a column lets the box above it fall into a row of its kind: a chain of two clears.
        MoveCase{"ChainAfterFall", {"3..", "21.", "122", "133"}, 6, Direction::Right, {"...", "...", ".2.", ".22"}, 2},
        MoveCase{"RunsOfTwoKindsInOnePass", {"2122", "1211"}, 1, Direction::Up, {"....", "...."}, 1}),
    [](const auto& info) { return info.param.name; });

TEST(Board, ClearsOneRunOfAKindInEachPassInListOrder) {
    // Two runs of kind 1 stand at once; the one whose box comes first in the list goes first.
    for (const auto& [order, first] : {std::pair{std::vector<int>{}, 0}, {std::vector<int>{4, 5, 6, 0, 1, 2}, 4}}) {
        Board board = drawn({"111.111"}, order);
        Cascade cascade;
        board.settle(cascade);
        EXPECT_TRUE(board.empty());
        ASSERT_EQ(cascade.clears, 2);
        ASSERT_EQ(cascade.phases[0].kind, Phase::Kind::Clear);
        EXPECT_EQ(cascade.phases[0].cleared.front().from, first);
    }
}

TEST(Board, LeavesALoneNeighbourOfARunToFall) {
    // Three in a row with a fourth above the middle: the row goes, the fourth falls and stays.
    Board board = drawn({".1.", "111"});
    Cascade cascade;
    board.settle(cascade);
    EXPECT_THAT(drawing(board), ElementsAreArray({"...", ".1."}));
    EXPECT_EQ(cascade.clears, 1);
}

TEST(Board, NeverMovesUpOrDownIntoAGap) {
    const Board board = drawn({"..", "1."});
    EXPECT_FALSE(board.moveFor(0, Direction::Up));
    EXPECT_FALSE(board.moveFor(0, Direction::Down));
    EXPECT_FALSE(board.moveFor(0, Direction::Left));
    EXPECT_EQ(board.moveFor(0, Direction::Right), (Move{0, 1, false}));
    EXPECT_FALSE(board.moveFor(1, Direction::Left)) << "a gap moves nothing";
}

TEST(Board, AMoveThatDoesNotFitMovesNothing) {
    Board board = drawn({"..", "12"});
    for (const Move& stale : {Move{2, 3, false}, Move{0, 1, false}, Move{0, 2, true}, Move{-1, 0, true}}) {
        EXPECT_TRUE(board.play(stale).phases.empty());
        EXPECT_THAT(drawing(board), ElementsAreArray({"..", "12"}));
    }
}

TEST(Board, ListsEachChangingMoveOnce) {
    const Board board = drawn({"2.", "12"});
    // The swaps 0-1 and 0-2 and the slide of the top box; the swap of the alike boxes 1 and 2 changes nothing.
    EXPECT_THAT(board.moves(), testing::UnorderedElementsAre(Move{0, 1, true}, Move{0, 2, true}, Move{2, 3, false}));
}

TEST(Board, SeesStrandedKinds) {
    EXPECT_TRUE(drawn({"11.", "222"}).stranded());
    EXPECT_FALSE(drawn({"111", "222"}).stranded());
}

}  // namespace
}  // namespace box
