#pragma once

#include "levels/shared/Family.h"

namespace levels {

/// The classic table of boxes and the extension table of tall stacks.
Family boxFamily();

}  // namespace levels
