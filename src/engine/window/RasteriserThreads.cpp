#include "engine/window/RasteriserThreads.h"

#include <algorithm>

namespace engine {
namespace {

/// Up to this many pixels, two threads; up to the second, four; beyond, eight. Measured over a fast drag in windows of
/// 270 x 480, 540 x 960 and 1080 x 1920 (see the speed page).
constexpr long kTwoThreadsUpTo = 1'000'000;
constexpr long kFourThreadsUpTo = 2'100'000;

}  // namespace

std::optional<int> rasteriserThreads(int width, int height, int cores, const char* chosen) {
    if (chosen && *chosen) return std::nullopt;
    const long pixels = static_cast<long>(std::max(width, 0)) * std::max(height, 0);
    const int wanted = pixels <= kTwoThreadsUpTo ? 2 : pixels <= kFourThreadsUpTo ? 4 : 8;
    return std::clamp(wanted, 1, std::max(cores, 1));
}

}  // namespace engine
