#include <gmock/gmock.h>

#include "games/folding/rules/Puzzle.h"

namespace folding {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The 2x2 lesson: one region, a piece on the top left cell.
Level lesson() {
    auto level = Level::parse({"2^2", "1^1^1^1", "2"});
    EXPECT_TRUE(level) << level.error();
    return *level;
}

/// A floor of three cells: a piece on the left that folds right, and a piece of one cell on the right.
Level twoPieces() {
    auto level = Level::parse({"3^2", "1^1^2^0^0^0", "0|2"});
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(Folding, TheLessonIsWonByRightThenDown) {
    Puzzle puzzle(lesson());
    EXPECT_FALSE(puzzle.canFold(0, Fold::Up));
    EXPECT_FALSE(puzzle.canFold(0, Fold::Left));
    const auto right = puzzle.fold(0, Fold::Right);
    ASSERT_TRUE(right);
    EXPECT_THAT(right->cells, ElementsAre(3));
    EXPECT_FALSE(puzzle.solved());
    const auto down = puzzle.fold(0, Fold::Down);
    ASSERT_TRUE(down);
    EXPECT_THAT(down->cells, ElementsAre(0, 1));
    EXPECT_TRUE(puzzle.solved());
    EXPECT_EQ(puzzle.pieces()[0], (Shape{0, 0, 2, 2, {true, true, true, true}}));
}

TEST(Folding, LeftAndDownMoveTheBoxAndMirrorTheWholeShape) {
    // An L of three cells in the top right of a 4x4 board, folded left and then down; the board is what it covers.
    auto level = Level::parse({"4^4", "1^1^1^1^1^0^0^1^1^0^0^1^1^1^1^1", "14^15^11"});
    ASSERT_TRUE(level) << level.error();
    Puzzle puzzle(*level);
    ASSERT_TRUE(puzzle.fold(0, Fold::Left));
    EXPECT_EQ(puzzle.pieces()[0].left, 0);
    EXPECT_EQ(puzzle.pieces()[0].width, 4);
    // The row of the L's foot is mirrored too: 8 and 9 stay free.
    EXPECT_FALSE(puzzle.covered(9));
    EXPECT_TRUE(puzzle.covered(12) && puzzle.covered(13) && puzzle.covered(8));
    const auto down = puzzle.fold(0, Fold::Down);
    ASSERT_TRUE(down);
    EXPECT_EQ(puzzle.pieces()[0].bottom, 0);
    EXPECT_THAT(down->cells, ElementsAre(4, 7, 0, 1, 2, 3));
    EXPECT_TRUE(puzzle.solved());
}

TEST(Folding, RefusesFoldsOffTheBoardOntoHolesOrCoveredCells) {
    Puzzle puzzle(twoPieces());
    EXPECT_FALSE(puzzle.canFold(0, Fold::Left)) << "off the board";
    EXPECT_FALSE(puzzle.canFold(0, Fold::Up)) << "onto cells that are no board";
    ASSERT_TRUE(puzzle.fold(0, Fold::Right));
    // The cells are taken as soon as the fold is, so the other piece cannot fold onto them meanwhile.
    EXPECT_FALSE(puzzle.canFold(0, Fold::Right));
    EXPECT_FALSE(puzzle.canFold(1, Fold::Left)) << "onto a covered cell";
    EXPECT_FALSE(puzzle.fold(1, Fold::Left));
    EXPECT_EQ(puzzle.ownerOf(1), 0);
    EXPECT_TRUE(puzzle.solved());
}

TEST(Folding, APieceOffTheListNeverFolds) {
    Puzzle puzzle(twoPieces());
    const int count = std::ssize(puzzle.pieces());
    for (const int piece : {-1, count, count + 1}) {
        for (const Fold fold : {Fold::Left, Fold::Right, Fold::Up, Fold::Down}) {
            EXPECT_FALSE(puzzle.canFold(piece, fold)) << piece;
            EXPECT_FALSE(puzzle.fold(piece, fold)) << piece;
        }
    }
    EXPECT_FALSE(puzzle.covered(1));
    EXPECT_TRUE(puzzle.canFold(count - 1, Fold::Left)) << "the last piece is on the list";
}

TEST(Folding, CountsCoversByOneReachableShapeOfEachPiece) {
    EXPECT_EQ(countCovers(lesson()), 1);
    EXPECT_EQ(countCovers(twoPieces()), 2) << "the middle cell goes to either piece";
    // Two pieces in opposite corners of a square of four share it by rows or by columns.
    auto open = Level::parse({"2^2", "1^1^2^2", "0|3"});
    ASSERT_TRUE(open) << open.error();
    EXPECT_EQ(countCovers(*open), 2);
    // With the floor taken by a piece of two cells from the start, the other piece has one way left.
    auto closed = Level::parse({"2^2", "1^1^2^2", "0^1|3"});
    ASSERT_TRUE(closed) << closed.error();
    EXPECT_EQ(countCovers(*closed), 1);
}

TEST(Folding, AnswersWithTheFoldsOfEachPiece) {
    const auto folds = answerFolds(lesson());
    ASSERT_TRUE(folds);
    EXPECT_EQ(folds->size(), 2u);
    Puzzle puzzle(lesson());
    for (const auto& [piece, fold] : *folds) ASSERT_TRUE(puzzle.fold(piece, fold));
    EXPECT_TRUE(puzzle.solved());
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
    EXPECT_THAT(level.error(), HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Folding, BadRows,
    testing::Values(BadRow{"Oversize", {"11^2", "1", "0"}, "11x2 is not 2 to 10 a side"},
                    BadRow{"ShortCells", {"2^2", "1^1^1", "0"}, "3 cells for a board of 4"},
                    BadRow{"NotANumber", {"2^2", "1^1^x^1", "0"}, "cells"},
                    BadRow{"PieceOnAHole", {"2^2", "0^1^1^1", "0"}, "no board cell"},
                    BadRow{"PieceOffTheBoard", {"2^2", "1^1^1^1", "4"}, "off the board"},
                    BadRow{"RepeatedCell", {"2^2", "1^1^1^1", "0|0"}, "two pieces"},
                    BadRow{"NoPieces", {"2^2", "1^1^1^1", ""}, "no pieces"},
                    BadRow{"RegionWithoutPiece", {"2^2", "1^1^2^2", "0"}, "1 pieces for 2 regions"},
                    BadRow{"TooManyRegions",
                           {"7^2", "1^2^3^4^5^6^7^8^9^10^11^12^13^14", "0|1|2|3|4|5|6|7|8|9|10|11|12|13"},
                           "14 regions"},
                    BadRow{"OneRow", {"3^1", "1^1^1", "0"}, "3x1 is not 2 to 10 a side"},
                    BadRow{"CannotFoldIntoThree", {"3^2", "1^1^1^0^0^0", "0"}, "cannot fold"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace folding
