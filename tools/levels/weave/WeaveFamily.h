#pragma once

#include "levels/shared/Family.h"

namespace levels {

/// The three rope tables: plain, mirrored and two ropes.
Family weaveFamily();

}  // namespace levels
