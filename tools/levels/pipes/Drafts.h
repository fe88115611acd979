#pragma once

#include "games/pipes/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels::plumbing {

/// What the levels of a batch are like.
struct Recipe {
    int side = 4;
    Range networks{2, 3};
    /// Networks fed by two primaries, whose sinks want the mix.
    Range mixes{0, 0};
    /// Crossings and double elbows.
    Range specials{0, 0};
};

Result<pipes::Level> levelOf(const Row& row);

/// A board covered by networks that branch at most three ways, each from its source to its sinks, with one answer.
Draft draftOf(Recipe recipe);

/// As `draftOf`, but every pipe is one tap short of its place, so that one tap on each in turn solves it.
Draft lessonOf(Recipe recipe);

}  // namespace levels::plumbing
