#pragma once

#include "games/bridge/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels::bridging {

/// What the levels of a batch are like.
struct Recipe {
    int side = 5;
    Range islands{5, 7};
    /// The chance of a second bridge on a line.
    float doubles = 0.35f;
    /// The chance that a free line between neighbours gets bridges after the tree is grown.
    float extras = 0.3f;
};

Result<bridge::Level> levelOf(const Row& row);

/// A tree of bridges grown from one island, islands never side by side, then some lines more that cross nothing.
Draft draftOf(Recipe recipe);

/// The first lesson: two islands of 1, the second above or right of the first.
Draft firstLessonOf(int side);
/// The second lesson: islands of 1, 3 and 2 in that order, the second two columns right of the first with nothing
/// above the first, the third above, below or right of the second.
Draft secondLessonOf(int side);

}  // namespace levels::bridging
