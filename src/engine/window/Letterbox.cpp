#include "engine/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelBox letterbox(Size content, int width, int height) {
    const float scale = std::min(width / content.width, height / content.height);
    // A bar of a single pixel is worse than a picture stretched by as much.
    const auto bar = [&](int room, float length) {
        return std::max(0, room - static_cast<int>(std::lround(length * scale))) / 2;
    };
    const int left = bar(width, content.width);
    const int bottom = bar(height, content.height);
    return {left, bottom, width - left, height - bottom};
}

}  // namespace engine
