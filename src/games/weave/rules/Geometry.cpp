/*
 * Tells where rope segments would cross, overlap or fold back, and gives the place as a spot to
 * mark. Both checks decide by cross products and comparisons of whole grid coordinates, so
 * rounding never sways the verdict; only the spot itself is worked out in floats. An empty result
 * means no conflict or no fold.
 */
#include "games/weave/rules/Geometry.h"

#include <algorithm>
#include <cstdlib>

namespace weave {
namespace {

GridSpot middle(GridPoint a, GridPoint b) {
    return {(a.x + b.x) / 2.f, (a.y + b.y) / 2.f};
}

bool between(int value, int a, int b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

int sign(long value) {
    return (value > 0) - (value < 0);
}

}  // namespace

bool inBox(GridPoint p, GridPoint a, GridPoint b) {
    return between(p.x, a.x, b.x) && between(p.y, a.y, b.y);
}

std::optional<GridSpot> conflict(GridPoint p1, GridPoint p2, GridPoint p3, GridPoint p4) {
    const int d3 = sign(orientation(p1, p2, p3));
    const int d4 = sign(orientation(p1, p2, p4));
    const int d1 = sign(orientation(p3, p4, p1));
    const int d2 = sign(orientation(p3, p4, p2));
    if ((d3 == 0 && d4 == 0) || (d1 == 0 && d2 == 0)) {
        const bool f = inBox(p1, p3, p4);
        const bool g = inBox(p2, p3, p4);
        const bool i = inBox(p3, p1, p2);
        const bool h = inBox(p4, p1, p2);
        if ((f && g) || (i && h)) return middle(p1, p2);
        const bool sharesEnd = p1 == p3 || p1 == p4 || p2 == p3 || p2 == p4;
        // (0,0)–(2,0) and (1,0)–(3,0) each have one end inside the other, so the mark is (1,0).
        // (0,0)–(1,0) and (1,0)–(2,0) pass the same two tests and are let through only because
        // they share an end.
        if (f != g && i != h && !sharesEnd) return middle(p1, p2);
        return std::nullopt;
    }
    if (d3 * d4 < 0 && d1 * d2 < 0) {
        // The lines meet where p1 + t (p2 − p1) crosses p3–p4.
        const float dx = static_cast<float>(p2.x - p1.x);
        const float dy = static_cast<float>(p2.y - p1.y);
        const float ex = static_cast<float>(p4.x - p3.x);
        const float ey = static_cast<float>(p4.y - p3.y);
        // The strictly opposite signs above rule out parallel lines, so the divisor is not 0.
        const float t = ((p3.x - p1.x) * ey - (p3.y - p1.y) * ex) / (dx * ey - dy * ex);
        return GridSpot{p1.x + t * dx, p1.y + t * dy};
    }
    return std::nullopt;
}

std::optional<GridSpot> foldBack(GridPoint a, GridPoint b, GridPoint p) {
    const GridPoint toA{a.x - p.x, a.y - p.y};
    const GridPoint toB{b.x - p.x, b.y - p.y};
    if (static_cast<long>(toA.x) * (b.y - a.y) - static_cast<long>(toA.y) * (b.x - a.x) != 0) return std::nullopt;
    const bool sameWay = toA.x * toB.x > 0 || toA.y * toB.y > 0;
    if (!sameWay) return std::nullopt;
    // On one line the sum of column and row steps grows with the distance, so it finds the nearer
    // end without a root.
    const int far = std::abs(toB.x) + std::abs(toB.y);
    return std::abs(toA.x) + std::abs(toA.y) < far ? middle(p, a) : middle(p, b);
}

}  // namespace weave
