#pragma once

#include <vector>

#include "base/Geometry.h"
#include "games/blocks/rules/Puzzle.h"

namespace blocks {

/// Where and how large a piece is drawn.
struct Pose {
    /// The bottom left corner of the box of its anchor.
    Vec2 corner{0, 0};
    float scale = 1;
    /// Between its cells.
    float gap = 0;

    bool operator==(const Pose&) const = default;
};

/// Where a level's board and tray lie on a screen of some size.
class Layout {
public:
    /// The level must outlive the layout.
    Layout(const Level& level, Size screen);

    /// Draws a low tray as high as the other, clear of buttons that a banner has pushed up. The slots stay.
    void raiseTray();

    const Level& level() const { return m_level; }
    Size cellSize() const { return m_cellSize; }
    /// Below 1 on a board that had to shrink.
    float boardScale() const { return m_cellSize.width / m_level.rules().cellSize.width; }
    /// The box around a cell of the board. Those of hexagons and triangles overlap.
    Rect boxOf(Cell cell) const;
    /// The box around one of the piece's cells.
    Rect boxOf(PieceId piece, Cell cell, const Pose& pose) const;
    /// The box around a whole piece.
    Rect boxOf(PieceId piece, const Pose& pose) const;
    /// The middle of the shape that a cell draws in a box; that of a triangle lies nearer to its base.
    Vec2 centreOf(Cell cell, const Rect& box) const;

    Rect trayBar() const { return m_trayBar; }
    float trayScale() const { return m_slots.front().scale; }
    /// Where a piece belongs. The resume text and the padded boxes go by this.
    Pose slotOf(PieceId piece, Place place) const;
    /// Where it is drawn: in its slot, but in a tray of two rows enlarged as far as its neighbours leave room.
    Pose poseOf(PieceId piece, Place place) const;
    /// Whether these poses, by piece, keep every piece well inside the tray and `gap` from the others.
    bool haveRoom(const std::vector<Pose>& poses, float gap) const;

    /// The offset to which a carried piece snaps, if it is near enough to one.
    Place snap(PieceId piece, const Pose& carried) const;

private:
    void placeBoard(Size screen);
    void placeTray(Size screen);
    void enlargeTray();
    Pose enlarged(PieceId piece, float zoom) const;

    const Level& m_level;
    Size m_cellSize;
    Vec2 m_pitch{};   ///< From one value of a cell's x or y to the next.
    Vec2 m_origin{};  ///< The corner of the cell (0, 0).
    Rect m_trayBar;
    std::vector<Pose> m_slots;  ///< By piece.
    std::vector<Pose> m_drawn;
};

}  // namespace blocks
