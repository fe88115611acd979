#pragma once

#include <vector>

#include "base/Geometry.h"

namespace blocks {

/// Things of several sizes, laid out at one scale.
struct Shelving {
    float scale = 0;
    std::vector<Vec2> centres;
};

/// Spreads them evenly from left to right, in one row or in two or three, whichever shows them largest: by turns, or
/// with the tallest sharing a row.
Shelving shelve(const std::vector<Size>& sizes, const Rect& room, float largestScale);

}  // namespace blocks
