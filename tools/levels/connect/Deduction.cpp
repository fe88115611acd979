#include "levels/connect/Deduction.h"

#include <cstdint>

#include "levels/connect/Edges.h"

namespace levels {
namespace {

using flow::Colour;
using flow::kNoColour;
using flow::kNoNode;
using flow::NodeId;

constexpr int kBranchLimit = 2000;

/// A board with some edges decided. The chosen edges form strands, which know their two ends and their colour.
class Position {
public:
    Position(const Edges& edges, const flow::Paths& dots) : m_edges(&edges), m_isOpen(edges.count(), true) {
        for (NodeId node = 0; node < std::ssize(edges.at); ++node) {
            const int open = static_cast<int>(edges.at[node].size());
            m_nodes.push_back({dots.isDot(node) ? 1 : 2, open, node, dots.colourAt(node)});
            m_changed.push_back(node);
        }
    }

    /// Decides all that follows from the changes so far. False on a contradiction.
    bool deduce() {
        while (!m_changed.empty()) {
            const NodeId node = m_changed.back();
            m_changed.pop_back();
            if (!deduceAt(node)) return false;
        }
        return true;
    }

    /// An open edge where there is least choice, at the end of a coloured strand if possible; -1 when solved.
    int edgeToGuess() const {
        const auto choices = [](const NodeState& node) { return 2 * node.open + (node.colour == kNoColour ? 3 : 0); };
        NodeId best = kNoNode;
        for (NodeId node = 0; node < std::ssize(m_nodes); ++node) {
            if (m_nodes[node].needed == 0) continue;
            if (best == kNoNode || choices(m_nodes[node]) < choices(m_nodes[best])) best = node;
        }
        if (best == kNoNode) return -1;
        for (const int edge : m_edges->at[best]) {
            if (m_isOpen[edge]) return edge;
        }
        return -1;
    }

    void reject(int edge) {
        m_isOpen[edge] = false;
        for (const NodeId node : {m_edges->all[edge].a, m_edges->all[edge].b}) {
            --m_nodes[node].open;
            m_changed.push_back(node);
        }
    }

    /// Needs an edge that is allowed.
    void choose(int edge) {
        reject(edge);
        const auto [a, b] = m_edges->all[edge];
        const NodeId endOfA = m_nodes[a].otherEnd;
        const NodeId endOfB = m_nodes[b].otherEnd;
        const Colour colour = std::max(m_nodes[a].colour, m_nodes[b].colour);
        --m_nodes[a].needed;
        --m_nodes[b].needed;
        m_nodes[endOfA].otherEnd = endOfB;
        m_nodes[endOfB].otherEnd = endOfA;
        for (const NodeId end : {endOfA, endOfB}) {
            m_nodes[end].colour = colour;
            m_changed.push_back(end);
        }
    }

private:
    struct NodeState {
        int needed;       ///< Edges still to choose.
        int open;         ///< Edges still undecided.
        NodeId otherEnd;  ///< Of its strand. This and the colour hold only while the node is an end.
        Colour colour;
    };

    /// An edge may not overfill a node, close a loop or join two colours.
    bool isAllowed(int edge) const {
        const NodeState& a = m_nodes[m_edges->all[edge].a];
        const NodeState& b = m_nodes[m_edges->all[edge].b];
        if (a.needed == 0 || b.needed == 0 || a.otherEnd == m_edges->all[edge].b) return false;
        return a.colour == b.colour || a.colour == kNoColour || b.colour == kNoColour;
    }

    bool deduceAt(NodeId node) {
        int allowed = -1;
        for (const int edge : m_edges->at[node]) {
            if (!m_isOpen[edge]) continue;
            if (isAllowed(edge)) {
                allowed = edge;
            } else {
                reject(edge);
            }
        }
        const NodeState& state = m_nodes[node];
        if (state.open < state.needed) return false;
        if (state.needed > 0 && state.open == state.needed) choose(allowed);
        return true;
    }

    const Edges* m_edges;
    std::vector<std::uint8_t> m_isOpen;
    std::vector<NodeState> m_nodes;
    std::vector<NodeId> m_changed;
};

struct Tally {
    int solutions = 0;
    int branches = 0;
};

void search(Position position, Tally& tally) {
    while (tally.solutions < 2 && tally.branches <= kBranchLimit && position.deduce()) {
        const int edge = position.edgeToGuess();
        if (edge < 0) {
            ++tally.solutions;
            return;
        }
        ++tally.branches;
        Position guess = position;
        guess.choose(edge);
        search(std::move(guess), tally);
        position.reject(edge);
    }
}

}  // namespace

Result<int> countBranches(const flow::Level& level) {
    const Edges edges(level.board);
    Tally tally;
    search(Position(edges, level.blank()), tally);
    if (tally.branches > kBranchLimit) return fail("it takes more than {} guesses", kBranchLimit);
    if (tally.solutions != 1) return fail("it has more than one solution");
    return tally.branches;
}

}  // namespace levels
