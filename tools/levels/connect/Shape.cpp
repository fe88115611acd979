/*
 * Measures what a level's answer looks like: an identity to tell levels apart, its bends, its
 * warps, its way round a cube and whether its pairs could be joined with cells left empty.
 * identityOf and countBends first lay the cells on one plane through pointOf, so that the same
 * arithmetic on points serves all kinds of board.
 */
#include "levels/connect/Shape.h"

#include <set>

#include "games/connect/rules/FindPath.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace {

using flow::Board;
using flow::BoardKind;
using flow::Cell;
using flow::Flow3dDir;
using flow::Level;
using flow::NodeId;
using flow::Path;

enum Role { Outline, Dots, Bridge, Warp };

/// The middle of a cube's cell as seen along the diagonal through the corner that the three faces share.
Point pointOnCube(const Cell& cell, int size) {
    // Distances from the shared corner in half cells, hence odd: at size 3 inwards gives 5, 3, 1
    // and outwards 1, 3, 5. The three cells at the corner land on (1, -1), (-1, 0) and (0, 1),
    // evenly round the origin.
    const auto inwards = [size](int index) { return 2 * (size - index) - 1; };
    const auto outwards = [](int index) { return 2 * index + 1; };
    const auto project = [](int left, int right, int down) { return Point{left - right, right - down}; };
    if (cell.face == Flow3dDir::Left) return project(inwards(cell.column), 0, inwards(cell.row));
    if (cell.face == Flow3dDir::Right) return project(0, outwards(cell.column), inwards(cell.row));
    return project(inwards(cell.column), outwards(cell.row), 0);
}

Point pointOf(const Board& board, NodeId node) {
    const Cell& cell = board.cell(node);
    if (board.kind() == BoardKind::Cube) return pointOnCube(cell, board.columns());
    // Takes out the shift between columns, so that straight lines stay straight: columns 2, 3 and
    // 4 at rows 2, 2 and 3 become (2, 1), (3, 1) and (4, 1).
    if (board.kind() == BoardKind::Hexagon) return {cell.column, cell.row - cell.column / 2};
    return {cell.column, cell.row};
}

}  // namespace

std::string identityOf(const Level& level) {
    const Board& board = level.board;
    const bool sixfold = board.kind() == BoardKind::Hexagon || board.kind() == BoardKind::Cube;
    Figure figure(sixfold ? Lattice::Hexagonal : Lattice::Square);
    std::vector<Point> outline;
    for (NodeId node = 0; node < board.nodeCount(); ++node) outline.push_back(pointOf(board, node));
    figure.add(Outline, outline);
    for (const flow::Pair& pair : level.pairs)
        figure.add(Dots, {pointOf(board, pair.first), pointOf(board, pair.second)});

    // A warp that the answer leaves alone does not make a level a different one.
    for (const Path& path : level.answer) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            // Only the horizontal half is asked for, so a bridge goes in once though two paths use
            // it.
            if (board.isHorizontalHalf(path[i])) figure.add(Bridge, {pointOf(board, path[i])});
            if (board.isWarp(path[i - 1], path[i]))
                figure.add(Warp, {pointOf(board, path[i - 1]), pointOf(board, path[i])});
        }
    }
    return figure.identity();
}

int countBends(const Level& level) {
    int bends = 0;
    for (const Path& path : level.answer) {
        for (std::size_t i = 2; i < path.size(); ++i) {
            // Going over an edge of the cube is no turn.
            if (level.board.cell(path[i - 2]).face != level.board.cell(path[i]).face) continue;
            const Point a = pointOf(level.board, path[i - 2]);
            const Point b = pointOf(level.board, path[i - 1]);
            const Point c = pointOf(level.board, path[i]);
            // Two steps in line have equal products. From (0, 0) over (1, 0) to (1, 1) it is 1
            // against 0, a bend; a warp taken straight on along its row gives 0 against 0.
            if ((b.x - a.x) * (c.y - b.y) != (b.y - a.y) * (c.x - b.x)) ++bends;
        }
    }
    return bends;
}

std::vector<std::size_t> warpCrossings(const Board& board, const Path& path) {
    std::vector<std::size_t> crossings;
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (board.isWarp(path[i - 1], path[i])) crossings.push_back(i);
    }
    return crossings;
}

bool wrapsRoundCube(const Level& level) {
    std::set<std::set<Flow3dDir>> crossedEdges;
    std::size_t crossingPaths = 0;
    for (const Path& path : level.answer) {
        bool crosses = false;
        for (std::size_t i = 1; i < path.size(); ++i) {
            // A set, so that crossing from either side counts as the same edge.
            const std::set faces{level.board.cell(path[i - 1]).face, level.board.cell(path[i]).face};
            if (faces.size() == 1) continue;
            crossedEdges.insert(faces);
            crosses = true;
        }
        if (crosses) ++crossingPaths;
    }
    // Three faces share three edges, and all must be crossed. At least half the paths must take
    // part: 2 of 4, 3 of 5.
    return crossedEdges.size() == 3 && 2 * crossingPaths >= level.answer.size();
}

bool canBeLeftUnfilled(const Level& level) {
    flow::Paths paths = level.blank();
    for (const Path& path : level.answer) paths.lay(path);

    // One path alone has no short cut, as none runs alongside itself; so a second one makes way for it.
    for (const Path& first : level.answer) {
        for (const Path& second : level.answer) {
            if (&first == &second) continue;
            // Both paths are cut back to their first dot before either is laid anew, so the first
            // can take cells that the second held. That favours the first, hence both orders of a
            // pair are tried. If all pairs end up joined and the puzzle is still not solved, cells
            // were left empty.
            flow::Paths trial = paths;
            for (const Path* path : {&first, &second}) trial.lay({path->front()});
            for (const Path* path : {&first, &second}) {
                const flow::Colour colour = trial.colourAt(path->front());
                for (const NodeId node : findPathItem(level.board, trial, path->front(), path->back())) {
                    trial.extend(colour, node);
                }
            }
            if (trial.allJoined() && !trial.solved()) return true;
        }
    }
    return false;
}

}  // namespace levels
