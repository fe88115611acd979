#pragma once

#include "frame/LevelRef.h"

namespace frame {

/// Writes down all that follows from solving the level in play: progress, experience and its coins, the medal,
/// missions, analytics and scores. A level that was passed before only counts as a solve.
/// Answers whether it completed its package.
bool recordSolvedLevel(const LevelRef& level, bool withoutHint);

}  // namespace frame
