/*
 * Checks how level rows are parsed and refused, and how a Puzzle built on a parsed Level answers
 * moves. Places are offsets from a piece's cells in the answer, with {0, 1} one row up, and they
 * are counted from there even after the piece has moved. Drops, lifts, hints and rollbacks change
 * one shared stack of placed pieces, so the order of calls within a test matters. The boards come
 * from the shared rows, where piece ids are one less than the numbers written.
 */
#include <gmock/gmock.h>

#include "games/blocks/rules/Boards.h"
#include "games/blocks/rules/Puzzle.h"

namespace blocks {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum BoardKind;

TEST(BlocksLevel, ABadRowIsRefusedWithItsReason) {
    // The 70000 row would have 4,900,000,000 cells, more than 32 bits hold, and its reason names
    // the sides although its cell count is wrong too: the sides are checked first. The numbers 17
    // and 10 show that the highest piece number depends on the kind of board.
    const std::pair<LevelRow, const char*> cases[] = {
        {{Square, "2", "1^1", "1"}, "is not columns^rows"},
        {{Square, "2^0", "", "1"}, "2x0 is not 1 to 32 a side"},
        {{Square, "70000^70000", "1", "1"}, "70000x70000 is not 1 to 32 a side"},
        {{Square, "2^1", "1^1^1", "1"}, "3 cells for a grid of 2"},
        {{Square, "2^1", "1^x", "1"}, "not a number"},
        {{Square, "2^1", "0^0", ""}, "empty"},
        {{Square, "2^1", "1^17", "1^17"}, "17 is out of range"},
        {{Square, "2^1", "1^-1", "1"}, "-1 is out of range"},
        {{Hexagon, "2^1", "1^10", "1^10"}, "10 is out of range"},
        {{Square, "2^1", "1^3", "1^3"}, "no piece 2"},
        {{Square, "2^2", "1^2^2^1", "1^2"}, "piece 1 is split"},
        {{Hexagon, "2^2", "0^1^1^0", "1"}, "piece 1 is split"},
        {{Square, "2^1", "1^2", "1^1"}, "not each piece once"},
        {{Square, "2^1", "1^2", "1^2^3"}, "not each piece once"},
        {{TwoLayer, "2^1", "1^1", "1^2", "2^0"}, "different outlines"},
        {{TwoLayer, "2^1", "1^1", "1", "1^1"}, "in both layers"},
    };
    for (const auto& [row, reason] : cases) EXPECT_THAT(Level::parse(row).error(), HasSubstr(reason));
    // The same two by two with its cells on the other diagonal is refused above as split, so which
    // diagonal links depends on the column.
    EXPECT_TRUE(Level::parse({Hexagon, "2^2", "1^0^0^1", "1"})) << "an even column reaches the next row";
    EXPECT_TRUE(Level::parse({Triangle, "1^2", "1^1", "1"})) << "an apex links";
}

TEST(BlocksLevel, APieceOfTheSecondLayerIsAnchoredAtItsFirstCell) {
    const Level level = *Level::parse({TwoLayer, "2^2", "0^1^1^1", "1^2", "0^2^2^2"});
    // Both pieces have the same three cells, (1, 0), (0, 1) and (1, 1). The first layer anchors at
    // the leftmost column, the second at the first cell in reading order from the bottom row.
    EXPECT_EQ(level.pieces[0].anchor, (Cell{0, 1}));
    EXPECT_EQ(level.pieces[1].anchor, (Cell{1, 0}));
}

TEST(BlocksLevel, ReachCountsTheStepsOfAWalkAndNotTheExtent) {
    const Cells sixTriangles{{1, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 2}};
    // The three numbers are columns, up and down. The second piece is two columns wide but counts
    // 3: one for the start and one for each sideways step, to (1, 0) and to (1, 2). In the third,
    // two cells hang from the ends of a row, and each takes its own step down, so down is 2 though
    // they lie only one row below.
    const std::tuple<Lattice, Cells, Cell, std::array<int, 3>> cases[] = {
        {Lattice::Square, {{0, 0}, {1, 0}, {0, 1}}, {0, 0}, {2, 1, 0}},
        {Lattice::Square, {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}}, {0, 0}, {3, 2, 0}},
        {Lattice::Square, {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, {1, 1}, {3, 0, 2}},
        {Lattice::Hexagon, {{0, 1}, {0, 3}, {0, 5}}, {0, 1}, {1, 1, 0}},
        {Lattice::Hexagon, {{0, 1}, {1, 0}, {2, 1}}, {0, 1}, {3, 0, 1}},
        {Lattice::Triangle, {{1, 0}, {1, 1}}, {1, 1}, {1, 0, 1}},
        {Lattice::Triangle, sixTriangles, {1, 1}, {2, 1, 0}},
    };
    for (const auto& [lattice, piece, from, expected] : cases) {
        const auto [columns, up, down] = reachOf(lattice, piece, from);
        EXPECT_EQ((std::array{columns, up, down}), expected);
    }
}

TEST(BlocksPuzzle, AnyFullCoverWins) {
    const Level level = *Level::parse(kSquares);
    Puzzle puzzle(level);
    // The bar moves from the bottom row to the top one, so the answer no longer fits and the
    // squares must go beneath it.
    EXPECT_TRUE(puzzle.drop(2, {0, 2}));
    // A preview lists just the cells still free: the bar holds the upper half of this square,
    // which is also why the drop fails.
    EXPECT_THAT(puzzle.preview(0, kInAnswer), ElementsAre(Cell{0, 1}, Cell{1, 1}));
    EXPECT_FALSE(puzzle.drop(0, kInAnswer));
    // Three columns to the right, the square would stand in columns 3 and 4 of a board whose last
    // column is 3.
    EXPECT_FALSE(puzzle.drop(0, {3, -1}));
    EXPECT_TRUE(puzzle.drop(0, {2, -1}));
    EXPECT_FALSE(puzzle.solved());
    EXPECT_TRUE(puzzle.drop(1, {-2, -1}));
    EXPECT_TRUE(puzzle.solved());
}

TEST(BlocksPuzzle, APieceOffTheListTakesNoMove) {
    const Level level = *Level::parse(kSquares);
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.drop(2, {0, 2}));
    const int count = level.pieceCount();
    // One id below the list, the first one past it and one further, which catches a bound that is
    // off by one.
    for (const PieceId piece : {-1, count, count + 1}) {
        EXPECT_FALSE(puzzle.lift(piece)) << piece;
        EXPECT_FALSE(puzzle.drop(piece, {0, 0})) << piece;
        puzzle.returnToTray(piece);
        puzzle.layHint(piece);
    }
    EXPECT_TRUE(puzzle.hints().empty());
    EXPECT_TRUE(puzzle.drop(0, {2, -1})) << "the board is as it was";
    EXPECT_TRUE(puzzle.drop(1, {-2, -1}));
    EXPECT_TRUE(puzzle.solved());
}

