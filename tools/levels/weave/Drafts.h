#pragma once

#include "games/weave/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels::rope {

/// What the levels of a batch are like.
struct Recipe {
    weave::Variant variant = weave::Variant::Plain;
    int size = 0;
    /// For each rope; a mirror level moves only the first.
    Range moves;
    int surplus = 4;
};

/// The row's columns for the variant, after the id.
std::vector<std::string> columnsOf(weave::Variant variant);

Result<weave::Level> levelOf(weave::Variant variant, const Row& row);

/// A chain or loop of two to four segments, pulled over new pegs by random moves; the result is the target. Kept
/// only when it needs as many moves as it has corners to peg.
Draft draftOf(Recipe recipe);

}  // namespace levels::rope
