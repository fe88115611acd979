#pragma once

#include "games/sudoku/rules/Level.h"
#include "levels/shared/Family.h"
#include "levels/sudoku/Grader.h"

namespace levels {

namespace numbers {

/// The techniques a package's levels need at their hardest, from `least` to `most`.
struct Band {
    Technique least = Technique::NakedSingle;
    Technique most = Technique::NakedSingle;
};

Result<sudoku::Level> levelOf(const Row& row);

/// A random full grid, emptied in pairs of cells opposite each other while one solution remains, graded into the
/// band. A level that comes out too hard gets givens back, pair by pair.
Draft draftOf(Band band);

/// The same text for levels that are copies under turns, mirrors and relabelled digits.
std::string identityOf(const sudoku::Level& level);

/// One solution, won by touches and by hints, not solved at the start, and graded within the band.
Status prove(const sudoku::Level& level, Band band);

}  // namespace numbers

Family sudokuFamily();

}  // namespace levels
