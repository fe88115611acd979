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
    /// The tray's band on the screen, from its bottom.
    struct Band {
        float bottom;
        float height;
    };

    /// The plain layout, in whose units a position is saved. The level must outlive it.
    Layout(const Level& level, Size screen);

    /// The layout that is shown: a small board is magnified, and the pieces fill the tray in even rows.
    Layout fitted(bool aboveBanner) const;

    const Level& level() const { return m_level; }
    /// The whole screen that the layout fills.
    Rect screen() const { return {0, 0, m_screen.width, m_screen.height}; }
    Size cellSize() const { return m_cellSize; }
    /// Below 1 on a board that had to shrink, and above it on a magnified one.
    float boardScale() const { return m_cellSize.width / m_level.rules().cellSize.width; }
    /// The box around a cell of the board. Those of hexagons and triangles overlap.
    Rect boxOf(Cell cell) const;
    /// The box around all cells of the board.
    Rect boardBox() const;
    /// The box around one of the piece's cells.
    Rect boxOf(PieceId piece, Cell cell, const Pose& pose) const;
    /// The box around a whole piece.
    Rect boxOf(PieceId piece, const Pose& pose) const;
    /// The middle of the shape that a cell draws in a box; that of a triangle lies nearer to its base.
    Vec2 centreOf(Cell cell, const Rect& box) const;

    Rect trayBar() const { return m_trayBar; }
    /// A cell of a piece in the tray. In the plain tray it is the unit of the padded boxes.
    Size trayCellSize() const { return m_trayCellSize; }
    /// Where a piece rests.
    Pose poseOf(PieceId piece, Place place) const;
    /// Whether every piece lies well inside the tray and `gap` from the others.
    bool trayHasRoom(float gap) const;

    /// The offset to which a carried piece snaps, if it is near enough to one.
    Place snap(PieceId piece, const Pose& carried) const;

private:
    void placeBoard();
    void placeTray();
    void magnifyBoard();
    /// Shrinks and moves the board, if it must, to keep it clear of a tray that reaches up to `trayTop`.
    void giveWayTo(float trayTop);
    /// Shelves the pieces in the tray, no larger than kLargestFittedScale of `fullCell`, the board's cell before it
    /// gave way.
    void fillTray(const Band& band, float fullCell);

    const Level& m_level;
    Size m_screen;
    Size m_cellSize;
    Vec2 m_pitch{};   ///< From one value of a cell's x or y to the next.
    Vec2 m_origin{};  ///< The corner of the cell (0, 0).
    Rect m_trayBar;
    Size m_trayCellSize;
    std::vector<Pose> m_slots;  ///< By piece.
};

}  // namespace blocks
