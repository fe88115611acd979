#pragma once

#include "games/fill/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels::filling {

/// What the levels of a batch are like.
struct Recipe {
    int columns = 4;
    int rows = 4;
    Range bridges{0, 0};
    Range jumps{0, 0};
    /// The most of the grid that the stroke may leave out, which becomes holes.
    float holes = 0.2f;
};

Result<fill::Level> levelOf(const Row& row);

/// A walk that goes where it has the fewest ways on, now and then crossing its own straight pass, which makes a bridge,
/// or stepping onto a jump cell whose partner it leaves by; what it misses becomes holes.
Draft draftOf(Recipe recipe);

/// The positions that a depth-first search for a stroke visits, up to `cap`.
int searchNodes(const fill::Level& level, int cap);

}  // namespace levels::filling
