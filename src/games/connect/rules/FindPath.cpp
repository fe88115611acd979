/*
 * Runs an A* search over the board's links, from a path's end to the cell where the finger turned
 * up. Per-node records keep the parent and the step count, and the parents are followed back once
 * the goal has been reached.
 */
#include "games/connect/rules/FindPath.h"

#include <algorithm>
#include <cstdlib>

namespace flow {
namespace {

/// What the A* search knows of one node.
struct FindPath {
    enum class State { Unseen, Open, Closed };

    State state = State::Unseen;
    NodeId parent = kNoNode;
    int steps = 0;
};

// The start has no parent, which ends the walk and keeps the start out of the route. A goal that
// was not reached has none either, so the route is empty.
Path routeTo(NodeId to, const std::vector<FindPath>& search) {
    Path route;
    for (NodeId node = to; search[node].parent != kNoNode; node = search[node].parent) route.push_back(node);
    std::ranges::reverse(route);
    return route;
}

}  // namespace

Path findPathItem(const Board& board, const Paths& paths, NodeId from, NodeId to) {
    using enum FindPath::State;
    const bool isPartner = paths.isDot(to) && paths.colourAt(to) == paths.colourAt(from) && !paths.isOnPath(to);
    if (!isPartner && !paths.isEmpty(to)) return {};

    std::vector<FindPath> search(board.nodeCount());
    const auto estimate = [&](NodeId node) {
        const Cell& here = board.cell(node);
        const Cell& goal = board.cell(to);
        return search[node].steps + std::abs(here.row - goal.row) + std::abs(here.column - goal.column);
    };

    std::vector<NodeId> open{from};
    // The search ends as soon as the goal is opened; it need not be closed.
    while (!open.empty() && search[to].state == Unseen) {
        // The first of equals wins, so that the same swipe always takes the same route.
        const auto best = std::ranges::min_element(open, {}, estimate);
        const NodeId node = *best;
        open.erase(best);
        search[node].state = Closed;

        const int steps = search[node].steps + 1;
        for (const NodeId next : board.cell(node).neighbours) {
            // The goal is exempt because a partner dot is not empty.
            if (next != to && !paths.isEmpty(next)) continue;
            if (search[next].state == Closed || (search[next].state == Open && search[next].steps <= steps)) continue;
            if (search[next].state == Unseen) open.push_back(next);
            search[next] = {Open, node, steps};
        }
    }
    return routeTo(to, search);
}

}  // namespace flow
