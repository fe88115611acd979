#pragma once

#include "base/Result.h"

namespace bench {

/// The hint solvers of Sokoban and the escape, from the start of every level and from points along its way out:
/// the time of a solve and the memory that one solve takes.
Status measureSolvers();

}  // namespace bench
