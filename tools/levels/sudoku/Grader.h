#pragma once

#include "games/sudoku/rules/Level.h"

namespace levels::numbers {

/// The techniques a player needs, easiest first. `Beyond` is a board these alone do not finish.
enum class Technique { None, NakedSingle, HiddenSingle, LockedCandidates, Pair, XWing, XYWing, Beyond };

struct Grade {
    Technique hardest = Technique::None;
    int steps = 0;  ///< Placements and eliminations made on the way.
};

/// Solves the givens as a player would, always with the easiest technique that gets on.
Grade gradeOf(const sudoku::Grid& givens);

}  // namespace levels::numbers
