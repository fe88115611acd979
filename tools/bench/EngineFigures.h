#pragma once

#include "base/Result.h"

namespace bench {

/// 2,000 sprites of one atlas: the draw calls and times while they all move, and the frames drawn while none does.
Status measureSprites();

}  // namespace bench
