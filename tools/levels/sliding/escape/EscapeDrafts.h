#pragma once

#include "games/sliding/rules/Escape.h"
#include "levels/shared/Family.h"

namespace levels::escaping {

/// What the levels of a batch are like.
struct Recipe {
    int changes = 100;  ///< Blocks added, removed or moved while the hardest start is kept.
    int surplus = 3;
    int fewestSlides = 2;  ///< A draft whose key gets out in fewer is dropped.
};

Result<sliding::EscapeLevel> levelOf(const Row& row);

/// The board on which the farthest start is farthest from an escape, grown one change at a time.
Draft draftOf(Recipe recipe);

/// Two blocks: the key at the left of its row and a block across its way that slides down to the bottom row.
Draft lessonOf();

/// The fewest slides that bring the key to the exit, its last slide counted. Fails when there are none.
Result<int> fewestSlides(const sliding::EscapeLevel& level);

struct Measure {
    int slides = 0;         ///< As fewestSlides.
    std::string positions;  ///< The same for every start that slides into another: they are one level.
};

/// Fails when the key cannot get out.
Result<Measure> measure(const sliding::EscapeLevel& level);

}  // namespace levels::escaping
