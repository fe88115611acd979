/*
 * Counts the ways a tangram board can be filled, and measures how much trial a fixed laying order
 * takes. Each piece position becomes a bitset of quarter cells, so testing for an overlap is one
 * AND. The counter lists the positions of the movable pieces once, then searches from the open
 * quarter with the fewest candidates. The effort measure walks the same kind of positions in tray
 * order, without that look-ahead. Both start from the quarters that the fixed pieces cover.
 */
#include "levels/tangram/Covers.h"

#include <algorithm>
#include <cstdlib>

namespace levels::tangram {
namespace {

using ::tangram::Corner;
using ::tangram::Level;
using ::tangram::Piece;
using ::tangram::Triangle;

/// Six times a point, so that the centre of each quarter is whole.
long long turn6(Corner a, Corner b, long long x, long long y) {
    // x and y arrive already multiplied by six; the corners do not and are scaled here. The sign
    // tells on which side of the line from a to b the point lies, and zero means on it.
    return (6LL * b.column - 6LL * a.column) * (y - 6LL * a.row) - (6LL * b.row - 6LL * a.row) * (x - 6LL * a.column);
}

// Takes triangles of either winding. A point on an edge gives a zero and fails, but no quarter
// centre lies on a cell side or a diagonal.
bool strictlyInside(const Triangle& t, long long x, long long y) {
    const long long s0 = turn6(t[0], t[1], x, y);
    const long long s1 = turn6(t[1], t[2], x, y);
    const long long s2 = turn6(t[2], t[0], x, y);
    return (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
}

struct Placement {
    int kind = 0;  ///< Alike pieces share a kind.
    Quarters covers;
};

// Backtracking search over placements. One object serves one count() call, because m_found is not
// reset.
class CoverCounter {
public:
    CoverCounter(const Level& level, int most) : m_most(most) {
        const int size = level.size;
        std::vector<Quarters> shapes;
        for (int piece = 0; piece < std::ssize(level.pieces); ++piece) {
            const Piece& each = level.pieces[piece];
            if (each.fixed) {
                m_covered |= quartersOf(each, each.home, size);
                continue;
            }
            const Quarters shape = quartersOf(each, {0, 0}, size);
            // The index in shapes is the kind. A new shape lists its positions just this once and
            // a repeat only raises m_left, so swapping two alike pieces cannot make a second
            // cover.
            const auto found = std::ranges::find(shapes, shape);
            const int kind = static_cast<int>(found - shapes.begin());
            if (found == shapes.end()) {
                shapes.push_back(shape);
                m_left.push_back(0);
                for (int row = 0; row + each.height <= size; ++row) {
                    for (int column = 0; column + each.width <= size; ++column) {
                        const Quarters covers = quartersOf(each, {column, row}, size);
                        // This only shortens the list: a fixed piece later in level.pieces is not
                        // in m_covered yet, but search tests each placement against everything
                        // covered.
                        if ((covers & m_covered).none()) m_placements.push_back({kind, covers});
                    }
                }
            }
            ++m_left[kind];
        }
        m_all = 4 * size * size;
        m_byQuarter.resize(m_all);
        for (int p = 0; p < std::ssize(m_placements); ++p) {
            for (int q = 0; q < m_all; ++q) {
                if (m_placements[p].covers[q]) m_byQuarter[q].push_back(p);
            }
        }
    }

    int count() {
        search(m_covered);
        return m_found;
    }

private:
    // Any cover fills the tightest quarter with exactly one placement, so the branches never count
    // the same cover twice. An open quarter that nothing can fill ends the branch at once.
    void search(const Quarters& covered) {
        if (m_found >= m_most) return;
        int tightest = -1;
        int fewest = 0;
        for (int q = 0; q < m_all; ++q) {
            if (covered[q]) continue;
            int ways = 0;
            for (const int p : m_byQuarter[q]) {
                if (m_left[m_placements[p].kind] > 0 && (m_placements[p].covers & covered).none()) ++ways;
            }
            if (ways == 0) return;
            if (tightest < 0 || ways < fewest) {
                tightest = q;
                fewest = ways;
            }
        }
        if (tightest < 0) {
            ++m_found;
            return;
        }
        for (const int p : m_byQuarter[tightest]) {
            const Placement& placement = m_placements[p];
            if (m_left[placement.kind] == 0 || (placement.covers & covered).any()) continue;
            --m_left[placement.kind];
            search(covered | placement.covers);
            // Given back so that sibling branches see the same stock.
            ++m_left[placement.kind];
        }
    }

    int m_most = 0;
    int m_found = 0;
    int m_all = 0;
    Quarters m_covered;
    // Unused pieces of each kind, indexed by kind.
    std::vector<int> m_left;
    std::vector<Placement> m_placements;
    std::vector<std::vector<int>> m_byQuarter;
};

}  // namespace

std::vector<int> quarterIndices(const Triangle& triangle, int size) {
    std::vector<int> quarters;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const long long x = 6LL * column;
            const long long y = 6LL * row;
            const long long centres[4][2] = {{x + 3, y + 1}, {x + 5, y + 3}, {x + 3, y + 5}, {x + 1, y + 3}};
            for (int side = 0; side < 4; ++side) {
                if (strictlyInside(triangle, centres[side][0], centres[side][1])) {
                    // On a board of size 4, the lower right half of the cell in column 1, row 2
                    // gives 4 * (2 * 4 + 1) = 36 for the bottom and 37 for the right.
                    quarters.push_back(4 * (row * size + column) + side);
                }
            }
        }
    }
    return quarters;
}

Quarters quartersOf(const Piece& piece, Corner at, int size) {
    Quarters quarters;
    for (const Triangle& triangle : piece.shape) {
        Triangle moved = triangle;
        for (Corner& corner : moved) corner = {corner.column + at.column, corner.row + at.row};
        // Only cells on the board are looked at, so callers keep the piece inside by its width and
        // height.
        for (const int q : quarterIndices(moved, size)) quarters.set(q);
    }
    return quarters;
}

int countCovers(const Level& level, int most) {
    return CoverCounter(level, most).count();
}

int trayOrderEffort(const Level& level, int most) {
    const int size = level.size;
    Quarters fixed;
    for (const Piece& piece : level.pieces) {
        if (piece.fixed) fixed |= quartersOf(piece, piece.home, size);
    }
    std::vector<std::vector<Quarters>> slots;
    for (const int piece : level.tray) {
        const Piece& each = level.pieces[piece];
        std::vector<Quarters> ways;
        for (int row = 0; row + each.height <= size; ++row) {
            for (int column = 0; column + each.width <= size; ++column) {
                const Quarters covers = quartersOf(each, {column, row}, size);
                if ((covers & fixed).none()) ways.push_back(covers);
            }
        }
        slots.push_back(std::move(ways));
    }
    int visited = 0;
    bool done = false;
    const auto go = [&](auto& self, std::size_t step, const Quarters& covered) -> void {
        if (step == slots.size()) {
            done = true;
            return;
        }
        for (const Quarters& way : slots[step]) {
            // Tested before each try, so that the whole recursion unwinds once the pieces are laid
            // or the limit is reached.
            if (done || visited >= most) return;
            if ((way & covered).any()) continue;
            ++visited;
            self(self, step + 1, covered | way);
        }
    };
    go(go, 0, fixed);
    return visited;
}

}  // namespace levels::tangram
