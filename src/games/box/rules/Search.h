#pragma once

#include <optional>
#include <vector>

#include "games/box/rules/Board.h"

namespace box {

/// A way to clear the board in at most `most` moves, the fewest first; none when there is none or when the search
/// visits more than `budget` positions, which sets `cut`.
std::optional<std::vector<Move>> findClearing(const Board& board, int most, long budget = 2'000'000,
                                              bool* cut = nullptr);

struct Count {
    long ways = 0;
    /// The search stopped at its budget, so there may be more.
    bool cut = false;
};

/// The orders of exactly `moves` moves that clear the board, counted up to `budget` positions.
Count countClearings(const Board& board, int moves, long budget);

}  // namespace box
