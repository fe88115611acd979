#pragma once

#include "base/Result.h"

namespace bench {

/// The instructions that the game's own thread spends on a frame of each family's fast drag, counted under
/// callgrind, which the load of other programs does not change: `drag_frame_minstr`, in millions.
Status measureFixedWork();

}  // namespace bench
