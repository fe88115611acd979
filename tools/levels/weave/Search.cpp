/*
 * Searches depth first for an answer that uses no more moves than there are missing corners,
 * playing and undoing drops on a single puzzle. It stops at the first answer or when the node cap
 * is passed.
 */
#include "levels/weave/Search.h"

#include "levels/weave/Corners.h"

namespace levels::rope {
namespace {

using namespace weave;

class Search {
public:
    explicit Search(const Level& level) : m_level(level), m_puzzle(level) {}

    Effort run() {
        const int depth = static_cast<int>(missingCorners(m_level, m_puzzle.position()).size());
        visit(depth);
        // The count goes one past the cap before the search stops, hence the min.
        return {std::min(m_nodes, kSearchCap), m_found};
    }

private:
    void visit(int depth) {
        if (++m_nodes > kSearchCap || m_found) return;
        // Tested before the depth, so that an answer completed by the last allowed move counts.
        if (m_puzzle.solved()) {
            m_found = true;
            return;
        }
        if (depth == 0) return;
        std::vector<int> targets;
        // Only missing corners are worth a move: with three missing and three moves left, a peg
        // elsewhere leaves three for two. The list holds one corner of a mirrored pair, so its
        // twin is added.
        for (const int corner : missingCorners(m_level, m_puzzle.position())) {
            targets.push_back(corner);
            const int twin = reflected(corner, m_level.size);
            if (m_level.variant == Variant::Mirror && twin != corner) targets.push_back(twin);
        }
        const int ropes = m_level.variant == Variant::Two ? 2 : 1;
        for (int rope = 0; rope < ropes; ++rope) {
            if (m_puzzle.activeRope() != rope) m_puzzle.switchRope();
            const int lines = static_cast<int>(m_puzzle.position().lines.size());
            for (int line = 0; line < lines; ++line) {
                if (m_puzzle.position().lines[line].rope != rope) continue;
                for (const int peg : targets) {
                    if (m_puzzle.drop(line, peg) != Refusal::None) continue;
                    visit(depth - 1);
                    // Leaves without undoing, as the whole search is over.
                    if (m_found || m_nodes > kSearchCap) return;
                    m_puzzle.undo();
                    // Deeper visits may have switched ropes.
                    if (m_puzzle.activeRope() != rope) m_puzzle.switchRope();
                }
            }
        }
    }

    const Level& m_level;
    Puzzle m_puzzle;
    int m_nodes = 0;
    bool m_found = false;
};

}  // namespace

Effort searchAnswer(const Level& level) {
    return Search(level).run();
}

}  // namespace levels::rope
