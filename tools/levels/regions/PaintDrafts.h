#pragma once

#include <optional>
#include <vector>

#include "base/Random.h"
#include "games/regions/rules/Clues.h"
#include "games/regions/rules/Painting.h"
#include "levels/regions/CellSet.h"
#include "levels/shared/Family.h"

namespace levels::regions {

using ::regions::Family;

/// How one batch of painting levels is drafted.
struct PaintRecipe {
    Range columns;
    Range rows;
    Range clues;
    std::vector<Family> shapes;  ///< The shape families besides numbers and rectangles.
    bool numbers = true;
    bool rectangles = true;
    int largestNumber = 7;
    /// Each region's first clue is the tightest of this many that fit it.
    int samples = 1;
};

/// Tiles a board, clues each region, and re-clues until the clues admit one cover; nothing when it does not come to
/// one in time.
std::optional<Row> draftPainting(const PaintRecipe& recipe, Random& random);

/// The columns of a painting row from a board, its clues and its regions, clue k in region k.
Row paintRow(int columns, int rows, const std::vector<::regions::Clue>& clues, const std::vector<CellSet>& regions);

}  // namespace levels::regions
