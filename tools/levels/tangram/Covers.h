#pragma once

#include <bitset>
#include <vector>

#include "games/tangram/rules/Picture.h"

// The picture boards as exact covers. Every lattice triangle is half a cell cut by a diagonal, so it covers two of the
// cell's four quarters (bottom, right, top, left); two pieces overlap exactly when they share a quarter.

namespace levels::tangram {

using Quarters = std::bitset<400>;  ///< Four for each cell of a board of up to 10.

/// The quarters that a piece covers with its lower left corner at `at`.
Quarters quartersOf(const ::tangram::Piece& piece, ::tangram::Corner at, int size);

/// The quarters of each triangle, by the cell it lies in and the side of the diagonal.
std::vector<int> quarterIndices(const ::tangram::Triangle& triangle, int size);

/// Every way that the movable pieces fill what the fixed ones leave, counted up to `most`. Alike pieces that swap
/// places count once.
int countCovers(const ::tangram::Level& level, int most);

/// The positions that a player visits who lays the pieces in tray order, each on the first free slot that fits,
/// trying the next on a dead end, until the picture is full; at most `most`.
int trayOrderEffort(const ::tangram::Level& level, int most);

}  // namespace levels::tangram
