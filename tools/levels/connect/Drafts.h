#pragma once

#include <functional>

#include "games/connect/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels {

/// What the levels of a batch have in common.
struct Recipe {
    flow::BoardKind kind = flow::BoardKind::Square;
    int size = 0;
    Range pairs;
    Range extras = {};    ///< Bridges, or rows and columns with a warp.
    int unusedWarps = 0;  ///< How many of those the answer leaves alone.
};

/// Drafts random levels by a recipe, of which only those that are `wanted` count.
Draft draftOf(const Recipe& recipe, std::function<bool(const flow::Level&)> wanted = {});

/// Reads a row of the table of one kind of board.
Result<flow::Level> levelOf(flow::BoardKind kind, const Row& row);

}  // namespace levels
