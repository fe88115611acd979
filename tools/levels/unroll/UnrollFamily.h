#pragma once

#include <optional>
#include <string>

#include "games/unroll/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels {

/// The two tables of the track game.
Family unrollFamily();

namespace tracks {

/// How one batch of levels is drafted.
struct Recipe {
    int side = 4;
    Range trackCells;
    Range emptyCells;
    /// Of the tiles that are not caps.
    Range fixedTiles;
    Range scrambleSlides;
    /// Drafts that come home in fewer slides are dropped.
    int leastSlides = 1;
};

/// A track between two caps, decoys around it, then slides from the solved board. Nothing when the search cannot
/// bring it back.
Draft draftOf(Recipe recipe);
/// The lesson: on a board of 4, the tile in cell 9 slides left, then the one in cell 5 down.
Draft lessonDraft();

Result<unroll::Level> levelOf(const Row& row);
/// The same for boards that are one another turned or mirrored.
std::string identityOf(const unroll::Level& level);
/// Not solved at the start, brought home by the search within its limit, its own track reachable, and the lesson
/// played by its two slides.
Status prove(const unroll::Level& level, bool lesson);

}  // namespace tracks
}  // namespace levels