TEST(BlocksPuzzle, ATriangleFitsOnlyOnOneThatPointsTheSameWay) {
    const Level level = *Level::parse(kTriangles);
    Puzzle puzzle(level);
    // Neighbouring triangles point opposite ways, so one row up nothing matches and even the
    // preview is empty. Two rows up they agree again.
    EXPECT_THAT(puzzle.preview(0, {0, 1}), testing::IsEmpty());
    EXPECT_FALSE(puzzle.drop(0, {0, 1}));
    EXPECT_TRUE(puzzle.drop(0, {0, 2}));
}

TEST(BlocksPuzzle, AHintPassesOverPlacedPiecesClearsItsWayAndStays) {
    const Level level = *Level::parse(kSquares);
    Puzzle puzzle(level);
    puzzle.drop(0, kInAnswer);
    puzzle.drop(1, {0, -1});
    // Piece 1 is on the board but one row below its answer, so it still needs a hint, while piece
    // 0 is already right.
    ASSERT_EQ(puzzle.nextHint(), 1);
    puzzle.layHint(2);
    // The bar's row was partly under piece 1, which went back to the tray. Piece 0 was not in the
    // way and keeps its place.
    EXPECT_THAT(puzzle.stack(), ElementsAre(0, 2));
    EXPECT_FALSE(puzzle.lift(2));
    puzzle.layHint(1);
    EXPECT_EQ(puzzle.nextHint(), std::nullopt);
}

TEST(BlocksPuzzle, RollingBackSkipsIdleMovesAndStopsAtAHint) {
    const Level level = *Level::parse(kSquares);
    Puzzle puzzle(level);
    // The third move lifts the piece and puts it back where it was. One rollback must pass over
    // that and undo the second move, leaving {1, 0}.
    for (const Cell offset : {Cell{1, 0}, Cell{2, -1}, Cell{2, -1}})
        ASSERT_TRUE(puzzle.lift(0) && puzzle.drop(0, offset));
    EXPECT_TRUE(puzzle.runRollBack());
    EXPECT_EQ(puzzle.placeOf(0), (Cell{1, 0}));
    puzzle.layHint(2);
    // The move to {1, 0} was made before the hint and can no longer be undone.
    EXPECT_FALSE(puzzle.runRollBack());
}

TEST(BlocksPuzzle, TwoLayersTakeNoThirdPieceAndAHintClearsBoth) {
    const Level level = *Level::parse(kLayers);
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.lift(0) && puzzle.drop(0, kInAnswer) && puzzle.drop(1, kInAnswer));
    // One layer is fully covered, but the other is still empty.
    EXPECT_FALSE(puzzle.solved());
    ASSERT_TRUE(puzzle.drop(2, kInAnswer));
    // The shift puts piece 3 on the left column, where each cell already holds two pieces.
    EXPECT_FALSE(puzzle.drop(3, {-1, 0}));
    EXPECT_FALSE(puzzle.runRollBack());

    puzzle.layHint(3);
    // Pieces 0 and 1 each share a cell with piece 3 and leave; piece 2 lies in the other column
    // and stays.
    EXPECT_THAT(puzzle.stack(), ElementsAre(2, 3));
    puzzle.layHint(0);
    EXPECT_THAT(puzzle.stack(), ElementsAre(3, 0)) << "a hinted piece stays";
}

}  // namespace
}  // namespace blocks
