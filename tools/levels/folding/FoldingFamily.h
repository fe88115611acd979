#pragma once

#include "levels/shared/Family.h"

namespace levels {

/// The one table of folding boards.
Family foldingFamily();

}  // namespace levels
