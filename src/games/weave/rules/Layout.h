#pragma once

#include "base/Geometry.h"
#include "games/weave/rules/Geometry.h"
#include "games/weave/rules/Level.h"

namespace weave {

class Puzzle;

/// Where the board and the preview lie on the screen, and what lies under a finger. The level tool proves its
/// levels on the same layout.
class Layout {
public:
    /// A finger takes the nearest segment within this distance.
    static constexpr float kPickReach = 75;
    static constexpr float kBoardSide = 900;
    static constexpr float kPreviewSide = 270;

    Layout(Size visible, int size, Variant variant);

    int size() const { return m_size; }
    /// The width of one grid point's picture.
    float item() const { return 400.f / static_cast<float>(m_size); }
    float previewItem() const { return 0.43f * kPreviewSide / static_cast<float>(m_size); }
    /// Half the width of the drawn rope.
    float ropeRadius() const { return 50.f / static_cast<float>(m_size); }
    float previewRadius() const { return 0.072f * kPreviewSide / static_cast<float>(m_size); }
    Vec2 boardCenter() const { return m_boardCenter; }
    Vec2 previewCenter() const { return m_previewCenter; }

    Vec2 board(int id) const { return at(pointOf(id, m_size)); }
    Vec2 at(GridPoint point) const { return at(GridSpot{float(point.x), float(point.y)}); }
    Vec2 at(GridSpot spot) const;
    Vec2 preview(int id) const;

    /// The segment of the answering rope nearest to the point, within reach; the earlier of two as near. −1 for none.
    int pick(const Puzzle& puzzle, Vec2 point) const;
    /// The same among the segments of one rope.
    int pick(const Puzzle& puzzle, Vec2 point, int rope) const;
    /// The grid point whose box holds the point, other than the held segment's ends a and b; the last in id order
    /// wins. −1 for none.
    int hover(Vec2 point, int a, int b) const;

private:
    int m_size;
    /// Two ropes hover a grid point only over its own picture; the others allow a margin around it.
    float m_hoverMargin;
    Vec2 m_boardCenter;
    Vec2 m_previewCenter;
};

/// The distance from p to the segment a–b.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b);

}  // namespace weave
