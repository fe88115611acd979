#include "games/weave/rules/Layout.h"

#include <cmath>

#include "games/weave/rules/Puzzle.h"

namespace weave {
namespace {

/// The board stands at the foot of the room that the frame leaves free, and the preview of the figure above it, clear
/// of the title.
constexpr float kBoardDrop = 265;
constexpr float kPreviewRise = 365;
constexpr float kHoverMargin = 10;

/// The middle of cell `index` of `count` cells of `item` with equal gaps, across a side of `side` starting at 0.
float spread(int index, int count, float item, float side) {
    const float gap = (side - static_cast<float>(count) * item) / static_cast<float>(count + 1);
    return static_cast<float>(index + 1) * gap + static_cast<float>(index) * item + item / 2;
}

}  // namespace

Layout::Layout(Size visible, int size, Variant variant)
    : m_size(size),
      m_hoverMargin(variant == Variant::Two ? 0 : kHoverMargin),
      m_boardCenter(visible.width / 2, visible.height / 2 - kBoardDrop),
      m_previewCenter(visible.width / 2, visible.height / 2 + kPreviewRise) {}

Vec2 Layout::at(GridSpot spot) const {
    // Grid spots between points are placed by the same steps, so marks sit where the segments meet.
    const float step = item() + (kBoardSide - static_cast<float>(m_size) * item()) / static_cast<float>(m_size + 1);
    const float first = spread(0, m_size, item(), kBoardSide);
    const Vec2 corner = m_boardCenter - Vec2(kBoardSide / 2);
    return corner + Vec2(first + spot.x * step, first + spot.y * step);
}

Vec2 Layout::preview(int id) const {
    const GridPoint point = pointOf(id, m_size);
    const Vec2 corner = m_previewCenter - Vec2(kPreviewSide / 2);
    return corner + Vec2(spread(point.x, m_size, previewItem(), kPreviewSide),
                         spread(point.y, m_size, previewItem(), kPreviewSide));
}

int Layout::pick(const Puzzle& puzzle, Vec2 point) const {
    return pick(puzzle, point, puzzle.activeRope());
}

int Layout::pick(const Puzzle& puzzle, Vec2 point, int rope) const {
    int picked = -1;
    float nearest = kPickReach;
    const auto& lines = puzzle.position().lines;
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        if (lines[index].rope != rope) continue;
        const float distance = distanceToSegment(point, board(lines[index].a), board(lines[index].b));
        if (distance < nearest || (picked < 0 && distance <= nearest)) {
            picked = index;
            nearest = distance;
        }
    }
    return picked;
}

int Layout::hover(Vec2 point, int a, int b) const {
    const float half = item() / 2 + m_hoverMargin;
    int found = -1;
    for (int id = 0; id < m_size * m_size; ++id) {
        if (id == a || id == b) continue;
        const Vec2 center = board(id);
        if (std::abs(point.x - center.x) <= half && std::abs(point.y - center.y) <= half) found = id;
    }
    return found;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float along = glm::dot(p - a, d);
    if (along <= 0) return glm::length(p - a);
    const float squared = glm::dot(d, d);
    if (along >= squared) return glm::length(p - b);
    return glm::length(p - (a + d * (along / squared)));
}

}  // namespace weave
