/*
 * Splits a path into the strokes that draw it. A step from a warp's near cell to its far cell
 * becomes a warp target and closes the gesture. The path must not be empty.
 */
#include "games/connect/rules/Gesture.h"

namespace flow {
namespace {

Target targetOfStep(const Board& board, NodeId from, NodeId to) {
    for (int index = 0; index < std::ssize(board.warpCells()); ++index) {
        const WarpCell& warp = board.warpCells()[index];
        if (warp.near == from && warp.far == to) return Target::ofWarpCell(board, index);
    }
    return {to};
}

}  // namespace

std::vector<Gesture> gesturesFor(const Board& board, const Path& path) {
    std::vector<Gesture> gestures{{Target{path.front()}}};
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Target target = targetOfStep(board, path[i - 1], path[i]);
        gestures.back().push_back(target);
        // A warp on the last step opens no new gesture, as nothing is left to draw.
        if (target.warpCell && i + 1 < path.size()) gestures.push_back({Target{path[i]}});
    }
    return gestures;
}

}  // namespace flow
