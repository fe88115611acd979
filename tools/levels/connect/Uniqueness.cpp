#include "levels/connect/Uniqueness.h"

#include <algorithm>
#include <bit>

#include <cadical.hpp>

#include "levels/connect/Edges.h"

namespace levels {
namespace {

using flow::Colour;
using flow::NodeId;

constexpr int kSatisfiable = 10;

/// A variable for each edge, and one for each node and colour.
class Formula {
public:
    explicit Formula(const flow::Level& level) : m_level(level), m_dots(level.blank()), m_edges(level.board) {
        m_solver.set("quiet", 1);
        for (NodeId node = 0; node < level.board.nodeCount(); ++node) {
            requireDegree(node, m_dots.isDot(node) ? 1 : 2);
            requireOneColour(node);
        }
        for (int edge = 0; edge < m_edges.count(); ++edge) carryColourAlong(edge);
    }

    /// Rules out every solution that draws all the steps of these paths.
    void forbid(std::span<const flow::Path> paths) {
        for (const flow::Path& path : paths) {
            for (std::size_t i = 1; i < path.size(); ++i) m_solver.add(-chosen(edgeBetween(path[i - 1], path[i])));
        }
        m_solver.add(0);
    }

    /// Degrees and colours alone allow closed loops, so each one that turns up is ruled out in turn.
    bool isSolvable() {
        while (m_solver.solve() == kSatisfiable) {
            const flow::Path loop = findLoop();
            if (loop.empty()) return true;
            forbid({&loop, 1});
        }
        return false;
    }

private:
    static int chosen(int edge) { return 1 + edge; }
    int has(NodeId node, Colour colour) const { return 1 + m_edges.count() + node * m_dots.colourCount() + colour; }

    int edgeBetween(NodeId a, NodeId b) const {
        return *std::ranges::find_if(m_edges.at[a], [&](int edge) { return m_edges.across(edge, a) == b; });
    }

    void addClause(std::initializer_list<int> literals) {
        for (const int literal : literals) m_solver.add(literal);
        m_solver.add(0);
    }

    /// Of any degree + 1 edges one is not chosen; of any that leave out only degree - 1, one is.
    void requireDegree(NodeId node, int degree) {
        const std::vector<int>& edges = m_edges.at[node];
        const int count = static_cast<int>(edges.size());
        const auto addSubset = [&](unsigned subset, int sign) {
            for (int i = 0; i < count; ++i) {
                if ((subset >> i & 1) != 0) m_solver.add(sign * chosen(edges[i]));
            }
            m_solver.add(0);
        };
        for (unsigned subset = 0; subset < 1u << count; ++subset) {
            if (std::popcount(subset) == degree + 1) addSubset(subset, -1);
            if (std::popcount(subset) == count - degree + 1) addSubset(subset, 1);
        }
    }

    void requireOneColour(NodeId node) {
        if (m_dots.isDot(node)) addClause({has(node, m_dots.colourAt(node))});
        const NodeId otherHalf = m_level.board.cell(node).otherHalf;
        for (Colour colour = 0; colour < m_dots.colourCount(); ++colour) {
            for (Colour other = 0; other < colour; ++other) addClause({-has(node, colour), -has(node, other)});
            if (otherHalf != flow::kNoNode) addClause({-has(node, colour), -has(otherHalf, colour)});
        }
        for (Colour colour = 0; colour < m_dots.colourCount(); ++colour) m_solver.add(has(node, colour));
        m_solver.add(0);
    }

    void carryColourAlong(int edge) {
        const auto [a, b] = m_edges.all[edge];
        for (Colour colour = 0; colour < m_dots.colourCount(); ++colour) {
            addClause({-chosen(edge), -has(a, colour), has(b, colour)});
            addClause({-chosen(edge), has(a, colour), -has(b, colour)});
        }
    }

    /// The nodes along the chosen edges from `start`, as far as they are not visited yet.
    flow::Path follow(NodeId start, std::vector<bool>& visited) {
        flow::Path strand;
        for (NodeId node = start; !visited[node];) {
            visited[node] = true;
            strand.push_back(node);
            for (const int edge : m_edges.at[strand.back()]) {
                const NodeId next = m_edges.across(edge, strand.back());
                if (m_solver.val(chosen(edge)) > 0 && !visited[next]) node = next;
            }
        }
        return strand;
    }

    /// A strand of the solver's model that no dot reaches, back to its first node; empty when there is none.
    flow::Path findLoop() {
        std::vector<bool> visited(m_level.board.nodeCount());
        for (const flow::Pair& pair : m_level.pairs) follow(pair.first, visited);
        const auto unvisited = std::find(visited.begin(), visited.end(), false);
        if (unvisited == visited.end()) return {};
        flow::Path loop = follow(static_cast<NodeId>(unvisited - visited.begin()), visited);
        loop.push_back(loop.front());
        return loop;
    }

    const flow::Level& m_level;
    flow::Paths m_dots;
    Edges m_edges;
    CaDiCaL::Solver m_solver;
};

}  // namespace

bool hasOtherSolution(const flow::Level& level) {
    Formula formula(level);
    formula.forbid(level.answer);
    return formula.isSolvable();
}

}  // namespace levels
