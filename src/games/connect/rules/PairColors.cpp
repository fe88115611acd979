/*
 * Decides which pairs of a level lie close to each other and whether their colours can be told
 * apart. The answer paths are spread over the nodes, nearby nodes with different colours yield the
 * neighbouring pairs, and a table of palette comparisons judges them. When the given order does
 * not pass, a backtracking search looks for another one.
 */
#include "games/connect/rules/PairColors.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/ColorDistance.h"
#include "games/connect/rules/BoardRules.h"

namespace flow {
namespace {

// The position is the Colour index. The length is the square board's maxPairs, 19, and no other
// board may allow more, since pairColors takes its front part from here.
constexpr std::array<Color, rulesOf(BoardKind::Square).maxPairs> kColors{{
    Color::hex(0xf54d96), Color::hex(0xffe24d), Color::hex(0x2e2f3a), Color::hex(0x33ddff), Color::hex(0x1f7a1f),
    Color::hex(0x730099), Color::hex(0xffb399), Color::hex(0x668cff), Color::hex(0x8fa329), Color::hex(0xc8c8cd),
    Color::hex(0x7a1f26), Color::hex(0x00998c), Color::hex(0x6633ff), Color::hex(0xec135b), Color::hex(0xddff99),
    Color::hex(0x464650), Color::hex(0xf471bd), Color::hex(0x00cc55), Color::hex(0xa32985),
}};

/// Which colours of the palette can lie side by side, worked out once.
class Apart {
public:
    Apart() {
        for (std::size_t a = 0; a < kColors.size(); ++a) {
            for (std::size_t b = 0; b < kColors.size(); ++b) m_apart[a][b] = colors::tellApart(kColors[a], kColors[b]);
        }
    }
    bool operator()(Colour a, Colour b) const { return m_apart[a][b]; }

private:
    std::array<std::array<bool, kColors.size()>, kColors.size()> m_apart{};
};

// The table is built on the first call and shared by later ones, so the 19 by 19 comparisons run
// once.
const Apart& apart() {
    static const Apart table;
    return table;
}

/// The nodes of each pair's path in the answer, by colour.
std::vector<std::vector<NodeId>> nodesByColour(const Level& level) {
    std::vector<std::vector<NodeId>> nodes(level.pairs.size());
    for (const Path& path : level.answer) {
        for (Colour colour = 0; colour < static_cast<Colour>(level.pairs.size()); ++colour) {
            const Pair& pair = level.pairs[colour];
            // An answer path may begin on either dot of its pair, so both are compared. A pair
            // without a path keeps an empty list.
            if (path.front() == pair.first || path.front() == pair.second) nodes[colour] = path;
        }
    }
    return nodes;
}

/// For each node, those one or two links away.
std::vector<std::vector<NodeId>> nearbyNodes(const Board& board) {
    const int count = board.nodeCount();
    std::vector<std::vector<NodeId>> linked(count);
    for (NodeId a = 0; a < count; ++a) {
        for (NodeId b = a + 1; b < count; ++b) {
            // Two nodes are asked about once, with the lower first, and the link is noted for
            // both.
            if (board.linked(a, b)) {
                linked[a].push_back(b);
                linked[b].push_back(a);
            }
        }
    }
    std::vector<std::vector<NodeId>> nearby(count);
    for (NodeId node = 0; node < count; ++node) {
        for (const NodeId next : linked[node]) {
            nearby[node].push_back(next);
            // The lists may repeat nodes and contain the node itself, since a link leads back.
            // neighbouringPairs drops both by comparing colours and removing duplicates.
            nearby[node].insert(nearby[node].end(), linked[next].begin(), linked[next].end());
        }
    }
    return nearby;
}

/// Gives each pair from `pair` on a colour that none of its neighbours with a colour has, trying its own first.
bool assign(std::size_t pair, const std::vector<std::vector<bool>>& near, std::vector<Colour>& colourOf,
            std::vector<bool>& used) {
    const std::size_t count = colourOf.size();
    // All pairs have a colour; a level without pairs gets here at once.
    if (pair == count) return true;
    for (std::size_t offset = 0; offset < count; ++offset) {
        // Pair 2 of 4 tries the colours 2, 3, 0, 1. Only the first `count` colours of the palette
        // take part, so the result is a reordering of the pairs.
        const auto colour = static_cast<Colour>((pair + offset) % count);
        if (used[colour]) continue;
        bool fits = true;
        // Only pairs before this one have a colour yet. Later ones check themselves against this
        // one when their turn comes.
        for (std::size_t other = 0; other < pair && fits; ++other) {
            fits = !near[pair][other] || apart()(colour, colourOf[other]);
        }
        if (!fits) continue;
        colourOf[pair] = colour;
        used[colour] = true;
        if (assign(pair + 1, near, colourOf, used)) return true;
        // The later pairs could not be placed, so the colour is given back before the next is
        // tried. colourOf needs no reset, because it is overwritten before it is read again.
        used[colour] = false;
    }
    return false;
}

}  // namespace

std::span<const Color> pairColors(BoardKind kind) {
    return std::span(kColors).first(rulesOf(kind).maxPairs);
}

std::vector<std::pair<Colour, Colour>> neighbouringPairs(const Level& level) {
    const std::vector<std::vector<NodeId>> nodes = nodesByColour(level);
    const std::vector<std::vector<NodeId>> nearby = nearbyNodes(level.board);
    std::vector<Colour> colourAt(level.board.nodeCount(), kNoColour);
    for (Colour colour = 0; colour < static_cast<Colour>(nodes.size()); ++colour) {
        for (const NodeId node : nodes[colour]) colourAt[node] = colour;
    }
    std::vector<std::pair<Colour, Colour>> found;
    for (NodeId node = 0; node < level.board.nodeCount(); ++node) {
        for (const NodeId other : nearby[node]) {
            const Colour a = colourAt[node];
            const Colour b = colourAt[other];
            // Closeness is found from both ends, so keeping only a < b loses nothing and also
            // drops nodes of the same path.
            if (a != kNoColour && b != kNoColour && a < b) found.emplace_back(a, b);
        }
    }
    // unique removes only adjacent repeats, so the sort must come first.
    std::ranges::sort(found);
    const auto [end, last] = std::ranges::unique(found);
    found.erase(end, last);
    return found;
}

bool coloursTellApart(const Level& level) {
    // Here the pair's index is its colour, as in the order of the row. Without neighbours the
    // result is true.
    return std::ranges::all_of(neighbouringPairs(level),
                               [](const auto& near) { return apart()(near.first, near.second); });
}

std::optional<std::vector<Colour>> pairOrder(const Level& level) {
    const std::size_t count = level.pairs.size();
    std::vector<std::vector<bool>> near(count, std::vector<bool>(count));
    // The relation is stored both ways because assign looks it up from the later pair to the
    // earlier.
    for (const auto& [a, b] : neighbouringPairs(level)) near[a][b] = near[b][a] = true;
    std::vector<Colour> colourOf(count, kNoColour);
    std::vector<bool> used(count);
    if (!assign(0, near, colourOf, used)) return std::nullopt;
    std::vector<Colour> order(count);
    // This inverts the assignment from pair to colour into one from place to pair: colourOf {1, 2,
    // 0} becomes order {2, 0, 1}, so pair 2 moves to place 0.
    for (std::size_t pair = 0; pair < count; ++pair) order[colourOf[pair]] = static_cast<Colour>(pair);
    return order;
}

}  // namespace flow
