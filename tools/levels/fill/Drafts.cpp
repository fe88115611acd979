/*
 * Drafts levels by a random walk over a grid, and measures a level by counting the positions of a
 * plain search. The walk keeps two records: the entries, which become the solution, and the
 * stroke, which leaves out jump cells so that its last cell is where the walk stands. Cells never
 * used become holes, and the draft leaves as a row of text fields, which levelOf parses into a
 * level. The search works on such a level with marks of its own, undoing each step on the way
 * back.
 */
#include "levels/fill/Drafts.h"

#include <algorithm>
#include <array>

#include "base/NumberList.h"

namespace levels::filling {
namespace {

using fill::Direction;
using fill::kDirections;
using fill::opposite;

// Cells are numbered along the rows, and Up adds a row: with four columns, cell 5 has 9 above, 1
// below, 4 to the left and 6 to the right. A step off the grid gives -1.
struct Grid {
    int columns = 0;
    int rows = 0;

    int count() const { return columns * rows; }
    int neighbour(int cell, Direction way) const {
        const int r = cell / columns + (way == Direction::Up ? 1 : way == Direction::Down ? -1 : 0);
        const int c = cell % columns + (way == Direction::Right ? 1 : way == Direction::Left ? -1 : 0);
        return r < 0 || c < 0 || r >= rows || c >= columns ? -1 : r * columns + c;
    }
    // A bridge needs a neighbour on all four sides, so cells on the border are out; a grid of 4 by
    // 4 leaves 5, 6, 9 and 10.
    bool inside(int cell) const {
        return cell / columns > 0 && cell / columns < rows - 1 && cell % columns > 0 && cell % columns < columns - 1;
    }
};

bool acrossEachOther(Direction a, Direction b) {
    const bool upright = a == Direction::Up || a == Direction::Down;
    return upright != (b == Direction::Up || b == Direction::Down);
}

class Walk {
public:
    Walk(const Recipe& recipe, Random& random)
        : m_recipe(recipe),
          m_random(random),
          m_grid{recipe.columns, recipe.rows},
          m_used(m_grid.count(), false),
          m_bridge(m_grid.count(), false),
          m_jump(m_grid.count(), false) {}

    // Runs once for each Walk, as nothing is reset. The wanted numbers are aims drawn from the
    // recipe's ranges; a draft that misses them still passes if it reaches the least. With holes
    // at 0.2, a grid of 16 cells may leave out 3, the limit being 3.2, but not 4.
    std::optional<Row> draft() {
        m_wantedBridges = m_random.between(m_recipe.bridges.least, m_recipe.bridges.most);
        m_wantedJumps = m_random.between(m_recipe.jumps.least, m_recipe.jumps.most);
        const int start = m_random.below(m_grid.count());
        m_entries.push_back(start);
        m_stroke.push_back(start);
        m_used[start] = true;
        while (advance()) {
        }
        const int holes = static_cast<int>(std::ranges::count(m_used, false));
        if (holes > m_recipe.holes * static_cast<float>(m_grid.count())) return std::nullopt;
        if (m_bridges < m_recipe.bridges.least || std::ssize(m_pairs) < m_recipe.jumps.least) return std::nullopt;
        return row();
    }

private:
    int head() const { return m_stroke.back(); }

    int onward(int cell) const {
        int ways = 0;
        for (const Direction way : kDirections) {
            const int next = m_grid.neighbour(cell, way);
            ways += next >= 0 && !m_used[next] ? 1 : 0;
        }
        return ways;
    }

    /// The way the stroke came into and went out of a cell on its one pass, when both were plain steps.
    std::optional<std::pair<Direction, Direction>> straightPass(int cell) const {
        const auto at = std::ranges::find(m_stroke, cell);
        // The first cell of the stroke has no way in and the last no way out, so neither can have
        // been passed.
        if (at == m_stroke.end() || at == m_stroke.begin() || at + 1 == m_stroke.end()) return std::nullopt;
        std::optional<Direction> in;
        std::optional<Direction> out;
        for (const Direction way : kDirections) {
            if (m_grid.neighbour(*(at - 1), way) == cell) in = way;
            if (m_grid.neighbour(cell, way) == *(at + 1)) out = way;
        }
        if (!in || !out || *in != *out) return std::nullopt;
        return std::pair{*in, *out};
    }

    // Crosses at right angles a cell that the stroke went straight through. With four columns, the
    // stroke 4 5 6 10 9 can go Down over 5, which it passed going Right, and on to 1 if that is
    // free; 5 is then entered a second time. The bridge and the cell beyond go in together, so the
    // walk never stands on a bridge.
    bool crossBridge() {
        for (const Direction way : shuffled()) {
            const int bridge = m_grid.neighbour(head(), way);
            if (bridge < 0 || !m_used[bridge] || m_bridge[bridge] || m_jump[bridge] || !m_grid.inside(bridge)) continue;
            if (bridge == m_stroke.front()) continue;
            const auto pass = straightPass(bridge);
            if (!pass || !acrossEachOther(pass->first, way)) continue;
            const int beyond = m_grid.neighbour(bridge, way);
            if (beyond < 0 || m_used[beyond]) continue;
            m_bridge[bridge] = true;
            ++m_bridges;
            step(bridge);
            step(beyond);
            m_used[beyond] = true;
            return true;
        }
        return false;
    }

