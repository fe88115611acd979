#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/splat/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels {

/// The two tables of the paint maze.
Family splatFamily();

namespace paint {

/// How a batch's mazes are carved.
struct Recipe {
    Range columns;
    Range rows;
    /// The share of the board that is floor, in percent.
    Range floor;
};

Result<splat::Level> levelOf(const Row& row);

/// Carves a maze by rolls of random way and length; each stop gets a wall that no later roll may open, so the rolls
/// are an answer. The answer stored is the shortest that a search finds, or the carved one where the search gives up.
Draft draftOf(Recipe recipe);

/// A maze of the lesson: one loop painted by rolls up, right, down and left.
Draft lessonDraft();

/// The same for mazes that are one another turned or mirrored.
std::string identityOf(const splat::Level& level);

/// The answer paints all, the board is not painted at the start, and the lesson's level takes the lesson's swipes.
Status prove(const splat::Level& level, bool lesson);

}  // namespace paint
}  // namespace levels
