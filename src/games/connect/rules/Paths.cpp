/*
 * Keeps the drawn position in two views that must agree: the ordered path of each colour, and the
 * colour of each node. extend and truncate are the two places where a path grows or shrinks, and
 * both update the two views together. Cutting, wiping and laying are built on them, while
 * addChecked tests a path from outside step by step before accepting it.
 */
#include "games/connect/rules/Paths.h"

#include <algorithm>

namespace flow {

Paths::Paths(int nodeCount, std::span<const Pair> pairs) : m_nodes(nodeCount), m_paths(pairs.size()) {
    for (Colour colour = 0; colour < colourCount(); ++colour) {
        m_nodes[pairs[colour].first] = m_nodes[pairs[colour].second] = {.colour = colour, .isDot = true};
    }
}

bool Paths::isOnPath(NodeId node) const {
    // A dot has its colour even with no path on it, so the colour alone is not enough. The test
    // for empty comes first because indexOf uses the colour as an index.
    return !isEmpty(node) && indexOf(node) < of(colourAt(node)).size();
}

bool Paths::isJoined(Colour colour) const {
    // A path of one node also ends on a dot, namely its own start, hence the length test.
    return of(colour).size() > 1 && isDot(of(colour).back());
}

bool Paths::allJoined() const {
    for (Colour colour = 0; colour < colourCount(); ++colour) {
        if (!isJoined(colour)) return false;
    }
    return true;
}

std::vector<NodeId> Paths::emptyNodes() const {
    std::vector<NodeId> empty;
    for (NodeId node = 0; node < std::ssize(m_nodes); ++node) {
        if (isEmpty(node)) empty.push_back(node);
    }
    return empty;
}

int Paths::getCountByConnect() const {
    int dotsInUse = 0;
    for (Colour colour = 0; colour < colourCount(); ++colour) {
        // A joined path uses two dots, a begun one uses one. Two joined and one begun give 5 / 2 -
        // 1 = 1; with nothing drawn the result is -1.
        if (of(colour).size() > 1) dotsInUse += isJoined(colour) ? 2 : 1;
    }
    return dotsInUse / 2 - 1;
}

void Paths::extend(Colour colour, NodeId node) {
    m_paths[colour].push_back(node);
    m_nodes[node].colour = colour;
}

void Paths::clearNext(NodeId node) {
    if (isOnPath(node)) truncate(colourAt(node), indexOf(node) + 1);
}

void Paths::cutAt(NodeId node) {
    if (isOnPath(node)) truncate(colourAt(node), indexOf(node));
}

void Paths::lay(const Path& path) {
    const Colour colour = colourAt(path.front());
    // The old path goes first, so that its nodes do not count as used when the new one runs over
    // them.
    wipe(colour);
    for (const NodeId node : path) {
        // If another path runs through the node, it also loses what came after it. An unused
        // partner dot is not on a path and is left alone.
        cutAt(node);
        extend(colour, node);
    }
}

void Paths::setLocked(std::span<const NodeId> nodes, bool locked) {
    // The lock is only recorded; the methods here that cut and lay paths do not look at it.
    for (const NodeId node : nodes) m_nodes[node].isLocked = locked;
}

Status Paths::addChecked(const Board& board, const Path& path) {
    const auto offBoard = [&](NodeId node) { return node < 0 || node >= board.nodeCount(); };
    // The range is tested before anything else, because the checks below index by node.
    if (std::ranges::any_of(path, offBoard)) return fail("a path leaves the board");
    if (path.empty() || !isDot(path.front())) return fail("a path does not start on a dot");
    const Colour colour = colourAt(path.front());
    if (!of(colour).empty()) return fail("the colour {} has two paths", colour);

    // The steps are made on a copy, which replaces this position only after the last one passes.
    Paths next = *this;
    next.extend(colour, path.front());
    for (const NodeId node : std::span(path).subspan(1)) {
        const NodeId last = next.of(colour).back();
        const auto refusal = [&](const char* why) { return fail("the step {}^{} {}", last, node, why); };
        if (!board.linked(last, node)) return refusal("is not to a neighbour");
        if (next.isJoined(colour)) return refusal("goes past the partner dot");
        if (next.isOnPath(node)) return refusal("enters a used cell");
        // The test before this one misses a foreign dot whose path has not reached it.
        if (isDot(node) && colourAt(node) != colour) return refusal("enters another colour's dot");
        // The halves of a bridge are separate nodes, so the test for used cells does not notice a
        // path that takes both.
        if (board.isBridge(node) && next.colourAt(board.cell(node).otherHalf) == colour) {
            return refusal("crosses its own path");
        }
        next.extend(colour, node);
    }
    *this = std::move(next);
    return {};
}

std::size_t Paths::indexOf(NodeId node) const {
    const Path& path = of(colourAt(node));
    return std::ranges::find(path, node) - path.begin();
}

void Paths::truncate(Colour colour, std::size_t length) {
    Path& path = m_paths[colour];
    for (; path.size() > length; path.pop_back()) {
        // Dots keep their colour when the path leaves them; other nodes become empty.
        if (!isDot(path.back())) m_nodes[path.back()].colour = kNoColour;
    }
}

}  // namespace flow
