/*
 * Checks the rules of the lattice boards without a screen: how rows of level text are parsed or
 * refused, when two triangles overlap, and how a puzzle answers drops, hints and saved positions.
 * Most tests parse the small level of levelOf and hand it to a Puzzle, which knows of each piece
 * whether it is in the tray, placed, hinted or fixed. A slot is the column and row of a piece's
 * lower left corner. What solves a board is that it is covered, whichever of two alike pieces lies
 * where.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "games/tangram/rules/Picture.h"

namespace tangram {
namespace {

// A board of 2: lattice points 0 to 8, row by row from the bottom.
//   6 7 8
//   3 4 5
//   0 1 2
// Piece 0: the bottom row (cells (0,0) and (1,0), each cut by its rising diagonal).
// Piece 1: the top left cell. Piece 2: the top right cell.
constexpr const char* kTriangles = "0^1^4|0^4^3|1^2^5|1^5^4|3^4^7|3^7^6|4^5^8|4^8^7";
// Indices into kTriangles, with a bar between pieces: 0 to 3 are the half cells of the bottom row.
constexpr const char* kPieces = "0^1^2^3|4^5|6^7";

Level levelOf(const char* tray = "2^0^1", const char* figures = "3^1^2", Board board = Board::Picture) {
    auto level = Level::parse(board, 2, kPieces, kTriangles, tray, figures);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(PictureLevel, ReadsPiecesWithTheirHomeAndSize) {
    const Level level = levelOf();
    ASSERT_EQ(level.pieces.size(), 3u);
    EXPECT_EQ(level.pieces[0].width, 2);
    EXPECT_EQ(level.pieces[0].height, 1);
    // Piece 2 is made of 4^5^8 and 4^8^7. With three points to a row, point 4 is column 1, row 1:
    // its home. The shape is kept relative to that, so 4, 5, 8 become (0,0), (1,0), (1,1).
    EXPECT_EQ(level.pieces[2].home, (Corner{1, 1}));
    EXPECT_EQ(level.pieces[2].shape[0], (Triangle{Corner{0, 0}, Corner{1, 0}, Corner{1, 1}}));
    EXPECT_THAT(level.tray, testing::ElementsAre(2, 0, 1));
}

TEST(PictureLevel, RefusesABadRowWithItsReason) {
    struct Case {
        int size;
        const char* pieces;
        const char* triangles;
        const char* tray;
        const char* figures;
        const char* reason;
    };
    // Where a row breaks more than one rule, its reason also fixes the order of the checks: the
    // row covering 7 of 8 half cells has a tray of two as well, yet the cover is what is reported.
    // In the overlap row triangle 0 is used twice and triangle 4 not at all, so the count still
    // comes to 8 and only comparing the pieces can refuse it.
    const Case cases[] = {
        {1, kPieces, kTriangles, "0^1^2", "1^2^3", "size"},
        {11, kPieces, kTriangles, "0^1^2", "1^2^3", "size"},
        {2, "0^1^x", kTriangles, "0^1^2", "1^2^3", "pieces"},
        {2, kPieces, "0^1^4|0^4^9", "0^1^2", "1^2^3", "off the lattice"},
        {2, kPieces, "0^1^2|0^4^3|1^2^5|1^5^4|3^4^7|3^7^6|4^5^8|4^8^7", "0^1^2", "1^2^3", "flat"},
        {2, "0^1^2^3||4^5|6^7", kTriangles, "0^1^2", "1^2^3", "piece 1 is empty"},
        {2, "0^1^2^3|4^5|6^9", kTriangles, "0^1^2", "1^2^3", "not there"},
        {2, "0^1^2|4^5|6^7", kTriangles, "0^1", "1^2^3", "cover 7 half cells of 8"},
        {2, "0^1^2^3|0^5|6^7", kTriangles, "0^1^2", "1^2^3", "overlap"},
        {2, kPieces, kTriangles, "0^1", "1^2^3", "holds 2 of 3"},
        {2, kPieces, kTriangles, "0^1^1", "1^2^3", "twice"},
        {2, kPieces, kTriangles, "0^1^3", "1^2^3", "cannot go there"},
        {2, kPieces, kTriangles, "0^1^2", "1^2", "no figure"},
        {2, "0|1|2|3|4|5|6|7", kTriangles, "0^1^2^3^4^5^6^7", "1^2^3^4^5^6^7^8", ""},
    };
    for (const Case& each : cases) {
        const auto level =
            Level::parse(Board::Picture, each.size, each.pieces, each.triangles, each.tray, each.figures);
        // A row without a reason is one that must parse.
        if (*each.reason == 0) {
            EXPECT_TRUE(level) << level.error();
        } else {
            ASSERT_FALSE(level) << each.pieces << " " << each.tray;
            EXPECT_THAT(level.error(), testing::HasSubstr(each.reason));
        }
    }
}

TEST(PictureLevel, RefusesMoreThanSixteenPieces) {
    // A board of 3 in 18 half cells, each its own piece.
    std::string triangles;
    std::string pieces;
    std::string tray;
    std::string figures;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int a = row * 4 + column;
            // A board of 3 has four points to a row, so the point above a is a + 4. The middle
            // cell has a = 5 and gives 5^6^10|5^10^9.
            triangles +=
                fmt::format("{}{}^{}^{}|{}^{}^{}", triangles.empty() ? "" : "|", a, a + 1, a + 5, a, a + 5, a + 4);
        }
    }
    // The pieces cover the board exactly and each has a figure and a tray place, so their number
    // is all that is left to refuse.
    for (int piece = 0; piece < 18; ++piece) {
        pieces += fmt::format("{}{}", piece ? "|" : "", piece);
        tray += fmt::format("{}{}", piece ? "^" : "", piece);
        figures += fmt::format("{}1", piece ? "^" : "");
    }
    const auto level = Level::parse(Board::Picture, 3, pieces, triangles, tray, figures);
    ASSERT_FALSE(level);
    EXPECT_THAT(level.error(), testing::HasSubstr("more than 16"));
}

TEST(RectangleLevel, PiecesWithoutAFigureOrFromAHundredStandFixedLast) {
    // Two figures for three pieces leave piece 2 without one. It becomes fixed, and the tray lists
    // just the two that move.
    const auto missing = Level::parse(Board::Rectangles, 2, kPieces, kTriangles, "1^0", "1^2");
    ASSERT_TRUE(missing) << missing.error();
    EXPECT_TRUE(missing->pieces[2].fixed);
    EXPECT_EQ(missing->movable(), 2);
    const auto marked = Level::parse(Board::Rectangles, 2, kPieces, kTriangles, "0", "1^100^100");
    ASSERT_TRUE(marked) << marked.error();
    EXPECT_EQ(marked->movable(), 1);
    // Fixed pieces have to come last, so a figure of 100 on piece 0 with movable ones behind it is
    // refused.
    const auto early = Level::parse(Board::Rectangles, 2, kPieces, kTriangles, "0^1", "100^1^2");
    ASSERT_FALSE(early);
    EXPECT_THAT(early.error(), testing::HasSubstr("after a fixed one"));
    const auto none = Level::parse(Board::Rectangles, 2, kPieces, kTriangles, "", "100^100^100");
    EXPECT_FALSE(none);
}

TEST(Overlap, TouchingIsNoOverlapButSharingAreaIs) {
    const Triangle base{Corner{0, 0}, Corner{2, 0}, Corner{0, 2}};
    struct Case {
        Triangle other;
        bool overlaps;
    };
    // The crossing case is the one that looking for corners inside would miss: none of the other's
    // corners is inside base, and base's (0,0) and (2,0) lie exactly on the other's edges.
    const Case cases[] = {
        {{Corner{2, 0}, Corner{2, 2}, Corner{0, 2}}, false},   // along the long edge, from the other side
        {{Corner{2, 0}, Corner{4, 0}, Corner{2, 2}}, false},   // at one corner
        {{Corner{0, 0}, Corner{2, 0}, Corner{0, 2}}, true},    // the same place
        {{Corner{0, 0}, Corner{1, 0}, Corner{0, 1}}, true},    // inside, on the border
        {{Corner{0, 0}, Corner{2, 0}, Corner{2, 2}}, true},    // the same edge, the same side
        {{Corner{1, -1}, Corner{3, 1}, Corner{-1, 1}}, true},  // edges crossing, no corner inside
        {{Corner{0, 2}, Corner{2, 2}, Corner{0, 4}}, false},   // the corner of one on the edge of the other
    };
    // Asked both ways round, because the answer must not depend on which triangle comes first.
    for (const Case& each : cases) {
        EXPECT_EQ(overlap(base, each.other), each.overlaps) << each.other[0].column << "," << each.other[0].row;
        EXPECT_EQ(overlap(each.other, base), each.overlaps);
    }
}

TEST(PicturePuzzle, IsSolvedOnlyWhenTheLastPieceLeavesTheTray) {
    Puzzle puzzle(levelOf());
    EXPECT_EQ(puzzle.put(1, {0, 1}), Drop::Placed);
    EXPECT_EQ(puzzle.put(2, {1, 1}), Drop::Placed);
    EXPECT_FALSE(puzzle.solved());
    EXPECT_EQ(puzzle.put(0, {0, 0}), Drop::Placed);
    EXPECT_TRUE(puzzle.solved());
    // Piece 0 was laid by hand, not by a hint, and still stays put once the board is solved.
    EXPECT_FALSE(puzzle.canPick(0));
}

TEST(PicturePuzzle, AnyCoverWins) {
    // The two top cells are alike: swapped, they still cover the picture.
    Puzzle puzzle(levelOf());
    EXPECT_EQ(puzzle.put(1, {1, 1}), Drop::Placed);
    EXPECT_EQ(puzzle.put(2, {0, 1}), Drop::Placed);
    EXPECT_EQ(puzzle.put(0, {0, 0}), Drop::Placed);
    EXPECT_TRUE(puzzle.solved());
}

TEST(PicturePuzzle, AnOverlappingDropGoesBackToTheTray) {
    Puzzle puzzle(levelOf());
    ASSERT_EQ(puzzle.put(1, {0, 0}), Drop::Placed);
    // Piece 1 holds the bottom left cell, and piece 0 needs the whole bottom row.
    EXPECT_EQ(puzzle.put(0, {0, 0}), Drop::Overlap);
    EXPECT_TRUE(puzzle.inTray(0));
    EXPECT_EQ(puzzle.put(2, {1, 0}), Drop::Placed);  // beside it, sharing an edge
}

TEST(PicturePuzzle, ADropSnapsToTheNearestFittingSlotWithinTheMargin) {
    Puzzle puzzle(levelOf());
    struct Case {
        int piece;
        float column;
        float row;
        std::optional<Corner> slot;
    };
    // How far a piece may hang over the border and still be pulled in. Piece 1 is one cell wide on
    // a board of 2: at column 1.2 its right side is at 2.2, out by 0.2, and it fits; at 1.3 it is
    // out by 0.3 and gets no slot.
    const float margin = 0.25f;
    const Case cases[] = {
        {1, 0.4f, 0.6f, Corner{0, 1}},  {1, 0.5f, 0.5f, Corner{0, 0}},  // a tie takes the lower slot
        {1, 1.2f, 1.2f, Corner{1, 1}},                                  // hanging out by less than the margin
        {1, 1.3f, 0.0f, std::nullopt},                                  // by more at the right
        {1, -0.3f, 0.0f, std::nullopt}, {0, 0.2f, 0.0f, Corner{0, 0}},  // two cells wide: only column 0 fits
    };
    for (const Case& each : cases) {
        EXPECT_EQ(puzzle.slotFor(each.piece, each.column, each.row, margin), each.slot)
            << each.piece << " at " << each.column << "," << each.row;
    }
    EXPECT_EQ(puzzle.drop(1, 1.3f, 0, margin), Drop::OffBoard);
    EXPECT_TRUE(puzzle.inTray(1));
}

TEST(RectanglePuzzle, AFixedPieceNeitherMovesNorTakesADrop) {
    Puzzle puzzle(levelOf("0^1", "1^2^100", Board::Rectangles));
    EXPECT_EQ(puzzle.place(2).state, State::Fixed);
    EXPECT_FALSE(puzzle.canPick(2));
    EXPECT_EQ(puzzle.put(2, {0, 1}), Drop::Refused);
    // The fixed piece already covers its home at (1,1), and it counts towards the cover that
    // solves the board below.
    EXPECT_EQ(puzzle.put(1, {1, 1}), Drop::Overlap);
    EXPECT_EQ(puzzle.put(1, {0, 1}), Drop::Placed);
    EXPECT_EQ(puzzle.put(0, {0, 0}), Drop::Placed);
    EXPECT_TRUE(puzzle.solved());
}

TEST(PictureHint, PutsAPieceHomeLocksItAndClearsItsPlace) {
    Puzzle puzzle(levelOf());
    ASSERT_EQ(puzzle.put(1, {1, 1}), Drop::Placed);
    ASSERT_EQ(puzzle.put(2, {0, 0}), Drop::Placed);
    EXPECT_THAT(puzzle.hintable(), testing::ElementsAre(0, 1, 2));
    // Piece 2 goes home to (1,1), where piece 1 lies, so piece 1 is sent back to the tray rather
    // than the hint being refused.
    ASSERT_TRUE(puzzle.layHint(2));
    EXPECT_EQ(puzzle.place(2), (Place{State::Hinted, Corner{1, 1}}));
    EXPECT_TRUE(puzzle.inTray(1));
    EXPECT_FALSE(puzzle.canPick(2));
    EXPECT_FALSE(puzzle.layHint(2));
}

TEST(PictureHint, DrawsOnlyAmongPiecesAwayFromHome) {
    Puzzle puzzle(levelOf());
    ASSERT_EQ(puzzle.put(0, {0, 0}), Drop::Placed);
    ASSERT_EQ(puzzle.put(1, {0, 1}), Drop::Placed);
    EXPECT_THAT(puzzle.hintable(), testing::ElementsAre(2));
    ASSERT_TRUE(puzzle.layHint(2));
    EXPECT_TRUE(puzzle.solved());
    EXPECT_THAT(puzzle.hintable(), testing::IsEmpty());
}

TEST(PictureResume, KeepsTrayPlacedAndHintedPieces) {
    Puzzle puzzle(levelOf());
    ASSERT_EQ(puzzle.put(1, {1, 1}), Drop::Placed);
    ASSERT_TRUE(puzzle.layHint(0));
    // One number for each piece, in order. A placed piece is written as row times size plus
    // column, so piece 1 at (1,1) is 1 * 2 + 1 = 3. A piece in the tray is -1, and piece 0, hinted
    // at slot 0, is -2.
    EXPECT_EQ(puzzle.position(), "-2^3^-1");
    Puzzle restored(levelOf());
    ASSERT_TRUE(restored.restore(puzzle.position()));
    EXPECT_EQ(restored.place(0), (Place{State::Hinted, Corner{0, 0}}));
    EXPECT_EQ(restored.place(1), (Place{State::Placed, Corner{1, 1}}));
    EXPECT_TRUE(restored.inTray(2));
    EXPECT_FALSE(restored.canPick(0));
}

TEST(PictureResume, RefusesABadLineAndChangesNothing) {
    // Among them are a slot past the last one, 3; piece 0 at slot 1, where its two cells reach
    // over the right border; two pieces on one slot; and 0^2^3, which has every piece at home and
    // so would resume a board already solved.
    const char* lines[] = {"",        "-1^-1", "-1^-1^-1^-1", "a^-1^-1", "-1^4^-1",
                           "1^-1^-1", "0^2^3", "-1^0^0",      "-2^0^1",  "-1^-3^-1"};
    for (const char* line : lines) {
        // A new puzzle for each line, with one piece already placed, so that a line applied in
        // part would show in the position.
        Puzzle puzzle(levelOf());
        ASSERT_EQ(puzzle.put(1, {0, 1}), Drop::Placed);
        const std::string before = puzzle.position();
        EXPECT_FALSE(puzzle.restore(line)) << line;
        EXPECT_EQ(puzzle.position(), before) << line;
    }
}

}  // namespace
}  // namespace tangram
