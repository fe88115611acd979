#include <gtest/gtest.h>

#include "base/GridCells.h"

namespace {

struct Case {
    int cell;
    int columnStep;
    int rowStep;
    int beside;
};

// A board three wide and two high: 3 4 5 over 0 1 2.
constexpr Case kCases[] = {
    {0, 1, 0, 1},
    {0, 0, 1, 3},
    {4, -1, 0, 3},
    {4, 0, -1, 1},
    {4, 1, 0, 5},
    // Off each edge, and not round the end of a row into the next.
    {0, -1, 0, -1},
    {0, 0, -1, -1},
    {5, 0, 1, -1},
    {2, 1, 0, -1},
    {3, -1, 0, -1},
};

TEST(GridCells, TheCellBesideStaysOnTheBoard) {
    for (const Case& each : kCases) {
        EXPECT_EQ(cellBeside(3, 2, each.cell, each.columnStep, each.rowStep), each.beside)
            << each.cell << " by " << each.columnStep << "," << each.rowStep;
    }
}

// The families' own direction types: scoped, and unscoped with values of their own.
enum class Way { None, Up, Down, Left, Right };
enum Side : int { Up = 1, Right = 2, Down = 4, Left = 8 };

TEST(GridCells, EachWayStepsToItsNeighbour) {
    // Cell 4 of the board above has a neighbour every way; cell 0 has none down or left.
    EXPECT_EQ(cellToward(3, 2, 4, Way::Up), -1);
    EXPECT_EQ(cellToward(3, 2, 4, Way::Down), 1);
    EXPECT_EQ(cellToward(3, 2, 4, Way::Left), 3);
    EXPECT_EQ(cellToward(3, 2, 4, Way::Right), 5);
    EXPECT_EQ(cellToward(3, 2, 0, Way::Up), 3);
    EXPECT_EQ(cellToward(3, 2, 0, Way::Down), -1);
    EXPECT_EQ(cellToward(3, 2, 0, Way::Left), -1);
    EXPECT_EQ(cellToward(3, 2, 0, Way::None), 0);
    EXPECT_EQ(cellToward(3, 2, 1, Side::Up), 4);
    EXPECT_EQ(cellToward(3, 2, 1, Side::Right), 2);
    EXPECT_EQ(cellToward(3, 2, 1, Side::Left), 0);
    EXPECT_EQ(cellToward(3, 2, 4, Side::Down), 1);
}

}  // namespace
