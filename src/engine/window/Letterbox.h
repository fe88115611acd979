#pragma once

#include "base/Geometry.h"
#include "engine/graphics/DrawList.h"

namespace engine {

/// The largest box of the shape of `content` that fits in the middle of a window of that many pixels.
PixelBox letterbox(Size content, int width, int height);

}  // namespace engine
