#pragma once

#include "games/bridge/rules/Level.h"

namespace levels::bridging {

/// How much a search took to settle a level.
struct Effort {
    /// Up to the limit asked for.
    int solutions = 0;
    /// Sweeps of deduction before the first guess, or before the end when none was needed.
    int passes = 0;
    /// The lines guessed at on the way to the end of the search.
    int guesses = 0;
};

/// Counts the solutions of the islands' numbers, whatever the level's own, up to `limit`: bridges of one or two on
/// the lines, none crossing, every island at its number and all of them joined.
Effort countSolutions(const bridge::Level& level, int limit = 2);

}  // namespace levels::bridging
