/*
 * Drafts square boards of pipes by growing networks as trees over the cells. Forest first places
 * the cells of two halves and ties their neighbours together, then grows each network from one
 * seed cell, joins some networks in pairs to mix their colours, and last turns the openings of
 * each cell into a shape and a rotation. Each step leans on the state left by the one before, and
 * any of them may give the draft up by returning nothing. The finished row is read back as a level
 * and kept only if it is unsolved at its start and has exactly one solution.
 */
#include "levels/pipes/Drafts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <ranges>

#include "base/NumberList.h"
#include "games/pipes/rules/Puzzle.h"
#include "levels/pipes/Solver.h"
#include "levels/shared/SideFirstRow.h"

namespace levels::plumbing {
namespace {

using namespace pipes;

constexpr int kCrossingCode = 3;
constexpr int kDoubleElbowCode = 7;
// No cell opens to all four sides; three is the tee.
constexpr int kMostWays = 3;

/// A cell of two halves, each of which ties two of its neighbours together.
struct Special {
    int cell = 0;
    int code = kCrossingCode;
    int rotation = 0;
    std::pair<Side, Side> ties[2];
};

// Good for one draft only: the specials and seeds pile up in its members and are never cleared.
class Forest {
public:
    Forest(const Recipe& recipe, Random& random)
        : m_recipe(recipe),
          m_random(random),
          m_side(recipe.side),
          m_count(m_side * m_side),
          m_owner(m_count, -1),
          m_openings(m_count, 0),
          m_specialAt(m_count, -1) {}

    // The steps run in this order and stop at the first failure. rowOf needs the colours and the
    // pairs that mix sets, even where no networks are to be mixed.
    std::optional<Row> draft(bool lesson) {
        if (!placeSpecials() || !grow() || !mix()) return std::nullopt;
        return rowOf(lesson);
    }

private:
    // Up adds a row, so row 0 is the bottom one. Row and column are worked out apart, so a step
    // off the right edge gives -1 and not the first cell of the next row.
    int neighbour(int cell, Side side) const {
        const int r = cell / m_side + (side == Up ? 1 : side == Down ? -1 : 0);
        const int c = cell % m_side + (side == Right ? 1 : side == Left ? -1 : 0);
        return r < 0 || c < 0 || r >= m_side || c >= m_side ? -1 : r * m_side + c;
    }

    int ways(int cell) const { return std::popcount(static_cast<unsigned>(m_openings[cell])); }

    /// Specials stand inside the board, apart from each other, so that each of their halves joins two plain cells.
    bool placeSpecials() {
        const int wanted = m_random.between(m_recipe.specials.least, m_recipe.specials.most);
        for (int tries = 0; std::ssize(m_specials) < wanted; ++tries) {
            // The tries count for all the specials together, so a board too small for the number
            // wanted ends the draft.
            if (tries > 200) return false;
            const int cell = m_random.below(m_count);
            const bool inside =
                cell / m_side > 0 && cell / m_side < m_side - 1 && cell % m_side > 0 && cell % m_side < m_side - 1;
            if (!inside || m_specialAt[cell] >= 0) continue;
            // An inside cell has four neighbours, so across is never -1 here. Looking two steps
            // out keeps specials at least three steps apart: one on the diagonal is refused, since
            // the two would share neighbours, and one three columns along the row is allowed.
            const bool apart = std::ranges::none_of(kSides, [&](Side side) {
                const int across = neighbour(cell, side);
                return m_specialAt[across] >= 0 || std::ranges::any_of(kSides, [&](Side further) {
                           const int beyond = neighbour(across, further);
                           return beyond >= 0 && m_specialAt[beyond] >= 0;
                       });
            });
            if (!apart) continue;
            Special special{.cell = cell};
            if (m_random.chance(0.5f)) {
                special.ties[0] = {Up, Down};
                special.ties[1] = {Left, Right};
                // A crossing ties the same sides however it is turned, so any rotation will do.
                special.rotation = m_random.below(4);
            } else {
                special.code = kDoubleElbowCode;
                const bool downRight = m_random.chance(0.5f);
                special.ties[0] = downRight ? std::pair{Down, Right} : std::pair{Down, Left};
                special.ties[1] = downRight ? std::pair{Up, Left} : std::pair{Up, Right};
                // A half turn swaps the two elbows and leaves the same ties, so down-right fits
                // rotations 0 and 2, and down-left 1 and 3.
                special.rotation = (downRight ? 0 : 1) + 2 * m_random.below(2);
            }
            m_specialAt[cell] = static_cast<int>(m_specials.size());
            m_specials.push_back(special);
        }
        return true;
    }

