#pragma once

#include <string>

#include "games/connect/rules/Level.h"

// What can be seen of a level and its answer without solving it.

namespace levels {

/// The same text for every level that is this one turned, mirrored or recoloured.
std::string identityOf(const flow::Level& level);

/// How often the paths of the answer turn.
int countBends(const flow::Level& level);

/// The places in a path, from 1, at which it arrives through a warp.
std::vector<std::size_t> warpCrossings(const flow::Board& board, const flow::Path& path);

/// Whether at least half the paths go from one face of the cube to another, and all three edges are crossed.
bool wrapsRoundCube(const flow::Level& level);

/// Whether every pair can be joined with cells left over, by giving two paths of the answer short cuts.
bool canBeLeftUnfilled(const flow::Level& level);

}  // namespace levels
