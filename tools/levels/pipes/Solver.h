#pragma once

#include "games/pipes/rules/Level.h"

namespace levels::plumbing {

struct Effort {
    /// Different answers by openings, counted up to two.
    int solutions = 0;
    /// Cells whose way had to be guessed.
    int guesses = 0;
    /// Sweeps over the board that settled sides.
    int passes = 0;
};

/// Counts the ways to turn the pieces so that every opening meets another and the water fills every sink with its
/// colour. Two pieces of one cell turn together; rotations with the same openings count once.
Effort countSolutions(const pipes::Level& level);

}  // namespace levels::plumbing
