#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace folding {

inline constexpr int kLeastSide = 2;
inline constexpr int kMostSide = 10;
/// As many regions as there are piece colours.
inline constexpr int kMostRegions = 13;

/// Board cells as bits, by cell: row × columns + column, row 0 at the bottom.
using Cells = std::bitset<kMostSide * kMostSide>;

/// The texts of a level row after its id.
struct LevelRow {
    std::string_view size;
    std::string_view cells;
    std::string_view pieces;
};

struct Level {
    int columns = 0;
    int rows = 0;
    /// For each cell, 0 where the board has none, else the region of the answer that one piece comes to fill.
    std::vector<int> values;
    /// The cells of each starting piece, as listed; the region under the first names its colour.
    std::vector<std::vector<int>> pieces;

    /// Fails with the reason when the row is not a board whose pieces can fold into its regions.
    static Result<Level> parse(const LevelRow& row);

    int cells() const { return columns * rows; }
    Cells board() const;
    /// The cells of the region of that value.
    Cells region(int value) const;
    /// The region that the piece comes to fill.
    int regionOf(int piece) const { return values[pieces[piece].front()]; }
};

}  // namespace folding
