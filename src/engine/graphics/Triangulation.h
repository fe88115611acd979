#pragma once

#include <span>
#include <vector>

#include "base/Geometry.h"

namespace engine {

/// The same outline counter-clockwise, without repeated points.
std::vector<Vec2> normalizedOutline(std::span<const Vec2> outline);

/// Three indices into a normalized outline for each triangle that fills it.
std::vector<int> triangulate(std::span<const Vec2> outline);

}  // namespace engine
