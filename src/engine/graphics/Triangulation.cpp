#include "engine/graphics/Triangulation.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Positive when a, b, c turn left.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the corner a, b, c can be cut off what remains of the outline.
bool isEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> outline, const std::vector<int>& remaining) {
    if (turn(a, b, c) <= 0) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Vec2 point = outline[index];
        if (point == a || point == b || point == c) return false;
        return turn(a, b, point) >= 0 && turn(b, c, point) >= 0 && turn(c, a, point) >= 0;
    });
}

}  // namespace

std::vector<Vec2> normalizedOutline(std::span<const Vec2> outline) {
    constexpr float kSamePoint = 1e-3f;
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePoint; };
    std::vector<Vec2> points(outline.begin(), outline.end());
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    while (points.size() > 1 && same(points.front(), points.back())) points.pop_back();

    float area = 0;
    for (size_t i = 2; i < points.size(); ++i) area += turn(points[0], points[i - 1], points[i]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

std::vector<int> triangulate(std::span<const Vec2> outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<int> triangles;
    // A whole round without an ear leaves only points in a line, or an outline that crosses itself.
    for (size_t at = 0, misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const size_t count = remaining.size();
        at %= count;
        const int a = remaining[(at + count - 1) % count], b = remaining[at], c = remaining[(at + 1) % count];
        if (isEar(outline[a], outline[b], outline[c], outline, remaining)) {
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace engine
