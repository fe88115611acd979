/*
 * Counts the answers of a board by search, up to two, and records the effort it took. Every cell
 * starts with its distinct ways of being turned; propagate strikes out ways that clash with
 * settled sides and settles sides on which the remaining ways agree, until nothing changes. If
 * cells still have a choice, explore tries each way of one of them on saved state and calls
 * itself. A board left with one way per cell has its openings matched, but counts only if the
 * water then solves it.
 */
#include "levels/pipes/Solver.h"

#include <algorithm>

#include "games/pipes/rules/Puzzle.h"

namespace levels::plumbing {
namespace {

using namespace pipes;

enum class Edge : char { Unknown, Open, Shut };

/// One way of turning a cell: the rotation of each of its pieces, and the openings they make together.
struct Way {
    std::vector<int> rotations;
    Openings openings = 0;
    /// The openings of each piece, in order: the two halves of a cell may share openings yet pair them otherwise.
    std::vector<Openings> halves;
};

class Search {
public:
    explicit Search(const Level& level) : m_level(level), m_edges(4 * level.cellCount(), Edge::Unknown) {
        m_ways.resize(level.cellCount());
        for (int cell = 0; cell < level.cellCount(); ++cell) {
            m_ways[cell] = waysOf(cell);
            // A border side starts shut, which strikes out ways that open off the board.
            for (const Side side : kSides) {
                if (level.neighbour(cell, side) < 0) edge(cell, side) = Edge::Shut;
            }
        }
    }

    Effort run() {
        explore();
        return m_effort;
    }

private:
    std::vector<Way> waysOf(int cell) const {
        const auto& pieces = m_level.piecesOf[cell];
        // An empty cell gets one way with no openings, because an empty list would read as a
        // contradiction in propagate.
        if (pieces.empty()) return {{{}, 0}};
        std::vector<Way> ways;
        const bool turns = m_level.pieces[pieces.front()].turns();
        for (int turn = 0; turn < (turns ? 4 : 1); ++turn) {
            Way way;
            for (const int piece : pieces) {
                // Both pieces add the same turn to their own start, modulo 4: start 3 and turn 2
                // give 5 & 3 = 1.
                way.rotations.push_back((m_level.pieces[piece].start + turn) & 3);
                way.halves.push_back(m_level.pieces[piece].openings(way.rotations.back()));
                way.openings |= way.halves.back();
            }
            // Sorted so that halves that have merely changed places compare equal. `rotations`
            // keeps the order of piecesOf, which waterFlows relies on.
            std::ranges::sort(way.halves);
            const bool seen = std::ranges::any_of(ways, [&](const Way& other) { return other.halves == way.halves; });
            if (!seen) ways.push_back(std::move(way));
        }
        return ways;
    }

    static int indexOf(Side side) { return side == Up ? 0 : side == Right ? 1 : side == Down ? 2 : 3; }

    /// Both cells of a side share one state; it is kept on the cell below or to the left.
    Edge& edge(int cell, Side side) {
        if (side == Up || side == Right) return m_edges[4 * cell + indexOf(side)];
        const int across = m_level.neighbour(cell, side);
        if (across < 0) return m_edges[4 * cell + indexOf(side)];
        return m_edges[4 * across + indexOf(opposite(side))];
    }

    bool fits(int cell, const Way& way) {
        for (const Side side : kSides) {
            const Edge state = edge(cell, side);
            if (state == Edge::Unknown) continue;
            if (((way.openings & side) != 0) != (state == Edge::Open)) return false;
        }
        return true;
    }

    /// Settles what the known sides force. False on a cell that no way fits.
    bool propagate() {
        // A side settled in one cell can rule out ways in a neighbour already visited, so sweeps
        // go on until one settles nothing. Sides only go from unknown to settled, so this ends.
        for (bool changed = true; changed;) {
            changed = false;
            for (int cell = 0; cell < m_level.cellCount(); ++cell) {
                auto& ways = m_ways[cell];
                std::erase_if(ways, [&](const Way& way) { return !fits(cell, way); });
                if (ways.empty()) return false;
                for (const Side side : kSides) {
                    Edge& state = edge(cell, side);
                    if (state != Edge::Unknown) continue;
                    const bool open = ways.front().openings & side;
                    const bool agreed =
                        std::ranges::all_of(ways, [&](const Way& way) { return ((way.openings & side) != 0) == open; });
                    if (!agreed) continue;
                    state = open ? Edge::Open : Edge::Shut;
                    changed = true;
                }
            }
            // The closing sweep that settles nothing is not counted, nor is one cut short by a
            // contradiction.
            if (changed) ++m_effort.passes;
        }
        return true;
    }

    // Reads the front way of each cell, so it is meaningful only once each has a single way left.
    bool waterFlows() const {
        Puzzle puzzle(m_level);
        for (int cell = 0; cell < m_level.cellCount(); ++cell) {
            const auto& pieces = m_level.piecesOf[cell];
            for (std::size_t k = 0; k < pieces.size(); ++k)
                puzzle.setRotation(pieces[k], m_ways[cell].front().rotations[k]);
        }
        return puzzle.flood().solved();
    }

    void explore() {
        if (m_effort.solutions >= 2 || !propagate()) return;
        int chosen = -1;
        for (int cell = 0; cell < m_level.cellCount(); ++cell) {
            if (m_ways[cell].size() > 1 && (chosen < 0 || m_ways[cell].size() < m_ways[chosen].size())) chosen = cell;
        }
        if (chosen < 0) {
            if (waterFlows()) ++m_effort.solutions;
            return;
        }
        // Counted once per cell branched on, however many of its ways are tried. m_effort is not
        // restored on the way back, so it adds up over all branches.
        ++m_effort.guesses;
        const std::vector<Way> ways = m_ways[chosen];
        for (const Way& way : ways) {
            const auto savedWays = m_ways;
            const auto savedEdges = m_edges;
            m_ways[chosen] = {way};
            explore();
            m_ways = savedWays;
            m_edges = savedEdges;
            if (m_effort.solutions >= 2) return;
        }
    }

    const Level& m_level;
    std::vector<std::vector<Way>> m_ways;
    std::vector<Edge> m_edges;
    Effort m_effort;
};

}  // namespace

Effort countSolutions(const Level& level) {
    return Search(level).run();
}

}  // namespace levels::plumbing
