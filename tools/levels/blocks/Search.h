#pragma once

#include "games/blocks/rules/Level.h"

namespace levels::fitting {

struct Effort {
    int nodes = 0;
    int solutions = 0;
};

/// Looks for every cover, always filling the cell that the fewest placings reach. It gives up on a level with too
/// many positions to visit.
Result<Effort> searchCovers(const blocks::Level& level);

}  // namespace levels::fitting
