/*
 * Finds the upright box around a mapped rectangle and inverts affine maps.
 */
#include "base/Geometry.h"

#include <cmath>

Rect Affine::apply(const Rect& rect) const {
    // A quarter turn (a = d = 0, b = 1, c = -1) makes 4 by 2 into 2 by 4.
    const Size size(std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height));
    return Rect::around(apply(rect.center()), size);
}

Affine Affine::inverted() const {
    constexpr float kFarAway = 1e9f;
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}
