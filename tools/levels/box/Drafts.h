#pragma once

#include "games/box/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels::boxes {

/// What the levels of a batch are like.
struct Recipe {
    Range columns;
    Range rows;
    Range moves;
    /// How many kinds of box a level may use, at most box::kKinds.
    int kinds = 3;
    int mostBoxes = 30;
    int surplus = 3;
};

/// The row's columns after the id.
std::vector<std::string> columns();

Result<box::Level> levelOf(const Row& row);

/// Works backwards from an empty board: each step inserts a run of three or four of one kind, at times under or
/// beside a second run, and then undoes one swap or slide that would have made it. A step is kept when no run
/// stands before it and the move gives back the board it came from. The row is kept when no shorter answer exists.
Draft draftOf(Recipe recipe);

/// The same text for levels that are each other mirrored left to right or with their kinds changed round.
std::string identityOf(const box::Level& level);

}  // namespace levels::boxes
