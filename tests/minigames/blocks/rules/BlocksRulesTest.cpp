/*
 * Checks the rules of both block games without a screen: the shapes and colours of pieces,
 * clearing on a board, and whole games with their deals, scores, revives and run texts. Cells are
 * mostly written straight onto a board, a piece is placed or dropped, and the result is compared
 * with fixed numbers. The plain game clears full rows and columns, the colour game joined cells of
 * one colour. At the end a greedy player takes both through complete runs, saving and restoring on
 * the way.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "minigames/blocks/rules/Game.h"
#include "support/LongTests.h"

namespace minigames::blocks {
namespace {

using Shape = std::vector<std::vector<bool>>;

// Keeps only where the squares are, so shapes can be compared whatever their colours.
Shape shapeOf(const Piece& piece) {
    Shape shape;
    for (const auto& row : piece.squares) {
        auto& bits = shape.emplace_back();
        for (const ColorType c : row) bits.push_back(c != Piece::kSquareless);
    }
    return shape;
}

// The optional result is read without a check, so the arguments must name a piece that exists.
Piece plain(int family, int dir, int size, int color = 7) {
    return *plainPiece(family, dir, size, color);
}

// Writes cells straight onto the board, with no score and no clearing, even when a line becomes
// full.
void fill(Board& board, std::initializer_list<Spot> spots, ColorType color = 6) {
    for (const Spot spot : spots) board.at(spot) = {true, color};
}

TEST(BlocksPieces, ShapesOfThePlainGameFollowTheirFamilyAndDirection) {
    // The arguments are family, direction and size. Family 1 is a line, across for direction 1 and
    // down for 4. In family 3 two arms meet in a corner of the box, and directions 1 to 4 take
    // that corner clockwise from the top right.
    EXPECT_EQ(shapeOf(plain(1, 1, 3)), (Shape{{true, true, true}}));
    EXPECT_EQ(shapeOf(plain(1, 4, 2)), (Shape{{true}, {true}}));
    EXPECT_EQ(shapeOf(plain(3, 1, 3)), (Shape{{true, true, true}, {false, false, true}, {false, false, true}}));
    EXPECT_EQ(shapeOf(plain(3, 2, 2)), (Shape{{false, true}, {true, true}}));
    EXPECT_EQ(shapeOf(plain(3, 3, 2)), (Shape{{true, false}, {true, true}}));
    EXPECT_EQ(shapeOf(plain(3, 4, 3)), (Shape{{true, true, true}, {true, false, false}, {true, false, false}}));
    EXPECT_EQ(shapeOf(plain(4, 2, 1)), (Shape{{true, false}, {true, true}, {true, false}}));
    // Two arms of n squares share their corner, which makes 2n - 1 squares: 3 for size 2 and 5 for
    // size 3. Family 2 is a full square, so size 3 has 9.
    EXPECT_EQ(plain(3, 1, 2).squareCount(), 3);
    EXPECT_EQ(plain(3, 1, 3).squareCount(), 5);
    EXPECT_EQ(plain(2, 1, 3).squareCount(), 9);
    int total = 0;
    // The sum covers the whole table, so a weight changed by itself or a lost type shows up here.
    for (const auto& [type, row] : plainTypes()) total += row.weight;
    EXPECT_EQ(total, 305);
}

TEST(BlocksPieces, ColourShapesTurnAsTheGameTurnsThem) {
    const Shape hook = {{true, true}, {false, true}};
    // Each step turns the shape a quarter clockwise, so 2 is a half turn and 3 a quarter the other
    // way. 4 is out of range and gives an empty shape.
    EXPECT_EQ(rotated(hook, 2), (Shape{{true, false}, {true, true}}));
    EXPECT_EQ(rotated(hook, 1), (Shape{{false, true}, {true, true}}));
    EXPECT_EQ(rotated(hook, 3), (Shape{{true, true}, {true, false}}));
    EXPECT_TRUE(rotated(hook, 4).empty());
    int open = 0, all = 0;
    for (const auto& [type, shape] : colorShapes()) {
        all += shape.weight;
        // Types with unlock score 0 are there from the start. They hold 49 of the total weight of
        // 83, so 34 come in with higher scores.
        if (shape.unlockScore == 0) open += shape.weight;
    }
    EXPECT_EQ(open, 49);
    EXPECT_EQ(all, 83);
    EXPECT_EQ(colorShapes().size(), 32u);
}

TEST(BlocksPieces, FreeColoursKeepNeighboursApartAsTheRulesSay) {
    Random random(11);
    for (int i = 0; i < 2000; ++i) {
        // Walks through the 32 types in turn, so 2000 rounds colour each of them 62 or 63 times.
        // kNoSquare stands where a revive names the colour to avoid.
        const int type = std::next(colorShapes().begin(), i % 32)->first;
        const Piece piece = colorPiece(type, i % 4, kNoSquare, random);
        for (int r = 0; r < piece.rows(); ++r) {
            const auto& row = piece.squares[r];
            // The first two squares of a row may not share a colour. A row that starts with a hole
            // is left out.
            if (row.size() >= 2 && row[0] != Piece::kSquareless) {
                EXPECT_NE(row[0], row[1]) << type;
            }
            for (int c = 0; c < piece.cols(); ++c) {
                // Only a square with the same colour as the one above it is examined further; the
                // top row and holes are passed over.
                if (r == 0 || row[c] == Piece::kSquareless || row[c] != piece.squares[r - 1][c]) continue;
                // Under a square of its own colour only when nothing around says otherwise.
                EXPECT_FALSE(c >= 1 && row[c - 1] == row[c]) << type;
                EXPECT_FALSE(c >= 1 && piece.squares[r - 1][c - 1] == row[c]) << type;
                EXPECT_FALSE(c + 1 < piece.cols() && piece.squares[r - 1][c + 1] == row[c]) << type;
                EXPECT_FALSE(r >= 2 && piece.squares[r - 2][c] == row[c]) << type;
            }
        }
    }
}

TEST(BlocksPieces, AReviveColourIsAvoidedByTheSmallPieces) {
    Random random(5);
    for (int i = 0; i < 200; ++i) {
        for (const int type : {1001, 2001}) {
            // With 2 as the colour to avoid, neither the single square nor the pair may use it,
            // whatever the turn.
            const Piece piece = colorPiece(type, i % 4, 2, random);
            for (const auto& row : piece.squares) {
                for (const ColorType c : row) EXPECT_NE(c, 2);
            }
        }
        const Piece hook = colorPiece(3001, i % 4, 1, random);
        for (const auto& row : hook.squares) {
            for (std::size_t c = 1; c < row.size(); ++c) {
                // A hole between or beside squares is no neighbour, so only two real squares side
                // by side are compared.
                if (row[c] != Piece::kSquareless && row[c - 1] != Piece::kSquareless) {
                    EXPECT_NE(row[c], row[c - 1]);
                }
            }
        }
    }
}

TEST(BlocksPieces, AColourTextComesBackAndABrokenOneIsRefused) {
    // The text lists the box row by row, 0 for a hole and otherwise the colour plus one. So 0212
    // is a hole and colour 1 above colours 0 and 1.
    const Piece turned = *colorPiece(3001, 1, "0212");
    EXPECT_EQ(colorText(turned), "0212");
    EXPECT_EQ(shapeOf(turned), (Shape{{false, true}, {true, true}}));
    // The texts refused here are in turn one character short, wrong at the hole of the turned
    // shape, and beyond the four colours with a 5. After them comes a good text with a turn of 4,
    // which does not exist.
    EXPECT_FALSE(colorPiece(3001, 1, "021"));
    EXPECT_FALSE(colorPiece(3001, 1, "1212")) << "a colour at a hole";
    EXPECT_FALSE(colorPiece(3001, 1, "0512"));
    EXPECT_FALSE(colorPiece(3001, 4, "0212"));
    EXPECT_FALSE(colorPiece(3003, 0, "11"));
    EXPECT_EQ(shapeOf(*colorPiece(1001, 3, "1")), (Shape{{true}})) << "the single square never turns";
}

TEST(BlocksBoard, FullLinesClearOnceEachAndScoreByTheirNumber) {
    Board board;
    for (int k = 0; k < kSide; ++k) {
        // Leaves {4, 4} open, so the square placed there completes row 4 and column 4 together.
        if (k != 4) fill(board, {{4, k}, {k, 4}});
    }
    board.place(plain(1, 1, 1, 5), {4, 4});
    const Cleared cleared = board.clearFullLines();
    EXPECT_EQ(cleared.lines, 2);
    // The first line pays 10 and the second 20.
    EXPECT_EQ(cleared.points, 30);
    EXPECT_EQ(cleared.spots.size(), 19u) << "the crossing cell clears once";
    EXPECT_EQ(board.filledCount(), 0);
}

TEST(BlocksBoard, ASquareThatCompletesSixLinesScoresTwoHundredAndTen) {
    PlainGame game;
    game.deal(0);
    for (int i = 0; i < kSide; ++i) {
        for (int k = 0; k < kSide; ++k) {
            // Fills the first three rows and columns except for the three by three corner they
            // share, which the dropped square then completes.
            if ((i < 3 || k < 3) && !(i < 3 && k < 3)) game.board().at({i, k}) = {true, 6};
        }
    }
    game.setSlot(0, plain(2, 1, 3, 11));
    const Drop drop = game.drop(0, {0, 0}, 0);
    EXPECT_EQ(drop.cleared.lines, 6);
    // Nine for the squares, and 10 + 20 + 30 + 40 + 50 + 60 = 210 for six lines at once.
    EXPECT_EQ(game.score(), 9 + 210);
}

TEST(BlocksBoard, GroupsOfThreeJoinedByEdgesClearAndCornersDoNot) {
    const Piece one = *colorPiece(1001, 0, "3");  // a square of colour 2
    Board corners;
    fill(corners, {{0, 0}, {1, 1}}, 2);
    corners.place(one, {2, 2});
    // Groups are searched from the spots handed in, the cells of the dropped piece, and not over
    // the whole board.
    EXPECT_EQ(corners.clearGroups({{2, 2}}).points, 0) << "cells that touch at corners are no group";

    Board pair;
    fill(pair, {{5, 5}, {5, 6}}, 2);
    EXPECT_EQ(pair.clearGroups({{5, 6}}).points, 0) << "two cells are not enough";
    pair.place(one, {4, 6});
    const Cleared three = pair.clearGroups({{4, 6}});
    EXPECT_EQ(three.spots.size(), 3u);
    EXPECT_EQ(three.points, 3);
    EXPECT_EQ(pair.filledCount(), 0);

    Board two;
    fill(two, {{2, 1}, {3, 1}}, 0);
    fill(two, {{2, 2}, {3, 2}, {9, 9}}, 3);
    two.place(*colorPiece(2001, 0, "14"), {1, 1});
    // Colour 0 joins the two cells below {1, 1} and colour 3 the two below {1, 2}, which makes two
    // groups of three.
    const Cleared groups = two.clearGroups({{1, 1}, {1, 2}});
    EXPECT_EQ(groups.lines, 2);
    // Two groups cleared together give 12, more than twice the 3 points of one.
    EXPECT_EQ(groups.points, 12);
    EXPECT_TRUE(two.at({9, 9}).filled) << "a cell of the colour that joins no dropped one stays";
}

TEST(BlocksBoard, TheReviveColourFollowsTheGamesTieBreak) {
    // On equal counts neither the first nor the last colour wins as a rule: {3, 3, 1, 1} gives 1,
    // while {2, 2, 2, 2} and {4, 1, 1, 4} give 0. A plain search for the maximum would fail one of
    // these cases.
    const struct {
        std::array<int, 4> counts;
        ColorType expected;
    } cases[] = {{{2, 2, 2, 2}, 0}, {{3, 3, 1, 1}, 1}, {{1, 3, 3, 1}, 1}, {{0, 0, 5, 1}, 2}, {{4, 1, 1, 4}, 0}};
    for (const auto& c : cases) {
        Board board;
        int cell = 0;
        for (ColorType color = 0; color < 4; ++color) {
            // Lays the colours out one after another from the top left; `cell` runs on from one
            // colour to the next.
            for (int n = 0; n < c.counts[color]; ++n, ++cell) board.at({cell / kSide, cell % kSide}) = {true, color};
        }
        EXPECT_EQ(board.reviveColor(), c.expected) << c.counts[0] << c.counts[1] << c.counts[2] << c.counts[3];
    }
}

TEST(BlocksGame, WeightsRiseByOneEveryFiftyCellsAndTheExcessIsDropped) {
    PlainGame game;
    game.deal(0);
    const auto placeLine = [&](int size) {
        // The board is emptied each time, or the new line would meet the one before it at {0, 0}.
        // Only slot 0 is used, so the other two keep their pieces and the tray never runs empty.
        game.board().emptyAll(true);
        game.setSlot(0, plain(1, 1, size, 5 + size - 1));
        ASSERT_TRUE(game.drop(0, {0, 0}, 0).placed == size);
    };
    for (int i = 0; i < 12; ++i) placeLine(4);  // 48 cells
    EXPECT_EQ(game.weight(1001), 20);
    placeLine(5);  // 53: one raise, the counter back to 0 rather than 3
    EXPECT_EQ(game.weight(1001), 21);
    // 48 more cells stay below the next raise. Had the 3 left over from the 53 been kept, they
    // would make 51 and raise the weight.
    for (int i = 0; i < 12; ++i) placeLine(4);
    EXPECT_EQ(game.weight(1001), 21);
    // These two bring the count to exactly 50, which is enough for a raise.
    placeLine(2);
    EXPECT_EQ(game.weight(1001), 22);
}

TEST(BlocksGame, ThePlainReviveEmptiesTheCentreAndKeepsTheRest) {
    PlainGame game;
    game.deal(0);
    for (int i = 0; i < kSide * kSide; ++i) game.board().at({i / kSide, i % kSide}) = {true, 7};
    game.revive(0);
    // A revive takes rows and columns 2 to 7, which is 36 of the 100 cells.
    EXPECT_EQ(game.board().filledCount(), 64);
    EXPECT_FALSE(game.board().at({2, 2}).filled);
    EXPECT_TRUE(game.board().at({1, 2}).filled);
}

TEST(BlocksGame, AColourReviveDealsTheSmallestShapesWithoutTheColourThatWent) {
    ColorGame game(0);
    game.deal(0);
    // Every third cell takes colour 2 and the rest go round the four colours, so colour 2 holds 15
    // of the 30 cells and the others 5 each.
    for (int i = 0; i < 30; ++i) game.board().at({i / kSide, i % kSide}) = {true, i % 3 == 0 ? 2 : i % 4};
    const int score = game.score();
    game.revive(0);
    // Empty cells are checked too: a cell that is emptied must lose its colour as well.
    for (int i = 0; i < kSide * kSide; ++i) EXPECT_NE(game.board().at({i / kSide, i % kSide}).color, 2);
    EXPECT_EQ(game.slot(0)->type, 1001);
    EXPECT_EQ(game.slot(1)->type, 2001);
    EXPECT_EQ(game.slot(2)->type, 3001);
    for (int slot = 0; slot < 2; ++slot) {
        for (const auto& row : game.slot(slot)->squares) {
            for (const ColorType c : row) EXPECT_NE(c, 2);
        }
    }
    EXPECT_EQ(game.score(), score);
}

TEST(BlocksGame, ShapesOpenWhenTheRunPassesTheBest) {
    ColorGame game(0);
    // The open types double from 8 to 16 to 32, and 32 is the whole table.
    EXPECT_EQ(game.openTypes().size(), 8u);
    game.setBest(200);
    EXPECT_EQ(game.openTypes().size(), 16u);
    game.setBest(800);
    EXPECT_EQ(game.openTypes().size(), 32u);
}

TEST(BlocksGame, SavedRunsComeBackWholeAndTheSingleCellIsNoLongerLost) {
    PlainGame game;
    game.deal(0);
    game.board().emptyAll(true);
    game.board().at({0, 0}) = {true, 6};
    game.board().at({0, 1}) = {true, kNoSquare};
    game.setSlot(0, plain(1, 1, 3, 7));
    game.setSlot(1, std::nullopt);
    game.setSlot(2, std::nullopt);
    game.setScore(3);
    const std::string text = game.saveText();
    // Colours are written less 4, so 6 becomes 2 and the piece's 7 becomes 3. kNoSquare is 4 and
    // would give 0, the digit of an empty cell, so it is written as 9. Empty slots become 0000.
    EXPECT_EQ(text, "29" + std::string(98, '0') + ",1133,0000,0000,3");
    PlainGame back;
    ASSERT_TRUE(back.restore(text));
    EXPECT_EQ(back.saveText(), text);
    EXPECT_EQ(back.board().at({0, 1}).color, kNoSquare);
    EXPECT_TRUE(back.board().at({0, 1}).filled);

    PlainGame old;
    ASSERT_TRUE(old.restore("20" + std::string(98, '0') + ",1133,0000,0000,3")) << "texts of earlier versions load";
    EXPECT_FALSE(old.board().at({0, 1}).filled);
}

TEST(BlocksGame, ABrokenSavedRunIsRefusedWholeAndChangesNothing) {
    const std::string board(100, '0');
    // Among the faults are a missing score, a board of 99 digits, a negative and a far too large
    // score, a family 9, a line of 6, a tray with no piece, a piece of three digits and a colour
    // digit of 0.
    const std::string plainTexts[] = {
        board + ",1133,0000,0000",
        board.substr(1) + ",1133,0000,0000,3",
        board + ",1133,0000,0000,-3",
        board + ",1133,0000,0000,99999999",
        board + ",9133,0000,0000,3",
        board + ",1163,0000,0000,3",
        board + ",2131,0000,0000,3",
        board + ",0000,0000,0000,3",
        board + ",113,0000,0000,3",
        board + ",4130,0000,0000,3",
        "x" + board.substr(1) + ",1133,0000,0000,3",
        std::string(100, '1') + ",2133,0000,0000,3",
    };
    for (const std::string& text : plainTexts) {
        PlainGame game;
        game.deal(0);
        // The text is compared before and after because a restore that stopped halfway could leave
        // a new board with the old pieces.
        const std::string before = game.saveText();
        EXPECT_FALSE(game.restore(text)) << text;
        EXPECT_EQ(game.saveText(), before);
    }
    // Here the faults include a missing score, a colour digit 5 in a piece and on the board, a
    // fourth turn, one colour for a piece of two squares and an empty tray.
    const std::string colourTexts[] = {
        board + ",2001,0,14,0,0,0,0,0,0",
        board + ",2001,0,15,0,0,0,0,0,0,9",
        board + ",2001,4,14,0,0,0,0,0,0,9",
        board + ",2009,0,14,0,0,0,0,0,0,9",
        board + ",2001,0,1,0,0,0,0,0,0,9",
        board + ",0,0,0,0,0,0,0,0,0,9",
        board.substr(0, 99) + "5,2001,0,14,0,0,0,0,0,0,9",
    };
    for (const std::string& text : colourTexts) {
        ColorGame game(0);
        game.deal(0);
        const std::string before = game.saveText();
        EXPECT_FALSE(game.restore(text)) << text;
        EXPECT_EQ(game.saveText(), before);
    }
    ColorGame good(0);
    // Uses the same layout as the refused texts, which shows that those fail for their fault and
    // not for their form.
    ASSERT_TRUE(good.restore("3" + std::string(99, '0') + ",2001,0,14,0,0,0,0,0,0,9"));
    EXPECT_EQ(good.saveText(), "3" + std::string(99, '0') + ",2001,0,14,0,0,0,0,0,0,9");
}

/// Plays the first move found from a greedy choice: the drop that clears most, then the one nearest the top left.
template <class G>
int playToTheEnd(G& game, int seed) {
    int moves = 0;
    int clock = seed;
    while (true) {
        int bestSlot = -1;
        Spot bestSpot;
        // Starts below 0, so a drop that clears nothing still counts as a move.
        int bestGain = -1;
        for (int slot = 0; slot < 3; ++slot) {
            if (!game.slot(slot)) continue;
            for (int row = 0; row < kSide; ++row) {
                for (int col = 0; col < kSide; ++col) {
                    if (!game.canDrop(slot, {row, col})) continue;
                    // Each drop is tried on a copy, so the real game sees only the chosen one.
                    G trial = game;
                    const int gain = trial.drop(slot, {row, col}, 0).cleared.points;
                    // Strictly greater keeps the first of equal drops: the lowest slot, then the
                    // upper row, then the left column.
                    if (gain > bestGain) {
                        bestGain = gain;
                        bestSlot = slot;
                        bestSpot = {row, col};
                    }
                }
            }
        }
        if (bestSlot < 0) return moves;
        clock += 137;
        const Drop drop = game.drop(bestSlot, bestSpot, clock);
        ++moves;
        if (drop.over) return moves;
        // A save and a restore after every move change nothing.
        const std::string text = game.saveText();
        // Restoring goes into a copy, so the run plays on from its own state whatever the restore
        // does.
        G restored = game;
        EXPECT_TRUE(restored.restore(text)) << text;
        EXPECT_EQ(restored.saveText(), text);
    }
}

TEST(BlocksGame, AGreedyPlayerPlaysRunsToTheirEndAndEverySaveComesBack) {
    for (int run = 0; run < (longTests() ? 100 : 6); ++run) {
        PlainGame plainGame;
        plainGame.deal(run);
        EXPECT_GT(playToTheEnd(plainGame, run), 10);
        // The run has to stop because nothing fits any more, not just because the player stopped.
        EXPECT_FALSE(plainGame.canGoOn());
        ColorGame colourGame(run * 300);
        colourGame.deal(run);
        EXPECT_GT(playToTheEnd(colourGame, run), 5);
        EXPECT_FALSE(colourGame.canGoOn());
    }
}

}  // namespace
}  // namespace minigames::blocks
