#pragma once

#include "levels/shared/Family.h"

namespace levels {

/// The six tables of Blocks.
Family blocksFamily();

}  // namespace levels