    // Enters a pair and leaves the partner the same way. With four columns, from head 5 going
    // Right, the pair 6 and 12 leads on to 13, so all three have to be free. The entries gain 6,
    // 12 and 13 but the stroke only 13, since that is where the walk goes on.
    bool jump() {
        for (const Direction way : shuffled()) {
            const int first = m_grid.neighbour(head(), way);
            if (first < 0 || m_used[first]) continue;
            // The partner is drawn at random, so a fitting one may be missed and the jump left for
            // a later step.
            for (int tries = 0; tries < 12; ++tries) {
                const int second = m_random.below(m_grid.count());
                const int beyond = m_grid.neighbour(second, way);
                if (second == first || m_used[second] || beyond < 0 || beyond == first || m_used[beyond]) continue;
                m_used[first] = m_used[second] = m_used[beyond] = true;
                m_jump[first] = m_jump[second] = true;
                m_pairs.push_back({first, second});
                m_entries.push_back(first);
                m_entries.push_back(second);
                m_entries.push_back(beyond);
                m_stroke.push_back(beyond);
                return true;
            }
        }
        return false;
    }

    void step(int cell) {
        m_entries.push_back(cell);
        m_stroke.push_back(cell);
    }

    std::array<Direction, 4> shuffled() {
        std::array<Direction, 4> ways = kDirections;
        m_random.shuffle(ways);
        return ways;
    }

    bool advance() {
        if (m_bridges < m_wantedBridges && m_random.chance(0.6f) && crossBridge()) return true;
        if (std::ssize(m_pairs) < m_wantedJumps && m_random.chance(0.12f) && jump()) return true;
        int best = -1;
        // A free neighbour has at most 3 ways on, the head being used, or 4 with the random extra,
        // so the first one found always beats 5.
        int fewest = 5;
        for (const Direction way : shuffled()) {
            const int next = m_grid.neighbour(head(), way);
            if (next < 0 || m_used[next]) continue;
            // Now and then the walk takes another way than the tightest, so that drafts differ.
            const int ways = onward(next) + (m_random.chance(0.1f) ? 1 : 0);
            if (ways < fewest) {
                fewest = ways;
                best = next;
            }
        }
        // At a dead end, a bridge still wanted is tried without waiting for the chance, as
        // crossing an earlier pass can reach free cells again.
        if (best < 0) {
            return (m_bridges < m_wantedBridges && crossBridge()) || (std::ssize(m_pairs) < m_wantedJumps && jump());
        }
        m_used[best] = true;
        step(best);
        return true;
    }

    // The five fields stand in the order in which levelOf hands them to the parser. The mask has 1
    // for each used cell, jump cells and bridges included, and 0 for a hole.
    Row row() const {
        Numbers mask(m_grid.count());
        for (int cell = 0; cell < m_grid.count(); ++cell) mask[cell] = m_used[cell] ? 1 : 0;
        Numbers bridges;
        for (int cell = 0; cell < m_grid.count(); ++cell) {
            if (m_bridge[cell]) bridges.push_back(cell);
        }
        std::vector<Numbers> pairs;
        for (const auto& [first, second] : m_pairs) pairs.push_back({first, second});
        return {fmt::format("{}^{}", m_grid.columns, m_grid.rows), joinNumbers(mask), joinNumbers(m_entries),
                joinNumbers(bridges), joinNumberGroups(pairs)};
    }

    const Recipe& m_recipe;
    Random& m_random;
    Grid m_grid;
    std::vector<bool> m_used;
    std::vector<bool> m_bridge;
    std::vector<bool> m_jump;
    std::vector<int> m_entries;
    std::vector<int> m_stroke;
    std::vector<std::pair<int, int>> m_pairs;
    int m_bridges = 0;
    int m_wantedBridges = 0;
    int m_wantedJumps = 0;
};

/// A plain search for a stroke, ways tried up, down, left, right.
class Search {
public:
    Search(const fill::Level& level, int cap)
        : m_level(level), m_cap(cap), m_done(level.cellCount(), false), m_sides(level.cellCount(), 0) {
        // Holes count as filled from the outset, so the grid is full when the count reaches the
        // number of cells.
        for (int cell = 0; cell < level.cellCount(); ++cell) {
            if (level.isHidden(cell)) ++m_filled;
        }
        // Jump cells are done in pairs, as the stroke passes them.
        m_done[level.start] = true;
        ++m_filled;
    }

    int run() {
        visit(m_level.start);
        return m_nodes;
    }

private:
    static int bit(Direction way) { return 1 << static_cast<int>(way); }

    bool finished() const { return m_filled == m_level.cellCount(); }

