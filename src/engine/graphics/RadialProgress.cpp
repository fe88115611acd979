/*
 * Paints a sector of a sprite by cutting its picture's rectangle into triangles. draw() goes round
 * in quarter turns, narrows the rectangle to each with two calls of keepSide(), and collects the
 * triangles for a single call of the renderer. The setters repaint only when a value really
 * changes.
 */
#include "engine/graphics/RadialProgress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr int kQuadrants = 4;

/// The part of a convex outline on the side of the line through `pivot` that `normal` points to.
std::vector<Vec2> keepSide(const std::vector<Vec2>& outline, Vec2 pivot, Vec2 normal) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float fromSide = glm::dot(from - pivot, normal), toSide = glm::dot(to - pivot, normal);
        if (fromSide >= 0) kept.push_back(from);
        // The edge crosses the line, so the two sides differ and the divisor is not zero. Sides of
        // 3 and -1 put the crossing three quarters of the way along.
        if ((fromSide < 0) != (toSide < 0)) kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
    return kept;
}

}  // namespace

Ref<RadialProgress> RadialProgress::create(const std::string& picture) {
    Ref<RadialProgress> progress = make<RadialProgress>();
    progress->setPicture(picture);
    return progress;
}

void RadialProgress::setPercent(float percent) {
    percent = std::clamp(percent, 0.f, 100.f);
    if (std::exchange(m_percent, percent) != percent) markChanged();
}

void RadialProgress::setClockwise(bool clockwise) {
    if (std::exchange(m_clockwise, clockwise) != clockwise) markChanged();
}

void RadialProgress::draw(Renderer& renderer, const Affine& world) {
    const SpriteFrame& picture = frame();
    if (!picture) return;
    const Rect held = picture.trimmed;
    const std::vector<Vec2> outline{
        held.origin(), {held.right(), held.y}, {held.right(), held.top()}, {held.x, held.top()}};
    // The middle of the whole picture, not of its trimmed part, so that trimming does not shift
    // the pivot.
    const Vec2 center = picture.size.center();
    const Vec2 stretch = size().corner() / picture.size.corner();
    // The way a hand at this angle moves, at right angles to the hand itself; clockwise at twelve
    // o'clock that is to the right.
    const auto onward = [&](float angle) {
        return Vec2(m_clockwise ? std::cos(angle) : -std::cos(angle), -std::sin(angle));
    };

    const float sweep = kFullTurn * m_percent / 100;
    std::vector<Corner> corners;
    for (int quadrant = 0; quadrant < kQuadrants; ++quadrant) {
        const float from = kFullTurn * quadrant / kQuadrants;
        // Two cuts bound a sector only up to half a turn, hence the quarters. At 30 percent the
        // sweep is 108 degrees: the first covers 0 to 90, the second 90 to 108, and the third ends
        // the loop.
        const float to = std::min(sweep, kFullTurn * (quadrant + 1) / kQuadrants);
        if (to <= from) break;
        const std::vector<Vec2> sector = keepSide(keepSide(outline, center, onward(from)), center, -onward(to));
        for (size_t i = 2; i < sector.size(); ++i) {
            for (const Vec2& point : {sector[0], sector[i - 1], sector[i]}) {
                // Stretched only here, as the texture coordinates are looked up in the picture's
                // own units.
                corners.push_back({.position = point * stretch, .uv = picture.uvAt(point)});
            }
        }
    }
    renderer.drawTriangles(flipped(world), corners, picture.texture.get());
}

}  // namespace engine
