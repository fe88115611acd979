/*
 * Counts the solutions of a grid by backtracking, up to a limit. countSolutions rejects a grid
 * that breaks the rules, loads the rest into a Search through set, and run then fills one cell per
 * level of recursion.
 */
#include "games/sudoku/rules/Solver.h"

#include <bit>

namespace sudoku {
namespace {

using Mask = unsigned;
constexpr Mask kAllDigits = 0x3FE;  // bits 1 to 9

// The masks hold one bit per digit used in each row, column and block, and must match grid; set
// and unset change them together.
struct Search {
    Grid grid;
    std::array<Mask, kSide> rows{}, columns{}, blocks{};
    int found = 0;
    int limit = 1;
    Grid* first = nullptr;

    Mask free(int cell) const {
        return kAllDigits & ~(rows[rowOf(cell)] | columns[columnOf(cell)] | blocks[blockOf(cell)]);
    }
    void set(int cell, int digit) {
        grid[cell] = digit;
        const Mask bit = Mask{1} << digit;
        rows[rowOf(cell)] |= bit;
        columns[columnOf(cell)] |= bit;
        blocks[blockOf(cell)] |= bit;
    }
    // Reads the digit from grid before clearing it. Clearing the bits is right only because run
    // places free digits, so no other cell in the same row, column or block holds this one.
    void unset(int cell) {
        const Mask bit = ~(Mask{1} << grid[cell]);
        rows[rowOf(cell)] &= bit;
        columns[columnOf(cell)] &= bit;
        blocks[blockOf(cell)] &= bit;
        grid[cell] = 0;
    }
    // Fills the empty cell with the fewest candidates first.
    void run() {
        int best = -1;
        int fewest = kSide + 1;
        // Stops at a cell with a single candidate, as no cell can offer a better choice; a cell
        // with none ends this branch.
        for (int cell = 0; cell < kCells && fewest > 1; ++cell) {
            if (grid[cell] != 0) continue;
            const int count = std::popcount(free(cell));
            if (count == 0) return;
            if (count < fewest) fewest = count, best = cell;
        }
        if (best < 0) {
            if (found++ == 0 && first) *first = grid;
            return;
        }
        // Clearing the lowest bit each round tries digits in rising order: a mask of 0x24 gives 2,
        // then 5.
        for (Mask left = free(best); left != 0 && found < limit; left &= left - 1) {
            set(best, std::countr_zero(left));
            run();
            unset(best);
        }
    }
};

}  // namespace

bool isConsistent(const Grid& grid) {
    for (int a = 0; a < kCells; ++a) {
        if (grid[a] < 0 || grid[a] > kSide) return false;
        for (int b = a + 1; b < kCells; ++b)
            if (grid[a] != 0 && grid[a] == grid[b] && sees(a, b)) return false;
    }
    return true;
}

bool isCompleteGrid(const Grid& grid) {
    for (const int digit : grid)
        if (digit < 1 || digit > kSide) return false;
    return isConsistent(grid);
}

int countSolutions(const Grid& grid, int limit, Grid* first) {
    // A repeated digit must be caught here, because set would merge it into a bit already there.
    if (!isConsistent(grid) || limit <= 0) return 0;
    Search search{.grid = {}, .limit = limit, .first = first};
    for (int cell = 0; cell < kCells; ++cell)
        if (grid[cell] != 0) search.set(cell, grid[cell]);
    search.run();
    return search.found;
}

}  // namespace sudoku
