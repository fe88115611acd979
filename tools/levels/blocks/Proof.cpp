/*
 * Checks a level by playing it with the game's own Layout, Puzzle and grip code, and names it by
 * its shape. prove returns the first failure among the plain layout, the layout as shown, a drag
 * of each piece to its place, and play by hints alone. checkLesson follows the tutorial's hand
 * through the tray. identityOf feeds centred points to a Figure, so that positions do not count.
 */
#include "levels/blocks/Proof.h"

#include "games/blocks/rules/Grip.h"
#include "levels/shared/Figure.h"

namespace levels::fitting {
namespace {

using namespace blocks;

constexpr Size kScreen{1080, 1920};
/// What is left for the cells of the board between the tray and the level's title, with room for the frame.
constexpr Rect kBoardRoom{29, 705, 1022, 906};
constexpr float kLeastGap = 8;

/// The middle of a cell, on axes that a Figure can turn.
Point pointOf(blocks::Lattice lattice, Cell cell) {
    if (lattice == blocks::Lattice::Square) return {cell.x, cell.y};
    // Heights of triangles are in thirds of a row, since their middles lie one or two thirds up.
    const int height = lattice == blocks::Lattice::Hexagon ? cell.y : 3 * cell.y + (cell.isEven() ? 1 : 2);
    // The axes are slanted: for hexagons the steps (1, 1), (0, 2) and (1, -1) become (2, 0), (0,
    // 2) and (2, -2).
    return {2 * cell.x, height - cell.x};
}

/// Around their own middle, and enlarged to keep to whole numbers.
std::vector<Point> centred(blocks::Lattice lattice, const Cells& cells) {
    std::vector<Point> points;
    Point sum;
    for (const Cell cell : cells) {
        points.push_back(pointOf(lattice, cell));
        sum = {sum.x + points.back().x, sum.y + points.back().y};
    }
    const int count = static_cast<int>(cells.size());
    // Multiplies by the count instead of dividing the sum: x of 0 and 1 becomes -1 and 1, not
    // halves.
    for (Point& point : points) point = {point.x * count - sum.x, point.y * count - sum.y};
    return points;
}

Layout shownLayoutOf(const Level& level) {
    return Layout(level, kScreen).fitted(false);
}

Status checkDrags(const Layout& layout) {
    Puzzle puzzle(layout.level());
    for (const PieceId piece : layout.level().tray) {
        const Drag drag = dragFor(puzzle, layout, piece, kInAnswer);
        const Grip grip = gripAt(puzzle, layout, drag.from, layout.screen()).value();
        const Place place = layout.snap(piece, grip.poseAt(drag.to));
        const bool onScreen = Rect{0, 0, kScreen.width, kScreen.height}.contains(drag.to);
        // The order matters: place is tested before it is read, and lift and drop, which change
        // the puzzle, come last. The piece then stays on the board for the next drag.
        if (grip.piece != piece || !onScreen || !place || !puzzle.lift(piece) || !puzzle.drop(piece, *place)) {
            return fail("piece {} cannot be dragged to its place", piece + 1);
        }
    }
    if (!puzzle.solved()) return fail("the answer does not solve it");
    return {};
}

/// The tray that is shown may grow taller and the board give way to it; they must still lie apart.
Status checkShownLayout(const Layout& layout) {
    if (!layout.trayHasRoom(kLeastGap)) return fail("the pieces have no room in the tray that is shown");
    if (layout.boardBox().y < layout.trayBar().top()) return fail("the board that is shown reaches into the tray");
    return {};
}

Status checkHints(const Level& level) {
    Puzzle puzzle(level);
    // Lays at most as many hints as there are pieces, so hints that do not finish the puzzle end
    // in a failure, not an endless loop.
    for (int given = 0; given < level.pieceCount() && puzzle.nextHint(); ++given) puzzle.layHint(*puzzle.nextHint());
    if (!puzzle.solved()) return fail("hints do not solve it");
    return {};
}

}  // namespace

std::string identityOf(const Level& level) {
    Figure figure(level.lattice() == blocks::Lattice::Square ? Lattice::Square : Lattice::Hexagonal);
    figure.add(0, centred(level.lattice(), level.outline));
    // Each piece is centred by itself, so neither its place in the answer nor its id enters.
    for (const Piece& piece : level.pieces) figure.add(1, centred(level.lattice(), piece.cells));
    return figure.identity();
}

Status checkLayout(const Level& level) {
    const Layout layout(level, kScreen);
    const Rect board = layout.boardBox();
    // Two opposite corners inside mean that the whole box is.
    if (!kBoardRoom.contains(board.origin()) || !kBoardRoom.contains({board.right(), board.top()})) {
        return fail("the board is too large");
    }
    if (!layout.trayHasRoom(kLeastGap)) return fail("the pieces have no room in the tray");
    return {};
}

Status checkLesson(const Level& level) {
    const Layout layout = shownLayoutOf(level);
    Puzzle puzzle(level);
    for (const PieceId piece : level.tray) {
        const Vec2 hand = lessonFor(puzzle, layout, piece).from;
        const auto grip = gripAt(puzzle, layout, hand, layout.screen());
        if (!grip || grip->piece != piece || !layout.boxOf(piece, layout.poseOf(piece, std::nullopt)).contains(hand)) {
            return fail("the hand misses piece {}", piece + 1);
        }
        // The next hand is worked out with this piece already in place, so the order of the tray
        // is the order of the lesson.
        puzzle.drop(piece, kInAnswer);
    }
    return {};
}

Status prove(const Level& level) {
    if (const Status checked = checkLayout(level); !checked) return checked;
    if (const Status checked = checkShownLayout(shownLayoutOf(level)); !checked) return checked;
    if (const Status checked = checkDrags(shownLayoutOf(level)); !checked) return checked;
    return checkHints(level);
}

}  // namespace levels::fitting
