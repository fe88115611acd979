#pragma once

#include "base/Result.h"
#include "games/connect/rules/Level.h"

namespace levels {

/// Proves that a level has one solution, that its answer wins by strokes, by hints and as a tutorial if it is one,
/// and that it shows off its board.
Status prove(int id, const flow::Level& level);

/// Whether the answer makes use of what sets the board apart: its bridges, a warp, the edges of the cube.
bool usesItsBoard(const flow::Level& level);

}  // namespace levels
