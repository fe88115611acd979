#pragma once

#include <optional>
#include <vector>

#include "base/Random.h"
#include "games/connect/rules/Board.h"

namespace levels {

/// Covers any board with `pairs` random paths of three or more nodes. None runs alongside itself, crosses itself or
/// ends on a bridge. Gives up after a while, since some boards have no such cover.
std::optional<std::vector<flow::Path>> weave(const flow::Board& board, int pairs, Random& random);

}  // namespace levels
