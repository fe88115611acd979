/*
 * Turns a rope's points into drawing calls on a canvas. A straight piece goes through the same
 * path as a curve of two points, and a look without a texture ends there as a plain line. With a
 * texture, the points become one strip of triangles: a cap, one quad for each stretch between
 * neighbouring points, and another cap. The curve points and the swing factor are pure arithmetic
 * and keep no state.
 */
#include "games/weave/view/RopeDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Renderer.h"

namespace weave {
namespace {

/// Where the ends of the picture meet its middle, which is stretched along the rope.
constexpr float kCapShare = 1.f / 7;

engine::Corner corner(Vec2 position, float u, float v) {
    return {position, Color::white(), {u, v}};
}

// Splits the quad into two triangles that share the diagonal b–c, so the callers must pass both
// edges in the same sense, u = 0 first; swapping one pair would twist the quad.
void quad(std::vector<engine::Corner>& out, engine::Corner a, engine::Corner b, engine::Corner c, engine::Corner d) {
    // a–b is one edge across the rope, c–d the next.
    out.insert(out.end(), {a, b, c, b, d, c});
}

// A quarter turn: (1, 0) becomes (0, 1). The length is kept, so a unit direction times the radius
// gives half the rope's width.
Vec2 leftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

int ropePicture(int rope, bool answering, bool mirror) {
    if (mirror) return rope == 0 ? 1 : 3;
    return rope == 0 ? (answering ? 1 : 2) : (answering ? 3 : 4);
}

void drawPiece(engine::Canvas& canvas, Vec2 from, Vec2 to, const RopeLook& look) {
    const Vec2 points[] = {from, to};
    drawCurve(canvas, points, look);
}

void drawCurve(engine::Canvas& canvas, std::span<const Vec2> points, const RopeLook& look) {
    if (points.size() < 2) return;
    if (!look.texture) {
        if (points.size() == 2) {
            canvas.drawSegment(points[0], points[1], look.radius, look.color);
        } else {
            canvas.drawPolyline(points, look.radius, look.color);
        }
        return;
    }
    // The picture lies across the rope: its bottom seventh beyond the first point, its middle stretched along the
    // rope, its top seventh beyond the last point.
    const float r = look.radius;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        along.push_back(along.back() + glm::length(points[i] - points[i - 1]));
    const float length = along.back();
    // Points that all coincide have no length to share the picture over, and the divisions by
    // `length` below would fail.
    if (length <= 0) return;
    // An inner point takes its direction from its neighbours on both sides, an end point from its
    // one neighbour. Where those neighbours coincide there is nothing to normalize, and (1, 0)
    // stands in.
    const auto directionAt = [&](std::size_t i) {
        const Vec2 before = points[i > 0 ? i - 1 : 0];
        const Vec2 after = points[std::min(i + 1, points.size() - 1)];
        const Vec2 step = after - before;
        return glm::length(step) > 0 ? glm::normalize(step) : Vec2(1, 0);
    };
    std::vector<engine::Corner> corners;
    const Vec2 first = directionAt(0);
    const Vec2 last = directionAt(points.size() - 1);
    const Vec2 startBack = points.front() - first * r;
    quad(corners, corner(startBack - leftOf(first) * r, 0, 1), corner(startBack + leftOf(first) * r, 1, 1),
         corner(points.front() - leftOf(first) * r, 0, 1 - kCapShare),
         corner(points.front() + leftOf(first) * r, 1, 1 - kCapShare));
    // Both quads that meet at a point use the same direction there, so their edges coincide and
    // the bend shows no gap. The picture's v runs from 6/7 at the first point to 1/7 at the last;
    // halfway along the rope it is 6/7 - 5/7 * 0.5 = 0.5.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 n0 = leftOf(directionAt(i - 1)) * r;
        const Vec2 n1 = leftOf(directionAt(i)) * r;
        const float v0 = 1 - kCapShare - (1 - 2 * kCapShare) * along[i - 1] / length;
        const float v1 = 1 - kCapShare - (1 - 2 * kCapShare) * along[i] / length;
        quad(corners, corner(points[i - 1] - n0, 0, v0), corner(points[i - 1] + n0, 1, v0),
             corner(points[i] - n1, 0, v1), corner(points[i] + n1, 1, v1));
    }
    const Vec2 endAhead = points.back() + last * r;
    quad(corners, corner(points.back() - leftOf(last) * r, 0, kCapShare),
         corner(points.back() + leftOf(last) * r, 1, kCapShare), corner(endAhead - leftOf(last) * r, 0, 0),
         corner(endAhead + leftOf(last) * r, 1, 0));
    canvas.drawTriangles(std::move(corners), look.texture);
}

std::vector<Vec2> bezierPoints(Vec2 start, Vec2 control, Vec2 end) {
    constexpr int kSteps = 200;
    std::vector<Vec2> points;
    points.reserve(kSteps + 1);
    for (int i = 0; i < kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        points.push_back((1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end);
    }
    // The end is added as given, not computed, so the curve meets it without rounding; the result
    // has 201 points.
    points.push_back(end);
    return points;
}

float swingFactor(float progress) {
    // Ten swings of ten steps; each swing runs from one side to the other, a tenth less far each time.
    const int step = std::clamp(static_cast<int>(progress * 100), 0, 100);
    if (step >= 100) return 0;
    // At progress 0.1 the step is 10, so swing is 2 and within is 1: from -0.9 towards 0.8, a
    // tenth of the way, gives -0.73.
    const int swing = step / 10 + 1;
    const int within = step % 10 + 1;
    const float sign = swing % 2 == 1 ? 1.f : -1.f;
    const float from = sign * static_cast<float>(11 - swing) / 10;
    const float to = -sign * static_cast<float>(10 - swing) / 10;
    return from + (to - from) * static_cast<float>(within) / 10;
}

}  // namespace weave