    // Openings are always set at both ends, so that no pipe points at a neighbour that does not
    // point back.
    void link(int from, Side side, int to, Side arrival) {
        m_openings[from] |= side;
        m_openings[to] |= arrival;
    }

    /// Ties the two plain cells at the ends of each half of a special. False when the ties close a ring.
    bool tieSpecials() {
        m_group.resize(m_count);
        std::iota(m_group.begin(), m_group.end(), 0);
        for (const Special& special : m_specials) {
            for (const auto& [a, b] : special.ties) {
                const int from = neighbour(special.cell, a);
                const int to = neighbour(special.cell, b);
                if (groupOf(from) == groupOf(to)) return false;
                m_group[groupOf(from)] = groupOf(to);
                // The plain cell above the special opens downwards to it, hence the opposite
                // sides. The special itself takes no openings and no owner; its ties live in the
                // groups.
                link(from, opposite(a), to, opposite(b));
            }
        }
        return true;
    }

    int groupOf(int cell) {
        while (m_group[cell] != cell) cell = m_group[cell];
        return cell;
    }

    /// Random growth from one seed per network, until every plain cell belongs to one. The cells tied by a special
    /// join a network together.
    bool grow() {
        if (!tieSpecials()) return false;
        m_networks = m_random.between(m_recipe.networks.least, m_recipe.networks.most);
        std::vector<int> loose;
        for (int cell = 0; cell < m_count; ++cell) {
            // Seeds become sources with a single opening, so a cell that already opens to a
            // special cannot be one.
            if (m_specialAt[cell] < 0 && m_openings[cell] == 0) loose.push_back(cell);
        }
        if (std::ssize(loose) < m_networks) return false;
        m_random.shuffle(loose);
        for (int network = 0; network < m_networks; ++network) {
            m_owner[loose[network]] = network;
            m_seeds.push_back({loose[network]});
        }
        struct Step {
            int from;
            Side side;
            int to;
        };
        for (;;) {
            std::vector<Step> steps;
            for (int cell = 0; cell < m_count; ++cell) {
                if (m_owner[cell] < 0 || m_specialAt[cell] >= 0) continue;
                // A seed stops after one pipe, and any other cell may branch until it has three.
                if (ways(cell) >= (isSeedCell(cell) ? 1 : kMostWays)) continue;
                for (const Side side : kSides) {
                    const int to = neighbour(cell, side);
                    // Only cells without an owner are joined, so a network never meets itself and
                    // stays a tree without rings.
                    if (to < 0 || m_specialAt[to] >= 0 || m_owner[to] >= 0 || ways(to) >= kMostWays) continue;
                    steps.push_back({cell, side, to});
                }
            }
            if (steps.empty()) break;
            const Step step = m_random.pick(steps);
            // The new cell brings its whole group: if it is tied through a special, the cell on
            // the far side gets the same owner at once and may grow from there.
            const int group = groupOf(step.to);
            for (int cell = 0; cell < m_count; ++cell) {
                if (m_specialAt[cell] < 0 && groupOf(cell) == group) m_owner[cell] = m_owner[step.from];
            }
            link(step.from, step.side, step.to, opposite(step.side));
        }
        for (int cell = 0; cell < m_count; ++cell) {
            // Growth can stall with plain cells walled off, and such a draft is dropped.
            if (m_specialAt[cell] < 0 && m_owner[cell] < 0) return false;
        }
        return true;
    }

