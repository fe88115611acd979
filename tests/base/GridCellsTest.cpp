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

}  // namespace
