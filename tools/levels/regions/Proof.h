#pragma once

#include "base/Result.h"
#include "levels/shared/Family.h"

namespace levels::regions {

/// A painting level is valid, its clues admit its answer alone (or, for a lesson, the lesson paints the answer), and
/// it is won by drags from the clues and by hints alone.
Status provePainting(int id, const Row& row, bool lessons);

/// A chain level is valid, square, has one way only, and is won by drags and by hints alone; levels 0 and 1 also
/// play their lessons through.
Status proveChains(int id, const Row& row);

}  // namespace levels::regions
