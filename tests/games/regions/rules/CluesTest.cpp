/*
 * Checks which painted shapes satisfy a clue, with one family of clue ids to a test. A case is a
 * small board drawn as text: holds turns the drawing into a grid and a list of colours and asks
 * clueHolds for its verdict, and expectVerdicts compares the verdicts of a whole table. The last
 * two tests ask clueKindOf and placeMarkOf directly, without drawing a shape for the place marks.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "games/regions/rules/Clues.h"

namespace regions {
namespace {

/// A board drawn top row first: 'X' is the clue, 'x' its colour, '.' anything else.
bool holds(int id, const std::vector<std::string>& picture) {
    // The first line sets the width, so a picture needs at least one line, and no line may be
    // shorter than the first.
    const Grid grid{static_cast<int>(picture.front().size()), static_cast<int>(picture.size())};
    std::vector<int> colours(grid.cellCount(), kWhite);
    int clue = -1;
    for (int row = 0; row < grid.rows; ++row) {
        // Row 0 is the bottom of the grid while the drawing starts at the top: of two lines, row 0
        // reads picture[1] and row 1 reads picture[0].
        const std::string& line = picture[grid.rows - 1 - row];
        for (int column = 0; column < grid.columns; ++column) {
            const char mark = line[column];
            if (mark == 'x' || mark == 'X') colours[grid.cellAt(column, row)] = 0;
            if (mark == 'X') clue = grid.cellAt(column, row);
        }
    }
    return clueHolds(grid, colours, clue, id);
}

struct Case {
    int id;
    std::vector<std::string> picture;
    bool holds;
};

void expectVerdicts(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::string drawn;
        for (const std::string& line : c.picture) drawn += "\n" + line;
        EXPECT_EQ(holds(c.id, c.picture), c.holds) << "clue " << c.id << drawn;
    }
}

// A cell of the colour lying apart spoils the count either way: "Xxx.x" has a joined run of three
// yet fails 3, and "Xx.x" has three cells in all and fails too.
TEST(Clues, NumbersCountOneConnectedRegion) {
    expectVerdicts({
        {1, {"X."}, true},
        {3, {"Xxx."}, true},
        {3, {"Xxx.x"}, false},
        {3, {"Xx.x"}, false},
        {4, {"Xxx.."}, false},
        {4, {"Xxx.", "..x."}, true},
    });
}

TEST(Clues, ARectangleIsSolidAndAtLeastTwoByTwo) {
    expectVerdicts({
        {10, {"X.", ".."}, false},
        {10, {"Xxxx"}, false},
        {10, {"Xx", "xx"}, true},
        {10, {"Xxx", "xx."}, false},
        {10, {"Xx.xx", "xx.xx"}, false},
        {10, {"Xxx", "xxx"}, true},
    });
}

TEST(Clues, LinesRunThroughTheClueTheWayTheyAreTurned) {
    expectVerdicts({
        {21, {".X."}, false},
        {21, {".x.", ".X.", "..."}, true},
        {21, {".x.", ".Xx", "..."}, false},
        {21, {"x..", ".X.", ".x."}, false},
        {22, {".x.", ".X.", ".x."}, false},
        {22, {"xXx"}, true},
    });
}

// With the clue on the bend, the bend goes clockwise from 31 at the bottom left to 34 at the
// bottom right. 35 takes the clue on the bend or at either end, while 39 wants it at the end of
// the foot and 43 at the top of the upright.
TEST(Clues, CornersKeepTheirTurnAndTheCluesPlace) {
    expectVerdicts({
        {31, {"x..", "Xxx"}, true},
        {31, {"x.x", "Xxx"}, false},
        {31, {"Xxx"}, false},
        {35, {"x..", "xXx"}, true},
        {35, {"X..", "xxx"}, true},
        {35, {"x..", "xxX"}, true},
        {35, {"Xx", "xx"}, false},
        {35, {"..X", "xxx"}, false},
        {38, {"..X", "xxx"}, true},
        {39, {"x..", "xxX"}, true},
        {39, {"X..", "xxx"}, false},
        {43, {"X..", "xxx"}, true},
        {32, {"Xxx", "x.."}, true},
        {33, {"xxX", "..x"}, true},
        {34, {"..x", "xxX"}, true},
        {40, {"xxx", "..X"}, false},
        {40, {"xxx", "x..", "X.."}, true},
    });
}

TEST(Clues, ACrossHasFourArmsAndItsCluePlace) {
    // The bars cross at column 1, row 1, and the arms reach one cell left, three right, two up and
    // one down, so arms need not be equal.
    const std::vector<std::string> plus{".x...", ".x...", "xxxxx", ".x..."};
    auto with = [&](int column, int row) {
        std::vector<std::string> picture = plus;
        // Rows count from the bottom as in holds: with(1, 3) changes picture[0], the top of the
        // upright.
        picture[picture.size() - 1 - row][column] = 'X';
        return picture;
    };
    expectVerdicts({
        {51, with(4, 1), true},
        {51, with(1, 3), true},
        {52, with(1, 1), true},
        {52, with(0, 1), false},
        {54, with(4, 1), true},
        {54, with(1, 3), false},
        {53, with(1, 3), true},
        {51, {"X.", "xx"}, false},
        {51, {".x.", "xXx", "..."}, false},
    });
}

TEST(Clues, AUOpensTheWayItIsTurned) {
    expectVerdicts({
        {61, {"x.x", "Xxx"}, true},
        {61, {"x..", "x..", "x.x", "Xxx"}, true},
        {61, {"xx", "Xx"}, false},
        {61, {"Xxx", "x.x"}, false},
        {63, {"Xxx", "x.x"}, true},
        {65, {"x.X", "xxx"}, true},
        {65, {"X.x", "xxx"}, false},
        {69, {"X.x", "xxx"}, true},
        {65, {"x.x", "xXx"}, false},
        {61, {"x..x", "xx.x", "Xxxx"}, false},
        {62, {"Xx", "x.", "xx"}, true},
    });
}

TEST(Clues, ATStandsOnItsBar) {
    expectVerdicts({
        {81, {".x.", "Xxx"}, true},
        {81, {"x..", "Xxx"}, false},
        {81, {".x..", "Xxxx"}, true},
        {83, {".x.", "Xxx"}, false},
        {83, {"Xxx", ".x."}, true},
        {81, {".x.", "xXx", ".x."}, false},
    });
}

// The length of the bar matters as well as the turn: the drawing with a bar of three cells fails
// 91 and passes 95.
TEST(Clues, AZHasOneArmEachWayAtTheEndsOfItsBar) {
    expectVerdicts({
        {91, {"Xx.", ".xx"}, true},
        {91, {".xX", "xx."}, false},
        {92, {".xX", "xx."}, true},
        {91, {"xxX..", "..xxx"}, true},
        {91, {"Xx.", ".x.", ".xx"}, false},
        {95, {"Xx.", ".x.", ".xx"}, true},
        {93, {".x", "Xx", "x."}, true},
        {91, {"Xxx", ".xx"}, false},
        {91, {"Xx..", ".xx.", "...x"}, false},
        {91, {"Xx", ".x"}, false},
    });
}

TEST(Clues, AnHIsTwoBarsJoinedAtInnerCells) {
    expectVerdicts({
        {100, {"x.x", "Xxx", "x.x"}, true},
        {100, {"Xxx", "x.x", "x.x"}, false},
        {100, {"Xx", "xx", "xx", "xx"}, false},
        {100, {"x...", "x..x", "Xxxx", "x..x", "x..."}, true},
        {100, {"x.x.", "Xxxx", "x.x."}, false},
        {101, {"x.x", "Xxx", "x.x"}, false},
        {101, {"xXx", ".x.", "xxx"}, true},
        {100, {"x.x", "Xx.", "x.x"}, false},
        // A bar with arms on both sides at different heights is no H.
        {100, {".x.", ".xx", ".x.", "xX.", ".x."}, false},
        {100, {"x..", "Xxx", "x.x", "..x"}, false},
    });
}

TEST(Clues, IdsOutsideTheTableNeverHold) {
    EXPECT_FALSE(clueKindOf(47));
    EXPECT_FALSE(clueKindOf(99));
    EXPECT_FALSE(holds(47, {"Xx"}));
}

TEST(Clues, ThePlaceMarkSitsWhereTheClueMustLie) {
    EXPECT_EQ(placeMarkOf(*clueKindOf(31))->column, 0);
    EXPECT_EQ(placeMarkOf(*clueKindOf(39))->column, 2);
    EXPECT_EQ(placeMarkOf(*clueKindOf(43))->row, 2);
    EXPECT_EQ(placeMarkOf(*clueKindOf(52))->row, 1);
    EXPECT_EQ(placeMarkOf(*clueKindOf(65))->column, 2);
    // 35 has no mark because its clue may lie anywhere on the shape, so a caller has to test the
    // result before reading it.
    EXPECT_FALSE(placeMarkOf(*clueKindOf(35)));
    EXPECT_EQ(clueKindOf(33)->turns, 2);
}

}  // namespace
}  // namespace regions
