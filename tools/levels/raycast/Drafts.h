#pragma once

#include <optional>
#include <vector>

#include "games/raycast/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels::lasers {

/// What the levels of a batch are like.
struct Recipe {
    Range columns{3, 3};
    Range rows{3, 3};
    /// Kinds that blocks may have, reflect first.
    std::vector<raycast::Kind> kinds{raycast::Kind::Reflect};
    Range blocks{1, 1};
    /// More blocks than this are fixed in their place, so that the arrangements can be counted.
    int mostMovable = 3;
    Range holes{0, 0};
    Range emitters{1, 1};
    Range targets{1, 1};
    /// A kind that every level of the batch has.
    std::optional<raycast::Kind> shows;
};

Result<raycast::Level> levelOf(const Row& row);

/// Each block on a cell that the rays of the blocks before it reach; targets where the last of them lead.
Draft draftOf(Recipe recipe);

struct Arrangements {
    /// Ways to lay the movable blocks on the free cells, blocks of one kind being alike.
    int all = 0;
    /// Those that light every target.
    int solving = 0;
};

/// None when there are too many to count.
std::optional<Arrangements> countArrangements(const raycast::Level& level);

}  // namespace levels::lasers
