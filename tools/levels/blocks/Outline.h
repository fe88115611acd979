#pragma once

#include "base/Random.h"
#include "games/blocks/rules/Lattice.h"

namespace levels::fitting {

/// Whether the cells hang together by their sides.
bool isSolid(blocks::Lattice lattice, const blocks::Cells& cells);

/// Cuts corners and up to `bites` notches or holes out of a grid, mostly in a symmetric way. The cells come as near
/// to (0, 0) as their lattice allows. Empty when what is left falls apart.
blocks::Cells carveOutline(blocks::Lattice lattice, int columns, int rows, int bites, Random& random);

}  // namespace levels::fitting