    /// Joins some networks to a neighbour by one more pipe; each then has two sources of different primaries.
    bool mix() {
        // Comes first because the joining below compares colours and may change one.
        colourNetworks();
        m_merged.resize(m_networks);
        std::iota(m_merged.begin(), m_merged.end(), 0);
        const int wanted = m_random.between(m_recipe.mixes.least, m_recipe.mixes.most);
        for (int done = 0, tries = 0; done < wanted; ++tries) {
            if (tries > 200) return false;
            const int cell = m_random.below(m_count);
            const Side side = m_random.pick(kSides);
            const int to = neighbour(cell, side);
            if (to < 0 || m_specialAt[cell] >= 0 || m_specialAt[to] >= 0 || (m_openings[cell] & side)) continue;
            const int a = m_owner[cell];
            const int b = m_owner[to];
            // Two different trees joined by one pipe are still a tree. Networks with a partner are
            // passed over so that mixes come only in pairs, and seed cells so that a source keeps
            // its one opening.
            if (a == b || hasPartner(a) || hasPartner(b) || isSeedCell(cell) || isSeedCell(to)) continue;
            if (ways(cell) >= kMostWays || ways(to) >= kMostWays) continue;
            link(cell, side, to, opposite(side));
            m_merged[b] = a;
            // Picks one of the other two primaries: from 1 it gives 2 or 3, from 2 it gives 3 or
            // 1, from 3 it gives 1 or 2.
            if (m_colours[b] == m_colours[a]) m_colours[b] = 1 + (m_colours[a] + m_random.below(2)) % 3;
            ++done;
        }
        return true;
    }

    /// Networks that touch take different primaries where they can, so that the player tells them apart.
    void colourNetworks() {
        std::vector<std::vector<bool>> touching(m_networks, std::vector<bool>(m_networks, false));
        for (int cell = 0; cell < m_count; ++cell) {
            // Two directions are enough, since each pair of neighbours is met once from its lower
            // or left cell, and the table is filled both ways.
            for (const Side side : {Up, Right}) {
                const int across = neighbour(cell, side);
                if (across < 0 || m_owner[cell] < 0 || m_owner[across] < 0 || m_owner[cell] == m_owner[across])
                    continue;
                touching[m_owner[cell]][m_owner[across]] = touching[m_owner[across]][m_owner[cell]] = true;
            }
        }
        m_colours.assign(m_networks, 0);
        for (int network = 0; network < m_networks; ++network) {
            std::array<int, 3> primaries{1, 2, 3};
            m_random.shuffle(primaries);
            // Stands when all three primaries are taken by touching networks, as the loop then
            // finds nothing better.
            m_colours[network] = primaries[0];
            for (const int primary : primaries) {
                // Only networks with a lower number have their colour yet, so only they are asked.
                const bool taken = std::ranges::any_of(std::views::iota(0, network), [&](int other) {
                    return touching[network][other] && m_colours[other] == primary;
                });
                if (taken) continue;
                m_colours[network] = primary;
                break;
            }
        }
    }

    bool hasPartner(int network) const {
        for (int other = 0; other < m_networks; ++other) {
            if (other != network && (m_merged[other] == network || m_merged[network] == other)) return true;
        }
        return false;
    }

    bool isSeedCell(int cell) const {
        return std::ranges::any_of(m_seeds, [&](const auto& seeds) { return seeds[0] == cell; });
    }

    // The colour that a sink must receive. A pair has one root and one partner, so both networks
    // find the same two primaries: 1 and 3 make the mask 2 | 8 = 10, and shownColour turns the
    // mask into a colour.
    int wantedColour(int network) const {
        const int root = m_merged[network];
        const int partner = [&] {
            for (int other = 0; other < m_networks; ++other) {
                if (other != root && m_merged[other] == root) return other;
            }
            return -1;
        }();
        if (partner < 0) return m_colours[root];
        return shownColour((1 << m_colours[root]) | (1 << m_colours[partner]));
    }

