#pragma once

#include "games/connect/rules/Level.h"

namespace levels {

/// Whether a level can be solved in any way but its answer. A SAT solver decides, so this is exact, and independent
/// of the deduction by which the generator chooses.
bool hasOtherSolution(const flow::Level& level);

}  // namespace levels
