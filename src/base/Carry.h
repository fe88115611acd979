#pragma once

#include "base/Geometry.h"

/// How a finger carries a piece, on every board and in every mini game: the point of the piece that the finger took
/// stays under the finger, at the same place in the piece however much the piece grows as it is lifted, and the whole
/// piece stays inside the window. No piece jumps away from the finger as it is taken, and none rides above it by a
/// height of its own, so a player learns once where a piece goes when the finger lets go.
class Carry {
public:
    /// `resting` is the piece's box as the finger comes down at `finger`, `carried` its size while it is carried, and
    /// `window` the area that it may not leave, all in one space. A finger outside the resting box (a tray's larger
    /// hit area) holds the piece by the box's nearest point.
    Carry(const Rect& resting, Size carried, Vec2 finger, const Rect& window);

    /// The carried box for the finger at this point. A box larger than the window keeps its lower left in it.
    Rect boxAt(Vec2 finger) const;

    /// Where the finger goes to carry the box's lower left to `corner`, for a box that then lies in the window.
    Vec2 fingerFor(Vec2 corner) const { return corner + m_share * m_carried.corner(); }

    /// The point that the finger took, as a share of the box's width and height from its lower left.
    Vec2 share() const { return m_share; }

private:
    Size m_carried;
    Rect m_window;
    Vec2 m_share{};
};