    /// Whether some waiting cell can no longer be reached, or two can only be ends of the stroke.
    bool stuck(int head) const {
        std::vector<int> ways(m_level.cellCount(), 0);
        for (int cell = 0; cell < m_level.cellCount(); ++cell) {
            if (m_level.isJump(cell) && !m_done[cell]) {
                // A jump may land beside either cell of its pair.
                for (const Direction way : kDirections) {
                    const int beyond = m_level.neighbour(cell, way);
                    if (beyond >= 0) ++ways[beyond];
                }
            }
        }
        int ends = 0;
        for (int cell = 0; cell < m_level.cellCount(); ++cell) {
            if (m_done[cell] || m_level.cells[cell] != fill::CellKind::Normal) continue;
            int open = ways[cell];
            bool besideHead = false;
            for (const Direction way : kDirections) {
                const int next = m_level.neighbour(cell, way);
                if (next < 0) continue;
                besideHead = besideHead || next == head;
                const bool free =
                    m_level.isBridge(next) ? m_sides[next] != 15 : !m_done[next] && !m_level.isHidden(next);
                open += free || next == head ? 1 : 0;
            }
            if (open == 0) return true;
            // A plain cell with one way left can be entered but not left again, so it has to be
            // the last; a second one rules the position out. Cells beside the head are let off,
            // since the stroke may step there next.
            if (open == 1 && !besideHead && ++ends > 1) return true;
        }
        return false;
    }

    // True ends the whole search, whether the grid is full or the cap is reached, so the count
    // alone does not tell which it was.
    bool visit(int head) {
        if (++m_nodes >= m_cap) return true;
        if (finished()) return true;
        if (stuck(head)) return false;
        for (const Direction way : kDirections) {
            const int next = m_level.neighbour(head, way);
            // Each side of a bridge serves once, so the stroke cannot go back out where it came
            // in.
            if (next < 0 || (m_level.isBridge(head) && (m_sides[head] & bit(way)))) continue;
            if (m_level.isJump(next)) {
                // Jump cell, partner and the cell beyond make one step in the search. The pair is
                // marked and counted before the search goes on, and freed again on the way back.
                const int other = m_level.partner(next);
                const int beyond = m_level.neighbour(other, way);
                if (m_done[next] || m_done[other] || beyond < 0 || m_level.isHidden(beyond) || m_level.isJump(beyond)) {
                    continue;
                }
                if (enter(
                        head, way, beyond,
                        [&] {
                            m_done[next] = m_done[other] = true;
                            m_filled += 2;
                        },
                        [&] {
                            m_done[next] = m_done[other] = false;
                            m_filled -= 2;
                        })) {
                    return true;
                }
                continue;
            }
            if (m_level.isHidden(next)) continue;
            if (enter(
                    head, way, next, [] {}, [] {}))
                return true;
        }
        return false;
    }

    /// Steps from the head onto a plain cell or a bridge, `way` being the way the stroke goes as it arrives.
    template <class Before, class After>
    bool enter(int head, Direction way, int cell, Before before, After after) {
        // Going Right onto a cell uses its Left side and, if the head is a bridge, the head's
        // Right side.
        const int in = bit(opposite(way));
        if (m_level.isBridge(cell) ? (m_sides[cell] & in) != 0 : m_done[cell]) return false;
        before();
        if (m_level.isBridge(head)) m_sides[head] |= bit(way);
        const bool wasBridgeFull = m_level.isBridge(cell) && m_sides[cell] == 15;
        if (m_level.isBridge(cell)) {
            m_sides[cell] |= in;
        } else {
            m_done[cell] = true;
            ++m_filled;
        }
        // A bridge counts as filled only when its last side is used, so the head is tested after
        // its new side has been set. Both amounts are kept, so that exactly what was added comes
        // off again.
        const int headFull = m_level.isBridge(head) && m_sides[head] == 15 ? 1 : 0;
        const int cellFull = m_level.isBridge(cell) && m_sides[cell] == 15 && !wasBridgeFull ? 1 : 0;
        m_filled += headFull + cellFull;
        const bool found = visit(cell);
        // Everything is undone in reverse even after a success, so only the number of nodes
        // outlasts the search.
        m_filled -= headFull + cellFull;
        if (m_level.isBridge(cell)) {
            m_sides[cell] &= ~in;
        } else {
            m_done[cell] = false;
            --m_filled;
        }
        if (m_level.isBridge(head)) m_sides[head] &= ~bit(way);
        after();
        return found;
    }

    const fill::Level& m_level;
    const int m_cap;
    std::vector<bool> m_done;
    // For each bridge, one bit for each side the stroke has used; 15 is all four.
    std::vector<int> m_sides;
    int m_filled = 0;
    int m_nodes = 0;
};

}  // namespace

Result<fill::Level> levelOf(const Row& row) {
    if (row.size() < 5) return fail("{} columns", row.size());
    return fill::Level::parse({row[0], row[1], row[2], row[3], row[4]});
}

Draft draftOf(Recipe recipe) {
    // Each call makes a new walk, since a walk can be run only once. The function holds its own
    // recipe, because the walk merely refers to one.
    return [recipe](Random& random) -> std::optional<Row> { return Walk(recipe, random).draft(); };
}

int searchNodes(const fill::Level& level, int cap) {
    return Search(level, cap).run();
}

}  // namespace levels::filling
