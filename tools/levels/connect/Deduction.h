#pragma once

#include "base/Result.h"
#include "games/connect/rules/Level.h"

namespace levels {

/// Solves a level as a patient player would, drawing what is forced and guessing where nothing is, and returns the
/// number of guesses that it takes to try everything. Fails on a second solution and on a level that takes too long.
Result<int> countBranches(const flow::Level& level);

}  // namespace levels
