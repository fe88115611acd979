#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace sudoku {

inline constexpr int kSide = 9;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kBlockSide = 3;

/// Digits, or 0 for an empty cell, row by row from the bottom row.
using Grid = std::array<int, kCells>;

constexpr int rowOf(int cell) {
    return cell / kSide;
}
constexpr int columnOf(int cell) {
    return cell % kSide;
}
/// Blocks count from 0 at the bottom left, along a row of blocks, then up.
constexpr int blockOf(int cell) {
    return rowOf(cell) / kBlockSide * kBlockSide + columnOf(cell) / kBlockSide;
}
/// Whether two different cells share a row, a column or a block.
constexpr bool sees(int a, int b) {
    return a != b && (rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || blockOf(a) == blockOf(b));
}
/// The nine cells of a block, in cell order.
std::array<int, kSide> cellsOfBlock(int block);

/// The three texts of a level row.
struct LevelRow {
    std::string_view size;      ///< "columns^rows"
    std::string_view givens;    ///< A digit or 0 per cell.
    std::string_view solution;  ///< A digit per cell.
};

/// A nine by nine sudoku with its one solution.
struct Level {
    Grid givens{};
    Grid solution{};
    /// The cells without a given, in cell order. The tutorial goes by them.
    std::vector<int> open;

    /// Fails with the reason when the row is not a sudoku whose givens lead to its solution and to no other.
    static Result<Level> parse(const LevelRow& row);

    bool isFixed(int cell) const { return givens[cell] != 0; }
};

}  // namespace sudoku
