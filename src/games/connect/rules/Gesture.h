#pragma once

#include <optional>
#include <vector>

#include "games/connect/rules/Board.h"

namespace flow {

/// What the finger is on: a cell of the board, or a warp cell outside it.
struct Target {
    NodeId node = kNoNode;             ///< Of a warp cell, the node that it leads to.
    std::optional<int> warpCell = {};  ///< An index into Board::warpCells().

    static Target ofWarpCell(const Board& board, int index) { return {board.warpCells()[index].far, index}; }
    bool operator==(const Target&) const = default;
};

/// The places that a finger visits between touching down and lifting.
using Gesture = std::vector<Target>;

/// How a player draws a path: in one go, but lifting on each warp cell to go on from the far side.
std::vector<Gesture> gesturesFor(const Board& board, const Path& path);

}  // namespace flow
