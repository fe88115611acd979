#pragma once

#include <vector>

#include "games/connect/rules/Board.h"

namespace levels {

/// The links of a board, numbered. A solution is a choice of them: one at each dot and two at every other node.
struct Edges {
    struct Edge {
        flow::NodeId a;
        flow::NodeId b;
    };

    explicit Edges(const flow::Board& board) : at(board.nodeCount()) {
        for (flow::NodeId a = 0; a < board.nodeCount(); ++a) {
            for (const flow::NodeId b : board.cell(a).neighbours) {
                if (b < a) continue;
                at[a].push_back(count());
                at[b].push_back(count());
                all.push_back({a, b});
            }
        }
    }

    int count() const { return static_cast<int>(all.size()); }
    flow::NodeId across(int edge, flow::NodeId from) const { return all[edge].a + all[edge].b - from; }

    std::vector<Edge> all;
    std::vector<std::vector<int>> at;  ///< For each node, the numbers of its edges.
};

}  // namespace levels
