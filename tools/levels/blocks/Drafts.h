#pragma once

#include "games/blocks/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels::fitting {

/// What the levels of a batch are like.
struct Recipe {
    blocks::BoardKind kind{};
    /// The longer side of a board of squares; the number of cells of any other.
    Range size;
    Range pieces;
    /// The most notches and holes.
    int bites = 0;
    /// This many are drafted for each level kept; more reach further into the rare hard ones.
    int surplus = 3;
};

Result<blocks::Level> levelOf(blocks::BoardKind kind, const Row& row);

Draft draftOf(Recipe recipe);

/// Levels with one answer, at which the tutorial's hand points well.
Draft lessonOf(Recipe recipe);

}  // namespace levels::fitting
