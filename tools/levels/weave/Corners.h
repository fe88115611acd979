#pragma once

#include <vector>

#include "games/weave/rules/Level.h"
#include "games/weave/rules/Puzzle.h"

namespace levels::rope {

/// The grid points where a rope covering the figure must have a peg: an end, a turn or a branch. Where straight
/// lines only cross, two ropes, or a rope and its mirror, may pass without one.
std::vector<int> cornersOf(const std::vector<weave::Span>& figure, int size, bool oneRope);

/// The corners of the level's figure that no peg of the position stands on. A mirror level counts a corner and its
/// reflection once, since one move pegs both. A move adds at most one peg, and none is ever lost, so no answer is
/// shorter than this.
std::vector<int> missingCorners(const weave::Level& level, const weave::Position& position);

}  // namespace levels::rope
