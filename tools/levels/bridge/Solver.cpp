/*
 * Counts the solutions of a level by depth-first search over what the lines may still take, up to
 * a limit. countSolutions builds one Search and runs it: run sets up the domains, visit settles
 * them by deduction and, where a line stays undecided, tries its counts in turn by calling itself.
 * Guesses work on copies of the domains, so nothing has to be undone, while the tally in m_effort
 * is shared by the whole search.
 */
#include "levels/bridge/Solver.h"

#include <bit>
#include <cstdint>
#include <numeric>

namespace levels::bridging {
namespace {

using bridge::Level;

/// The bridges that a line may still take, as bits: 1 for none, 2 for one, 4 for two.
using Domain = std::uint8_t;
constexpr Domain kAny = 7;

// The lowest bit set is the smallest count: 6, for one or two bridges, gives 1 here and 2 from
// most. An empty domain has no such bit, so settle gives up before it would store one.
int least(Domain domain) {
    return std::countr_zero(static_cast<unsigned>(domain));
}

int most(Domain domain) {
    return 31 - std::countl_zero(static_cast<unsigned>(domain));
}

Domain between(int low, int high) {
    Domain domain = 0;
    // Clamped to what a line can hold, so a range outside 0 to 2 gives the empty domain, which
    // settle takes for a contradiction.
    for (int count = std::max(low, 0); count <= std::min(high, 2); ++count) domain |= static_cast<Domain>(1 << count);
    return domain;
}

class Search {
public:
    Search(const Level& level, int limit) : m_level(level), m_limit(limit), m_touching(level.islands.size()) {
        for (int line = 0; line < std::ssize(level.lines); ++line) {
            m_touching[level.lines[line].first].push_back(line);
            m_touching[level.lines[line].second].push_back(line);
        }
    }

    Effort run() {
        std::vector<Domain> domains(m_level.lines.size(), kAny);
        const int islands = static_cast<int>(m_level.islands.size());
        // Two islands that would be full with each other alone are never joined that way, unless they are all.
        for (int line = 0; line < std::ssize(domains) && islands > 2; ++line) {
            const int a = m_level.islands[m_level.lines[line].first].number;
            const int b = m_level.islands[m_level.lines[line].second].number;
            // The bit for a count of a is 1 << a: between two islands of 2 the domain goes from 7
            // to 3, which leaves one bridge at most.
            if (a == b && a <= 2) domains[line] &= static_cast<Domain>(~(1 << a));
        }
        m_counting = true;
        visit(domains);
        return m_effort;
    }

private:
    /// Narrows the domains until nothing changes. False when some line has no count left.
    bool settle(std::vector<Domain>& domains) {
        for (bool changed = true; changed;) {
            changed = false;
            for (int island = 0; island < std::ssize(m_touching); ++island) {
                int low = 0;
                int high = 0;
                for (const int line : m_touching[island]) {
                    low += least(domains[line]);
                    high += most(domains[line]);
                }
                const int number = m_level.islands[island].number;
                if (number < low || number > high) return false;
                for (const int line : m_touching[island]) {
                    // What the other lines can take at most sets the lower bound, what they must
                    // take at least the upper. An island of 3 with two untouched lines has low 0
                    // and high 4, so a line needs 3 - (4 - 2) = 1 and goes from 7 to 6. The sums
                    // are not renewed as lines narrow, which only makes the bounds looser; the
                    // next sweep tightens them.
                    const Domain narrowed = domains[line] & between(number - (high - most(domains[line])),
                                                                    number - (low - least(domains[line])));
                    if (narrowed == 0) return false;
                    if (narrowed != domains[line]) {
                        domains[line] = narrowed;
                        changed = true;
                    }
                }
            }
            for (int line = 0; line < std::ssize(domains); ++line) {
                // A line sure to carry a bridge shuts the lines that cross it, and two such lines
                // that cross are a contradiction.
                if (least(domains[line]) == 0) continue;
                for (const int other : m_level.crossings[line]) {
                    if (!(domains[other] & 1)) return false;
                    if (domains[other] != 1) {
                        domains[other] = 1;
                        changed = true;
                    }
                }
            }
            if (!open(domains)) return false;
            // The last sweep, which changes nothing, is not counted, nor is any sweep after a
            // guess.
            if (changed && m_counting && m_effort.guesses == 0) ++m_effort.passes;
        }
        return true;
    }

    /// False when some group of islands joined for certain is full, yet not every island.
    bool open(const std::vector<Domain>& domains) const {
        const int count = static_cast<int>(m_level.islands.size());
        std::vector<int> group(count);
        std::iota(group.begin(), group.end(), 0);
        const auto find = [&](int island) {
            while (group[island] != island) island = group[island] = group[group[island]];
            return island;
        };
        for (int line = 0; line < std::ssize(domains); ++line) {
            if (least(domains[line]) > 0) group[find(m_level.lines[line].first)] = find(m_level.lines[line].second);
        }
        std::vector<bool> full(count, true);
        std::vector<int> size(count, 0);
        for (int island = 0; island < count; ++island) {
            int low = 0;
            for (const int line : m_touching[island]) low += least(domains[line]);
            const int root = find(island);
            ++size[root];
            if (low != m_level.islands[island].number) full[root] = false;
        }
        for (int root = 0; root < count; ++root) {
            // A full group can take no more bridges, so it could never reach the islands outside
            // it. Entries that are no root have size 0 and are passed over.
            if (size[root] > 0 && size[root] < count && full[root]) return false;
        }
        return true;
    }

    void visit(std::vector<Domain> domains) {
        if (m_effort.solutions >= m_limit || !settle(domains)) return;
        int chosen = -1;
        for (int line = 0; line < std::ssize(domains); ++line) {
            // One bit left means that the line is decided. Of the others, the one with the fewest
            // counts is taken, the first on a tie, to keep the tree narrow.
            if (std::popcount(static_cast<unsigned>(domains[line])) < 2) continue;
            if (chosen < 0 || std::popcount(static_cast<unsigned>(domains[line])) <
                                  std::popcount(static_cast<unsigned>(domains[chosen]))) {
                chosen = line;
            }
        }
        if (chosen < 0) {
            if (joined(domains)) ++m_effort.solutions;
            return;
        }
        ++m_effort.guesses;
        for (int count = 2; count >= 0; --count) {
            if (!(domains[chosen] & (1 << count))) continue;
            std::vector<Domain> guess = domains;
            guess[chosen] = static_cast<Domain>(1 << count);
            visit(std::move(guess));
        }
    }

    bool joined(const std::vector<Domain>& domains) const {
        std::vector<bool> reached(m_level.islands.size(), false);
        std::vector<int> waiting{0};
        reached[0] = true;
        int count = 1;
        while (!waiting.empty()) {
            const int island = waiting.back();
            waiting.pop_back();
            for (const int line : m_touching[island]) {
                if (least(domains[line]) == 0) continue;
                const int other =
                    m_level.lines[line].first == island ? m_level.lines[line].second : m_level.lines[line].first;
                if (reached[other]) continue;
                reached[other] = true;
                ++count;
                waiting.push_back(other);
            }
        }
        return count == std::ssize(m_level.islands);
    }

    const Level& m_level;
    const int m_limit;
    std::vector<std::vector<int>> m_touching;
    bool m_counting = false;
    Effort m_effort;
};

}  // namespace

// A result equal to the limit means that many or more, so a single solution is shown only with a
// limit of at least 2.
Effort countSolutions(const Level& level, int limit) {
    return Search(level, limit).run();
}

}  // namespace levels::bridging
