/*
 * Grows a random cover of a board out of single-node paths, moving nodes from one path to another
 * until the wanted number of paths is left, each long enough and ending off the bridges. The paths
 * and the table of owners describe the same cover twice, so an accepted move has to update both.
 * Paths merge only while there are too many, so their number never falls below the target.
 */
#include "levels/connect/Weaver.h"

#include <algorithm>

namespace levels {
namespace {

using flow::Board;
using flow::NodeId;
using flow::Path;

constexpr std::size_t kShortestPath = 3;
constexpr int kMovesPerNode = 400;

/// Starts with every node as a path of its own, and lets the ends of paths eat into their neighbours.
class Weaver {
public:
    Weaver(const Board& board, int pairs, Random& random) : m_board(board), m_pairs(pairs), m_random(random) {
        for (NodeId node = 0; node < board.nodeCount(); ++node) {
            m_paths.push_back({node});
            m_owner.push_back(node);
        }
    }

    std::optional<std::vector<Path>> run() {
        // Refused moves count too: a board of 100 nodes gets 40,000 tries, whatever comes of them.
        for (int moves = kMovesPerNode * m_board.nodeCount(); moves > 0; --moves) {
            if (move() && isFinished()) return m_paths;
        }
        return std::nullopt;
    }

private:
    int pathCount() const { return static_cast<int>(m_paths.size()); }

    bool isFinished() const {
        return pathCount() == m_pairs && std::ranges::all_of(m_paths, [this](const Path& path) {
                   return path.size() >= kShortestPath && !m_board.isBridge(path.front()) &&
                          !m_board.isBridge(path.back());
               });
    }

    /// One path takes over another from a neighbour of its end on; all of it while there are too many paths.
    bool move() {
        const int taker = m_random.below(pathCount());
        Path& path = m_paths[taker];
        if (m_random.below(2) == 0) std::ranges::reverse(path);
        const NodeId next = m_random.pick(m_board.cell(path.back()).neighbours);
        const int giver = m_owner[next];
        if (giver == taker) return false;

        Path& other = m_paths[giver];
        // A join turns the other path so that `next` comes first and all of it moves over.
        // Otherwise the tail from `next` on is taken, and an end node goes alone: 1 2 3 with
        // `next` 1 is turned to 3 2 1 and gives up just 1.
        const bool join = pathCount() > m_pairs && (next == other.front() || next == other.back());
        if (join ? next != other.front() : m_random.below(2) == 0) std::ranges::reverse(other);
        if (!join && next == other.front()) std::ranges::reverse(other);
        const auto from = std::ranges::find(other, next);
        if (!join && from == other.begin()) return false;
        if (wouldTouchItself(taker, {from, other.end()})) return false;

        for (auto node = from; node != other.end(); ++node) m_owner[*node] = taker;
        path.insert(path.end(), from, other.end());
        other.erase(from, other.end());
        if (other.empty()) remove(giver);
        return true;
    }

    // The added nodes still belong to the giver here, so only contacts with the taker's old nodes
    // count. One is the link to its end; a second would lay the path alongside itself.
    bool wouldTouchItself(int taker, std::span<const NodeId> added) const {
        const auto isTakers = [&](NodeId node) { return node != flow::kNoNode && m_owner[node] == taker; };
        int contacts = 0;
        for (const NodeId node : added) {
            if (isTakers(m_board.cell(node).otherHalf)) return true;
            contacts += static_cast<int>(std::ranges::count_if(m_board.cell(node).neighbours, isTakers));
        }
        return contacts > 1;
    }

    // The last path moves into the gap, so its nodes need the new index. The path removed must
    // already be empty, since its nodes get no other owner here.
    void remove(int index) {
        std::swap(m_paths[index], m_paths.back());
        for (const NodeId node : m_paths[index]) m_owner[node] = index;
        m_paths.pop_back();
    }

    const Board& m_board;
    int m_pairs;
    Random& m_random;
    std::vector<Path> m_paths;
    std::vector<int> m_owner;  ///< For each node, the index of its path.
};

}  // namespace

std::optional<std::vector<Path>> weave(const Board& board, int pairs, Random& random) {
    return Weaver(board, pairs, random).run();
}

}  // namespace levels
