#pragma once

#include <optional>
#include <vector>

#include "base/Random.h"
#include "games/regions/rules/Chains.h"
#include "levels/regions/CellSet.h"
#include "levels/shared/Family.h"

namespace levels::regions {

using ::regions::ChainLevel;

struct ChainCovers {
    int solutions = 0;
    long nodes = 0;
    bool gaveUp = false;
};

/// Counts the ways of drawing arms so that every number is met and every plain cell covered, up to `limit`,
/// branching on the number with the fewest ways left.
ChainCovers countChains(const ChainLevel& level, int limit, long nodeLimit);

/// How one batch of chain levels is drafted.
struct ChainRecipe {
    Range side;
    int longestArm = 4;
    /// Level 1's lesson: the first number's first arm runs up three cells or more.
    bool armUpFirst = false;
    /// At most this many numbers.
    int mostNumbers = 40;
};

/// Numbers at random cells with one to three straight arms, then every lone cell joins an arm in line; kept when the
/// numbers admit one way only.
std::optional<Row> draftChains(const ChainRecipe& recipe, Random& random);

}  // namespace levels::regions