    // Tries all four rotations and draws among those that fit exactly. A straight pipe fits two,
    // and -1 says that none fits.
    static int rotationFor(Shape shape, Openings openings, Random& random) {
        const Piece piece{.shape = shape};
        std::vector<int> fitting;
        for (int rotation = 0; rotation < 4; ++rotation) {
            if (piece.openings(rotation) == openings) fitting.push_back(rotation);
        }
        return fitting.empty() ? -1 : random.pick(fitting);
    }

    std::optional<Row> rowOf(bool lesson) {
        Numbers codes(m_count), answers(m_count), starts(m_count);
        for (int cell = 0; cell < m_count; ++cell) {
            if (m_specialAt[cell] >= 0) {
                const Special& special = m_specials[m_specialAt[cell]];
                codes[cell] = special.code;
                answers[cell] = special.rotation;
                continue;
            }
            const int network = m_owner[cell];
            Shape shape = Shape::Tee;
            if (ways(cell) == 1) {
                shape = isSeedCell(cell) ? Shape::Source : Shape::Sink;
            } else if (ways(cell) == 2) {
                const bool straight = m_openings[cell] == (Up | Down) || m_openings[cell] == (Left | Right);
                shape = straight ? Shape::Straight : Shape::Elbow;
            }
            answers[cell] = rotationFor(shape, m_openings[cell], m_random);
            // Also catches a seed that was shut in before it could grow: with no openings it is
            // taken for a tee, which fits in no rotation.
            if (answers[cell] < 0) return std::nullopt;
            codes[cell] = static_cast<int>(shape);
            // Sources carry their own network's primary, 51 to 53, even in a mixed pair; sinks
            // carry what the whole pair comes to.
            if (shape == Shape::Source) codes[cell] = 50 + m_colours[network];
            if (shape == Shape::Sink) codes[cell] = 60 + wantedColour(network);
        }
        for (int cell = 0; cell < m_count; ++cell) {
            // Only sources and sinks have codes above 10. They start as they are in the answer,
            // while the specials, 3 and 7, are turned like other pipes.
            const bool fixed = codes[cell] > 10;
            // A lesson starts each movable cell one step before its answer, wrapping round: answer
            // 2 starts at 1, and answer 0 starts at 3.
            starts[cell] = fixed ? answers[cell] : lesson ? (answers[cell] + 3) & 3 : m_random.below(4);
        }
        const Row row{std::to_string(m_side), joinNumbers(answers), joinNumbers(codes), joinNumbers(starts)};
        const auto level = levelOf(row);
        // Random starts may happen to solve the board, and other rotations may solve it too, so
        // both are checked on the level as read back. The search for solutions comes last and runs
        // only on rows that got this far.
        if (!level || Puzzle(*level).flood().solved() || countSolutions(*level).solutions != 1) return std::nullopt;
        return row;
    }

    // Held by reference, so a Forest must not outlive its recipe or its source of chance. The
    // drafts below build it as a temporary inside the lambda that owns the recipe.
    const Recipe& m_recipe;
    Random& m_random;
    // The side, the count and the vectors must stay declared in this order, because members are
    // initialised as they are declared and each of these needs the one before.
    int m_side;
    int m_count;
    int m_networks = 0;
    // The network of each plain cell, and -1 for a special or a cell not reached yet.
    std::vector<int> m_owner;
    std::vector<Openings> m_openings;
    std::vector<int> m_specialAt;
    std::vector<Special> m_specials;
    std::vector<std::vector<int>> m_seeds;
    std::vector<int> m_colours;
    // Each network points at itself, or at its partner once joined; pairs are never chained, so
    // one look finds the root.
    std::vector<int> m_merged;
    std::vector<int> m_group;
};

}  // namespace

Result<Level> levelOf(const Row& row) {
    return readSideFirst<Level>(row);
}

Draft draftOf(Recipe recipe) {
    return [recipe](Random& random) { return Forest(recipe, random).draft(false); };
}

Draft lessonOf(Recipe recipe) {
    return [recipe](Random& random) { return Forest(recipe, random).draft(true); };
}

}  // namespace levels::plumbing
