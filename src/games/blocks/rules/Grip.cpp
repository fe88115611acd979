/*
 * Decides which piece a touch takes hold of, and turns such grips into finger moves. A short-lived
 * Search tries the pieces on the board, then those drawn in the tray, then the padded boxes, and
 * the first find wins. Both functions that return a Drag ask gripAt too, so their moves start from
 * the same choice as a touch.
 */
#include "games/blocks/rules/Grip.h"

#include <algorithm>
#include <cmath>

namespace blocks {
namespace {

/// A touch this near to a piece in the tray means that piece, though the boxes of its neighbours may reach as far.
constexpr float kFingerRadius = 48;

/// How far a point lies outside the shape that a cell draws in a box; negative inside it.
float distanceOutside(Lattice lattice, Cell cell, const Rect& box, Vec2 point) {
    // The result is the greatest distance to any edge line, which near a corner is less than the
    // true distance. For a hexagon's box of 100 by 87, the right tip gives 50 * 0.866 - 43.5,
    // about 0.
    constexpr float kSine60 = 0.866f;
    const float across = std::abs(point.x - box.center().x);
    const float up = point.y - box.center().y;
    const float vertical = std::abs(up) - box.height / 2;
    if (lattice == Lattice::Square) return std::max(vertical, across - box.width / 2);
    if (lattice == Lattice::Hexagon) return std::max(vertical, across * kSine60 + (std::abs(up) - box.height) / 2);
    // A triangle that points down is measured upside down, so one formula serves both.
    const float towardsApex = cell.isEven() ? up : -up;
    return std::max(vertical, across * kSine60 + towardsApex / 2 - box.height / 4);
}

class Search {
public:
    Search(const Puzzle& puzzle, const Layout& layout, Vec2 finger, const Rect& window)
        : m_puzzle(puzzle), m_level(puzzle.level()), m_layout(layout), m_finger(finger), m_window(window) {}

    std::optional<Grip> onBoard() const {
        std::optional<Grip> found;
        // There is no early exit, because a later piece in the stack replaces an earlier match. A
        // hinted one is taken only while nothing else has been found.
        for (const PieceId piece : m_puzzle.stack()) {
            const Nearest nearest = nearestCell(piece);
            // The upper of two pieces, unless that is fixed.
            if (nearest.distance <= 0 && !(found && m_puzzle.isHinted(piece))) found = grip(piece, nearest.cell);
        }
        return found;
    }

    std::optional<Grip> inTray() const {
        std::optional<Grip> found;
        // The limit shrinks with each find, so the nearest piece wins, and of two equally near the
        // earlier in the tray.
        float least = kFingerRadius;
        for (const PieceId piece : m_level.tray) {
            const Nearest nearest = nearestCell(piece);
            if (m_puzzle.placeOf(piece) || nearest.distance >= least) continue;
            least = nearest.distance;
            // Within the gap between cells a touch still holds the nearest cell. With a gap of 3,
            // a touch 10 away holds the piece by its handle instead.
            found = least <= pose(piece).gap ? grip(piece, nearest.cell) : gripByBox(piece);
        }
        return found;
    }

    std::optional<Grip> inBoxes() const {
        for (const PieceId piece : m_level.tray) {
            if (hasLowTray() && m_puzzle.placeOf(piece)) continue;
            if (paddedBox(piece).contains(m_finger)) return gripByBox(piece);
        }
        return std::nullopt;
    }

private:
    struct Nearest {
        Cell cell;
        float distance = INFINITY;
    };

    bool hasLowTray() const { return m_level.rules().tray == TrayKind::Low; }
    Pose pose(PieceId piece) const { return m_layout.poseOf(piece, m_puzzle.placeOf(piece)); }
    Rect boxOf(PieceId piece, Cell cell) const { return m_layout.boxOf(piece, cell, pose(piece)); }

    Cell handleOf(PieceId piece) const {
        return hasLowTray() ? m_level.pieces[piece].anchor : m_level.pieces[piece].cells.front();
    }

