/*
 * Pins down how BoardGrid turns points into cells and cells back into corners and centres, for
 * cells that touch and for cells with gaps. Cells count from 0 at the lower left, row by row, so
 * with three columns cell 4 is column 1 of row 1. The points on edges matter most, as the two
 * layouts treat them differently.
 */
#include <optional>

#include <gtest/gtest.h>

#include "base/GridCells.h"
#include "frame/rules/BoardGrid.h"

namespace frame {
namespace {

// Three columns by two rows of 10-point cells, from (100, 200).
const BoardGrid kGrid{.origin = {100, 200}, .cell = 10, .columns = 3, .rows = 2};

TEST(BoardGrid, APointIsInTheCellWhoseLowerAndLeftEdgesHoldIt) {
    struct Case {
        Vec2 point;
        std::optional<int> cell;
    };
    // Touching cells share an edge, which goes to the higher cell: x = 110 is in cell 1, not 0.
    // The board's own right edge at 130 and top edge at 220 are therefore outside.
    const Case cases[] = {
        {{100, 200}, 0},
        {{105, 205}, 0},
        {{110, 200}, 1},
        {{129.9f, 219.9f}, 5},
        {{125, 210}, 5},
        {{99.9f, 205}, std::nullopt},
        {{105, 199.9f}, std::nullopt},
        {{130, 205}, std::nullopt},
        {{105, 220}, std::nullopt},
        {{-5, -5}, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(kGrid.cellAt(each.point), each.cell) << each.point.x << ", " << each.point.y;
    }
}

// The same board with 4 points between the cells: the cells stand 14 apart.
const BoardGrid kParted{.origin = {100, 200}, .cell = 10, .columns = 3, .rows = 2, .gap = 4};

TEST(BoardGrid, CellsPartedByGapsHoldAllTheirEdgesAndTheGapsAreInNone) {
    struct Case {
        Vec2 point;
        std::optional<int> cell;
    };
    // Here no edge is shared, so both edges of a cell count. Column 0 covers 100 to 110 and column
    // 1 starts at 114, which leaves 112 in neither; the last column covers 128 to 138, so 138 is
    // in and 138.1 is out.
    const Case cases[] = {
        {{100, 200}, 0},
        {{110, 210}, 0},
        {{112, 205}, std::nullopt},
        {{105, 212}, std::nullopt},
        {{114, 205}, 1},
        {{124, 224}, 4},
        {{138, 224}, 5},
        {{138.1f, 224}, std::nullopt},
        {{120, 224.1f}, std::nullopt},
        {{99.9f, 205}, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(kParted.cellAt(each.point), each.cell) << each.point.x << ", " << each.point.y;
    }
    EXPECT_EQ(kParted.columnAt(131), 2);
    EXPECT_EQ(kParted.columnAt(126), std::nullopt);
    EXPECT_EQ(kParted.rowAt(216), 1);
    EXPECT_EQ(kParted.rowAt(199), std::nullopt);
}

TEST(BoardGrid, CornersAndCentresGoRowByRowFromTheLowest) {
    EXPECT_EQ(kGrid.cornerOf(0), Vec2(100, 200));
    EXPECT_EQ(kGrid.cornerOf(4), Vec2(110, 210));
    EXPECT_EQ(kGrid.centreOf(2), Vec2(125, 205));
    for (int cell = 0; cell < 6; ++cell) EXPECT_EQ(kGrid.cellAt(kGrid.centreOf(cell)), cell);
    EXPECT_EQ(kParted.cornerOf(4), Vec2(114, 214));
    // Cell 5 has its corner at (100 + 2 * 14, 200 + 14) = (128, 214), and half a cell more gives
    // the centre.
    EXPECT_EQ(kParted.centreOf(5), Vec2(133, 219));
    for (int cell = 0; cell < 6; ++cell) EXPECT_EQ(kParted.cellAt(kParted.centreOf(cell)), cell);
}

TEST(BoardGrid, AStepTowardAWayLeadsToTheNeighbourThatTheRulesNumberThatWay) {
    enum class Way { None, Up, Down, Left, Right };
    const BoardGrid grid{.origin = {100, 200}, .cell = 10, .columns = 3, .rows = 3};
    for (const Way way : {Way::Up, Way::Down, Way::Left, Way::Right}) {
        const int neighbour = cellToward(grid.columns, grid.rows, 4, way);
        // Cell 4 is the middle of this board, so it has a neighbour each way. cellToward works on
        // cell numbers and stepToward on positions; the comparison fails if the two disagree on
        // which way is up.
        ASSERT_GE(neighbour, 0);
        EXPECT_EQ(grid.centreOf(4) + stepToward(way) * grid.cell, grid.centreOf(neighbour));
    }
    EXPECT_EQ(stepToward(Way::None), Vec2(0, 0));
}

}  // namespace
}  // namespace frame
