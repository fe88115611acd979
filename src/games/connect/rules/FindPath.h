#pragma once

#include "games/connect/rules/Board.h"
#include "games/connect/rules/Paths.h"

namespace flow {

/// The way that a fast finger is taken to have gone: the nodes after `from` up to `to`, through empty cells only.
/// It may end on the partner dot of the path at `from`. Empty when there is no such way.
Path findPathItem(const Board& board, const Paths& paths, NodeId from, NodeId to);

}  // namespace flow
