#pragma once

#include "games/sudoku/rules/Level.h"

namespace sudoku {

/// Whether every row, column and block of a full grid holds each digit once.
bool isCompleteGrid(const Grid& grid);

/// Whether no two filled cells that see each other hold the same digit.
bool isConsistent(const Grid& grid);

/// Counts the ways to fill the empty cells, stopping at `limit`. The first one found goes to `first` if given.
int countSolutions(const Grid& grid, int limit, Grid* first = nullptr);

}  // namespace sudoku
