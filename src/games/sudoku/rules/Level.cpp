/*
 * Turns the texts of a level row into a checked Level, or into a failure that gives the reason.
 * Level::parse reads both grids through readGrid, then holds them against each other and last asks
 * the solver whether the solution is the only one.
 */
#include "games/sudoku/rules/Level.h"

#include "base/NumberList.h"
#include "games/sudoku/rules/Solver.h"

namespace sudoku {
namespace {

// A smallest of 0 lets the givens mark empty cells; the solution passes 1, so a gap in it fails
// here.
Result<Grid> readGrid(std::string_view text, int smallest, const char* what) {
    const auto values = readCellNumbers(text, kCells, what);
    if (!values) return values.failure();
    Grid grid{};
    for (int cell = 0; cell < kCells; ++cell) {
        const int value = (*values)[cell];
        if (value < smallest || value > kSide)
            return fail("{} in cell {} is {}, not {} to 9", what, cell, value, smallest);
        grid[cell] = value;
    }
    return grid;
}

}  // namespace

std::array<int, kSide> cellsOfBlock(int block) {
    std::array<int, kSide> cells{};
    const int bottom = block / kBlockSide * kBlockSide;
    const int left = block % kBlockSide * kBlockSide;
    // Block 5 has bottom 3 and left 6, so i = 4 gives (3 + 1) * 9 + 6 + 1 = 43.
    for (int i = 0; i < kSide; ++i) cells[i] = (bottom + i / kBlockSide) * kSide + left + i % kBlockSide;
    return cells;
}

Result<Level> Level::parse(const LevelRow& row) {
    const auto size = parseNumbers(row.size);
    if (!size) return fail("size: {}", size.error());
    if (*size != Numbers{kSide, kSide}) return fail("the size \"{}\" is not 9^9", row.size);
    Level level;
    auto givens = readGrid(row.givens, 0, "givens");
    if (!givens) return givens.failure();
    auto solution = readGrid(row.solution, 1, "solution digits");
    if (!solution) return solution.failure();
    level.givens = *givens;
    level.solution = *solution;
    if (!isCompleteGrid(level.solution)) return fail("the solution repeats a digit in a row, column or block");
    for (int cell = 0; cell < kCells; ++cell) {
        if (!level.isFixed(cell)) {
            level.open.push_back(cell);
        } else if (level.givens[cell] != level.solution[cell]) {
            return fail("the given {} in cell {} differs from the solution", level.givens[cell], cell);
        }
    }
    if (level.open.empty()) return fail("every cell is given");
    // The solution already fits the givens, so at least one exists; a limit of 2 is enough to tell
    // whether there is another.
    if (countSolutions(level.givens, 2) != 1) return fail("the givens allow more than one solution");
    return level;
}

}  // namespace sudoku