    Nearest nearestCell(PieceId piece) const {
        Nearest nearest;
        for (const Cell cell : m_level.pieces[piece].cells) {
            const float distance = distanceOutside(m_level.lattice(), cell, boxOf(piece, cell), m_finger);
            if (distance < nearest.distance) nearest = {cell, distance};
        }
        return nearest;
    }

    Rect paddedBox(PieceId piece) const {
        // Counted in tray cells from the handle's corner, even on the board. For 2 columns, up 1
        // and down 0, a low tray gives 2 + 4 cells across and 2 + 4 in height; a high one gives 3
        // + 4 and 4 + 6.
        const auto [columns, up, down] = m_level.reach(piece, handleOf(piece));
        const Vec2 before = hasLowTray() ? Vec2(2, down + 2) : Vec2(3, down + 4);
        const Vec2 after(columns + 2, up + down + (hasLowTray() ? 3 : 5));
        const Vec2 unit = m_layout.trayCellSize().corner();
        const Vec2 corner = boxOf(piece, handleOf(piece)).origin() - before * unit;
        const Vec2 extent = (before + after) * unit;
        return {corner.x, corner.y, extent.x, extent.y};
    }

    Grip grip(PieceId piece, Cell cell) const {
        const Rect carried = m_layout.boxOf(piece, Pose{});
        return {piece, cell, Carry(m_layout.boxOf(piece, pose(piece)), carried.size(), m_finger, m_window),
                carried.origin()};
    }

    Grip gripByBox(PieceId piece) const { return grip(piece, handleOf(piece)); }

    const Puzzle& m_puzzle;
    const Level& m_level;
    const Layout& m_layout;
    Vec2 m_finger;
    Rect m_window;
};

}  // namespace

std::optional<Grip> gripAt(const Puzzle& puzzle, const Layout& layout, Vec2 finger, const Rect& window) {
    const Search search(puzzle, layout, finger, window);
    if (const auto grip = search.onBoard()) return grip;
    if (const auto grip = search.inTray()) return grip;
    return search.inBoxes();
}

Drag dragFor(const Puzzle& puzzle, const Layout& layout, PieceId piece, Place place) {
    const Cell anchor = puzzle.level().pieces[piece].anchor;
    const Vec2 from = layout.centreOf(anchor, layout.boxOf(piece, anchor, layout.poseOf(piece, puzzle.placeOf(piece))));
    // The point lies inside the piece's own anchor, so a grip is expected; value() throws without
    // one. The end is worked out for grip.piece, which may be another piece.
    const Grip grip = gripAt(puzzle, layout, from, layout.screen()).value();
    return {from, grip.fingerFor(layout.poseOf(grip.piece, place))};
}

Drag lessonFor(const Puzzle& puzzle, const Layout& layout, PieceId piece) {
    const Level& level = layout.level();
    const Piece& shown = level.pieces[piece];
    const auto [columns, up, down] = level.reach(piece, shown.anchor);
    const Vec2 toMiddle = Vec2(columns, up - down + 1) * layout.cellSize().center();
    const Pose inTray = layout.poseOf(piece, std::nullopt);
    const Vec2 from = inTray.corner + toMiddle * inTray.scale;
    // If the point misses the piece or takes a neighbour, the grip says nothing about this piece,
    // and the end is estimated from its place in the answer.
    if (const auto grip = gripAt(puzzle, layout, from, layout.screen()); grip && grip->piece == piece) {
        return {from, grip->fingerFor(layout.poseOf(piece, kInAnswer))};
    }
    if (level.lattice() != Lattice::Triangle) return {from, layout.poseOf(piece, kInAnswer).corner + toMiddle};

    Vec2 sum{0, 0};
    for (const Cell cell : shown.cells) sum += layout.boxOf(cell).origin();
    return {from, sum / static_cast<float>(shown.cells.size())};
}

}  // namespace blocks
