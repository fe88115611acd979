/*
 * Does the cell arithmetic of the three lattices: grid places, neighbours, and whether a piece
 * hangs together. Walk takes cells off its own copy of a piece as it reaches them, so a walk ends
 * even where links form a ring. The same walk serves the test for linked cells and the counts in
 * Reach, which depend on the order of the links.
 */
#include "games/blocks/rules/Lattice.h"

#include <algorithm>
#include <set>

namespace blocks {
namespace {

constexpr Cell kUp{0, 1};
constexpr Cell kDown{0, -1};
constexpr Cell kLeft{-1, 0};
constexpr Cell kRight{1, 0};

constexpr Cell kGridLinks[] = {kUp, kDown, kLeft, kRight};
constexpr Cell kNeverDown[] = {kUp, kLeft, kRight};
constexpr Cell kNeverUp[] = {kDown, kLeft, kRight};
constexpr Cell kHexagonLinks[] = {{0, 2}, {0, -2}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};

/// A depth-first walk through a piece, which enters each cell once.
class Walk {
public:
    Walk(Cells piece, std::span<const Cell> links) : m_unvisited(std::move(piece)), m_links(links) {}

    /// False when the cell is not in the piece or has been visited.
    bool visit(Cell cell) { return std::erase(m_unvisited, cell) > 0; }

    /// Visits the cell and all that can be reached from it.
    bool enter(Cell cell) {
        // The cell is removed before its neighbours are tried, which stops the recursion from
        // coming back to it. A step is recorded only if it reached a new cell.
        if (!visit(cell)) return false;
        for (const Cell link : m_links) {
            if (enter(cell + link)) m_steps.push_back(link);
        }
        return true;
    }

    int stepsTaken(Cell link) const { return static_cast<int>(std::ranges::count(m_steps, link)); }
    bool finished() const { return m_unvisited.empty(); }

private:
    Cells m_unvisited;
    std::span<const Cell> m_links;
    Cells m_steps;
};

Walk walked(const Cells& piece, Cell from, std::span<const Cell> links) {
    Walk walk(piece, links);
    walk.enter(from);
    return walk;
}

int getColumnCountByBlockItem(Lattice lattice, const Cells& piece, Cell from) {
    if (lattice == Lattice::Square) {
        // Steps in separate branches add up. A C of five cells, two wide, entered at its upper
        // left corner takes two steps to the right and so counts 3 columns.
        const Walk walk = walked(piece, from, kGridLinks);
        return 1 + walk.stepsTaken(kLeft) + walk.stepsTaken(kRight);
    }
    std::set<int> columns;
    for (const Cell cell : piece) columns.insert(cell.x);
    return static_cast<int>(columns.size());
}

int getUpCountByItem(Lattice lattice, const Cells& piece, Cell from) {
    if (lattice == Lattice::Square) return walked(piece, from, kNeverDown).stepsTaken(kUp);
    // This relies on each list of links starting with the one that leads up.
    return holds(piece, from + linksOf(lattice).front()) ? 1 : 0;
}

int getDownCountByItem(Lattice lattice, const Cells& piece, Cell from) {
    if (lattice == Lattice::Square) return walked(piece, from, kNeverUp).stepsTaken(kDown);
    Walk walk(piece, linksOf(lattice));
    // Taking `from` out first keeps the branches apart. Each link then uses up all it reaches,
    // upward ones included, so a lower neighbour already reached through another is not counted
    // again.
    walk.visit(from);
    int count = 0;
    for (const Cell link : linksOf(lattice)) {
        if (walk.enter(from + link) && link.y < 0) ++count;
    }
    return count;
}

}  // namespace

Bounds::Bounds(const Cells& cells) : low(cells.front()), high(cells.front()) {
    for (const Cell cell : cells) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
}

Cell cellAt(Lattice lattice, int column, int row) {
    // Columns 0 and 1 of row 2 get y = 5 and y = 4, and rowOf halves both back to 2. The sum x + y
    // is thus odd for every hexagon of a grid.
    return {column, lattice == Lattice::Hexagon ? 2 * row + 1 - column % 2 : row};
}

int rowOf(Lattice lattice, Cell cell) {
    return lattice == Lattice::Hexagon ? cell.y / 2 : cell.y;
}

bool isMove(Lattice lattice, Cell offset) {
    // An even offset keeps x + y odd for hexagons, and keeps a triangle pointing the same way.
    return lattice == Lattice::Square || offset.isEven();
}

std::span<const Cell> linksOf(Lattice lattice) {
    if (lattice == Lattice::Hexagon) return kHexagonLinks;
    return kGridLinks;
}

Cells sidesOf(Lattice lattice, Cell cell) {
    const Cell apex = cell.isEven() ? kUp : kDown;
    Cells sides;
    for (const Cell link : linksOf(lattice)) {
        if (lattice != Lattice::Triangle || link != apex) sides.push_back(cell + link);
    }
    return sides;
}

bool holds(std::span<const Cell> cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

bool isLinked(Lattice lattice, const Cells& cells) {
    return cells.empty() || walked(cells, cells.front(), linksOf(lattice)).finished();
}

Reach reachOf(Lattice lattice, const Cells& piece, Cell from) {
    return {getColumnCountByBlockItem(lattice, piece, from), getUpCountByItem(lattice, piece, from),
            getDownCountByItem(lattice, piece, from)};
}

}  // namespace blocks
