#pragma once

#include "levels/shared/Family.h"

namespace levels {

/// The table of Sokoban.
Family sokobanFamily();

}  // namespace levels
