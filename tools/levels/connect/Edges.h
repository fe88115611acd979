#pragma once

#include <vector>

#include "games/connect/rules/Board.h"

namespace levels {

/// The links of a board, numbered. A solution is a choice of them: one at each dot and two at every other node.
struct Edges {
    struct Edge {
        flow::Node a;
        flow::Node b;
    };

    explicit Edges(const flow::Board& board) : at(board.nodeCount()) {
        for (flow::Node a = 0; a < board.nodeCount(); ++a) {
            for (const flow::Node b : board.cell(a).neighbours) {
                if (b < a) continue;
                at[a].push_back(count());
                at[b].push_back(count());
                all.push_back({a, b});
            }
        }
    }

    int count() const { return static_cast<int>(all.size()); }
    flow::Node across(int edge, flow::Node from) const { return all[edge].a + all[edge].b - from; }

    std::vector<Edge> all;
    std::vector<std::vector<int>> at;  ///< For each node, the numbers of its edges.
};

}  // namespace levels
