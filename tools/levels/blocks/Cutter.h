#pragma once

#include <vector>

#include "base/Random.h"
#include "games/blocks/rules/Lattice.h"

namespace levels::fitting {

/// What the pieces of a level must be like.
struct PieceLimits {
    int fewestCells = 3;
    int mostCells = 7;
    int widest = 4;  ///< In a cell's x and y.
    int tallest = 4;
    int mostBars = 1;
    int mostRepeats = 0;  ///< Pieces with the shape of an earlier one.
};

/// Cuts an outline into that many pieces, which with those of `otherLayer` keep to the limits. None of them lies in
/// both layers. Empty when it finds no way.
std::vector<blocks::Cells> cutPieces(blocks::Lattice lattice, const blocks::Cells& outline, int count,
                                     const PieceLimits& limits, const std::vector<blocks::Cells>& otherLayer,
                                     Random& random);

}  // namespace levels::fitting
