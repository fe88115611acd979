/*
 * Looks for a list of slides with a weighted A* search over whole boards. Both public functions
 * pack the puzzle's current board into a Key and hand it to a Search, differing only in how
 * heavily the estimate counts. The search keeps each board it meets in a node list, with a map
 * from board to index and a queue that picks the most promising one next. When a popped board
 * meets the aim, the parent links are walked back to give the slides in playing order.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <unordered_map>

#include "games/unroll/rules/Puzzle.h"

namespace unroll {
namespace {

/// A board by the kind in each cell, four bits a cell. Tiles of one kind are alike, and fixed tiles never move, so
/// this is all of a position that matters.
struct Key {
    // Sixteen cells fit in a word, so a board may have at most 64 cells. Cell 17, for example,
    // sits in words[1] at bits 4 to 7.
    std::array<std::uint64_t, 4> words{};

    int get(int cell) const { return static_cast<int>((words[cell / 16] >> (4 * (cell % 16))) & 15); }
    void set(int cell, int code) {
        std::uint64_t& word = words[cell / 16];
        const int shift = 4 * (cell % 16);
        word = (word & ~(std::uint64_t{15} << shift)) | (std::uint64_t(code) << shift);
    }
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::uint64_t hash = 0x9e3779b97f4a7c15ULL;
        // The multiplication carries differences towards the high bits, and the shift below folds
        // them back into the low ones.
        for (const std::uint64_t word : key.words) hash = (hash ^ word) * 0xff51afd7ed558ccdULL;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

constexpr int kEmptyCode = 0;

// Codes below 8 are tiles that may slide and codes from 8 up are caps, so one comparison tells
// them apart. The first cap kind becomes 8, and a tile of kind 3 becomes 4.
int codeOf(int kind) {
    if (kind == kind::kEmpty) return kEmptyCode;
    if (isCap(kind)) return 8 + (kind - kind::kCapRight);
    return kind + 1;
}

int kindOf(int code) {
    if (code == kEmptyCode) return kind::kEmpty;
    if (code >= 8) return kind::kCapRight + code - 8;
    return code - 1;
}

struct Node {
    Key key;
    int parent = -1;
    Move move;
    int cost = 0;
};

class Search {
public:
    Search(const Level& level, Aim aim, int weight)
        : m_level(level), m_aim(aim), m_weight(weight), m_fixed(level.cellCount(), false) {
        for (const int cell : level.fixedCells) m_fixed[cell] = true;
        for (int cell = 0; cell < level.cellCount(); ++cell) {
            m_row.push_back(level.row(cell));
            m_column.push_back(level.column(cell));
        }
        // The caps at both ends of the track are left out, since the search never slides them.
        for (int index = 1; index + 1 < std::ssize(level.track); ++index) {
            m_wanted.push_back({level.track[index], codeOf(level.trackKind(index))});
        }
    }

    // Runs once per Search, because the start must take index 0 in an empty node list.
    std::optional<std::vector<Move>> run(const Key& start, int mostPositions) {
        m_nodes.push_back({start, -1, {}, 0});
        m_index.emplace(start, 0);
        std::priority_queue<Entry> open;
        open.push({m_weight * estimate(start), 0, 0});
        while (!open.empty()) {
            const Entry entry = open.top();
            open.pop();
            // A copy, not a reference: the push_back below may reallocate m_nodes while this node
            // is still being expanded.
            const Node node = m_nodes[entry.node];
            // A board reached again by fewer slides is queued a second time, which leaves its
            // older entry stale.
            if (entry.cost != node.cost) continue;
            // Tested when a board is popped, not when it is first met, as a cheaper way to it may
            // still turn up until then.
            if (home(node.key)) return movesTo(entry.node);
            if (std::ssize(m_nodes) > mostPositions) return std::nullopt;
            for (int empty = 0; empty < m_level.cellCount(); ++empty) {
                if (node.key.get(empty) != kEmptyCode) continue;
                for (const Side side : kSides) {
                    // Works from the gap outwards: a tile found to the right of the gap slides
                    // left, hence opposite(side) in the move.
                    const int from = m_level.neighbour(empty, side);
                    if (from < 0 || m_fixed[from]) continue;
                    const int code = node.key.get(from);
                    if (code == kEmptyCode || code >= 8) continue;
                    Key next = node.key;
                    next.set(empty, code);
                    next.set(from, kEmptyCode);
                    const int cost = node.cost + 1;
                    // The index offered is the one that push_back gives the new node. A known
                    // board keeps its old index.
                    const auto [place, fresh] = m_index.try_emplace(next, static_cast<int>(m_nodes.size()));
                    if (fresh) {
                        m_nodes.push_back({next, entry.node, {from, opposite(side)}, cost});
                    } else if (cost < m_nodes[place->second].cost) {
                        m_nodes[place->second] = {next, entry.node, {from, opposite(side)}, cost};
                    } else {
                        continue;
                    }
                    const int h = estimate(next);
                    // No slide changes how many loose tiles of a kind there are, so a track that
                    // lacks one can never be laid from here.
                    if (h >= kHopeless) continue;
                    open.push({cost + m_weight * h, cost, place->second});
                }
            }
        }
        return std::nullopt;
    }

private:
    static constexpr int kHopeless = 1 << 20;

    struct Entry {
        int total = 0;
        int cost = 0;
        int node = 0;
        /// The least total first, and of those the deepest.
        bool operator<(const Entry& other) const {
            // priority_queue pops the greatest entry, so the comparison of totals is reversed.
            return total != other.total ? total > other.total : cost < other.cost;
        }
    };

    struct Wanted {
        int cell = 0;
        int code = 0;
    };

    /// For each cell of the track, how far the nearest loose tile that fits it has to come: never more slides than
    /// the track still needs.
    int estimate(const Key& key) const {
        // The loose tiles of each kind, by cell, without taking memory for each position.
        std::array<std::array<std::uint8_t, 64>, 8> places;
        // Only the first counts[code] entries of a row in places are ever filled and read.
        std::array<int, 8> counts{};
        for (int cell = 0; cell < m_level.cellCount(); ++cell) {
            const int code = key.get(cell);
            if (code != kEmptyCode && code < 8 && !m_fixed[cell])
                places[code][counts[code]++] = static_cast<std::uint8_t>(cell);
        }
        int total = 0;
        for (const Wanted& wanted : m_wanted) {
            if (key.get(wanted.cell) == wanted.code) continue;
            int nearest = kHopeless;
            for (int i = 0; i < counts[wanted.code]; ++i) {
                const int cell = places[wanted.code][i];
                const int distance =
                    std::abs(m_row[cell] - m_row[wanted.cell]) + std::abs(m_column[cell] - m_column[wanted.cell]);
                nearest = std::min(nearest, distance);
            }
            if (nearest == kHopeless) return kHopeless;
            // Two cells may count the same nearest tile. The sum is still a lower bound, since in
            // the end each cell holds its own tile and a slide brings one tile one cell closer at
            // most.
            total += nearest;
        }
        return total;
    }

    bool home(const Key& key) const {
        if (m_aim == Aim::Track) {
            return std::ranges::all_of(m_wanted,
                                       [&](const Wanted& wanted) { return key.get(wanted.cell) == wanted.code; });
        }
        int cell = m_level.track.front();
        Side travel = capOpening(m_level.kinds[cell]);
        // The bound on steps ends the walk if the track runs in a loop.
        for (int steps = 0; steps <= m_level.cellCount(); ++steps) {
            const int next = m_level.neighbour(cell, travel);
            if (next < 0) return false;
            const int kind = kindOf(key.get(next));
            // Reaching a cap is not enough: it must be the track's last cell and open towards the
            // ball.
            if (isCap(kind)) return next == m_level.track.back() && capOpening(kind) == opposite(travel);
            travel = exitOf(kind, opposite(travel));
            if (travel == Side::None) return false;
            cell = next;
        }
        return false;
    }

    std::vector<Move> movesTo(int node) const {
        std::vector<Move> moves;
        // The start has parent -1 and no move, so a board already at its aim gives an empty list.
        for (; m_nodes[node].parent >= 0; node = m_nodes[node].parent) moves.push_back(m_nodes[node].move);
        std::ranges::reverse(moves);
        return moves;
    }

    const Level& m_level;
    const Aim m_aim;
    /// How much the estimate outweighs the slides made: 1 finds the fewest.
    const int m_weight;
    std::vector<bool> m_fixed;
    std::vector<int> m_row;
    std::vector<int> m_column;
    std::vector<Wanted> m_wanted;
    std::vector<Node> m_nodes;
    // Maps each board met to its index in m_nodes.
    std::unordered_map<Key, int, KeyHash> m_index;
};

std::optional<std::vector<Move>> searchFrom(const Puzzle& from, int mostPositions, Aim aim, int weight) {
    const Level& level = from.level();
    Key start;
    for (int cell = 0; cell < level.cellCount(); ++cell) start.set(cell, codeOf(from.kindAt(cell)));
    return Search(level, aim, weight).run(start, mostPositions);
}

}  // namespace

std::optional<std::vector<Move>> findSlides(const Puzzle& from, int mostPositions, Aim aim) {
    return searchFrom(from, mostPositions, aim, 1);
}

std::optional<std::vector<Move>> findSomeSlides(const Puzzle& from, int mostPositions, Aim aim) {
    // With weight 3, a board 6 slides deep with estimate 1 (total 9) goes before one 1 deep with
    // estimate 3 (total 10). With weight 1 the totals are 7 and 4, and the order turns round.
    return searchFrom(from, mostPositions, aim, 3);
}

}  // namespace unroll
