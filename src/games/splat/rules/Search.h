#pragma once

#include <optional>
#include <vector>

#include "games/splat/rules/Puzzle.h"

namespace splat {

/// The fewest rolls that paint what is left, from where the puzzle stands; none when more than `mostPositions`
/// positions would have to be searched.
std::optional<std::vector<Direction>> fewestRolls(const Puzzle& from, int mostPositions);

/// Rolls that paint what is left, found by keeping at each depth only the `width` positions that have painted most;
/// short, though not always the shortest. None when `mostRolls` do not do it.
std::optional<std::vector<Direction>> someRolls(const Puzzle& from, int width, int mostRolls);

}  // namespace splat
