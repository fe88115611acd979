/*
 * Carves random board outlines out of a box of cells. carveOutline builds a Carving, which draws a
 * symmetry and a place on the lattice, then cuts corners, takes bites and trims what sticks out.
 * The cuts go through cutAround, which repeats them at the mirrored places. The result must pass
 * isSolid and is then moved to the origin.
 */
#include "levels/blocks/Outline.h"

#include <algorithm>
#include <cstdlib>

namespace levels::fitting {
namespace {

using namespace blocks;

enum class Symmetry { None, Mirror, BothMirrors, HalfTurn };

// The repeats set the odds: 1 in 7 for None and for HalfTurn, 3 in 7 for Mirror, 2 in 7 for
// BothMirrors.
constexpr Symmetry kSymmetries[] = {Symmetry::None,        Symmetry::Mirror,      Symmetry::Mirror,  Symmetry::Mirror,
                                    Symmetry::BothMirrors, Symmetry::BothMirrors, Symmetry::HalfTurn};

/// A box of cells from which pieces are cut, together with their mirror images.
class Carving {
public:
    Carving(Lattice lattice, int columns, int rows, Random& random)
        : m_lattice(lattice),
          m_last{columns - 1, lattice == Lattice::Hexagon ? 2 * rows - 2 : rows - 1},
          m_symmetry(random.pick(kSymmetries)),
          m_start{0, random.below(2)},
          m_random(random) {
        // Only every second place of the box is a hexagon. For 3 rows y runs from 0 to 4, and the
        // columns hold 3 and 2 cells in turn; m_start decides which comes first.
        for (int y = 0; y <= m_last.y; ++y) {
            for (int x = 0; x <= m_last.x; ++x) {
                if (lattice != Lattice::Hexagon || !(Cell{x, y} + m_start).isEven()) m_cells.push_back({x, y});
            }
        }
    }

    void cutCorners() {
        const Cell corners[] = {{0, 0}, {0, m_last.y}, {m_last.x, 0}, m_last};
        // Counts the corners that need a cut of their own. Mirror copies the two on the left to
        // the right, and a half turn takes them to the corners across, so the order of the list
        // matters.
        const int count = m_symmetry == Symmetry::None ? 4 : m_symmetry == Symmetry::BothMirrors ? 1 : 2;
        const int deepest = std::min(m_last.x, m_last.y) * (m_lattice == Lattice::Square ? 2 : 3) / 4;
        for (int i = 0; i < count; ++i) {
            // Depth 0 makes a reach of -1, which cuts nothing. A diamond of depth 3 takes the 6
            // cells with x + y up to 2 from a corner of squares.
            const int depth = m_random.between(0, deepest);
            if (m_lattice == Lattice::Square && m_random.chance(0.3f)) {
                cutBox(corners[i], {depth - 1, m_random.below(deepest)});
            } else {
                cutDiamond(corners[i], depth - 1);
            }
        }
    }

    /// A notch in an edge, or a hole.
    void bite() {
        const Cell middle{m_last.x / 2, m_last.y / 2};
        // There must be a cell left to pick; carveOutline asks isEmpty before each bite.
        const Cell anywhere = m_random.pick(m_cells);
        const Cell spots[] = {{middle.x, 0}, {middle.x, m_last.y}, {0, middle.y}, {0, anywhere.y}, middle, anywhere};
        const Cell spot = m_random.pick(spots);
        if (m_lattice == Lattice::Triangle || m_random.chance(0.4f)) return cutDiamond(spot, 1);
        const int halfWidth = m_random.below(2);
        cutBox(spot, {halfWidth, m_random.below(2)});
    }

    bool isEmpty() const { return m_cells.empty(); }

    /// Without the spikes, which would give away the piece that ends in them.
    Cells finish() const {
        Cells cells;
        for (const Cell cell : m_cells) cells.push_back(cell + m_start);
        // Each pass judges by a copy from before it, so the order of the cells does not matter. A
        // pass can bare a new end: a tail of three cells goes one by one from its tip.
        for (Cells before; before != cells;) {
            before = cells;
            std::erase_if(cells, [&](Cell cell) {
                const Cells sides = sidesOf(m_lattice, cell);
                return std::ranges::count_if(sides, [&](Cell side) { return holds(before, side); }) < 2;
            });
        }
        return cells;
    }

private:
    void cutBox(Cell centre, Cell reach) {
        cutAround(centre, [reach](Cell away) { return away.x <= reach.x && away.y <= reach.y; });
    }

    void cutDiamond(Cell centre, int reach) {
        cutAround(centre, [reach](Cell away) { return away.x + away.y <= reach; });
    }

    void cutAround(Cell centre, const auto& isNear) {
        // A centre on an axis is its own image and is cut twice, the second time to no effect.
        Cells centres{centre};
        const Cell opposite = m_last - centre;
        if (m_symmetry == Symmetry::HalfTurn) centres.push_back(opposite);
        if (m_symmetry == Symmetry::Mirror) centres.push_back({opposite.x, centre.y});
        if (m_symmetry == Symmetry::BothMirrors)
            centres = {centre, opposite, {opposite.x, centre.y}, {centre.x, opposite.y}};
        for (const Cell each : centres) {
            std::erase_if(m_cells, [&](Cell cell) {
                return isNear({std::abs(cell.x - each.x), std::abs(cell.y - each.y)});
            });
        }
    }

    Lattice m_lattice;
    Cell m_last;  ///< The box's top right corner.
    Symmetry m_symmetry;
    Cell m_start;  ///< Where the box lies on the lattice, which decides the cell in its corner.
    Cells m_cells;
    Random& m_random;
};

}  // namespace

bool isSolid(Lattice lattice, const Cells& cells) {
    // No cells count as not solid. carveOutline relies on this when everything is cut away, and
    // the Cutter when a piece gives its last cell.
    if (cells.empty()) return false;
    Cells reached{cells.front()};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Cell side : sidesOf(lattice, reached[i])) {
            if (holds(cells, side) && !holds(reached, side)) reached.push_back(side);
        }
    }
    return reached.size() == cells.size();
}

Cells carveOutline(Lattice lattice, int columns, int rows, int bites, Random& random) {
    Carving carving(lattice, columns, rows, random);
    carving.cutCorners();
    for (int left = random.between(0, bites); left > 0 && !carving.isEmpty(); --left) carving.bite();
    Cells cells = carving.finish();
    if (!isSolid(lattice, cells)) return {};

    Cell shift = Bounds(cells).low;
    // The low corner may be no move of the lattice. One step less in y is taken then, and the
    // lowest cells end at y = 1.
    if (!isMove(lattice, shift)) --shift.y;
    for (Cell& cell : cells) cell = cell - shift;
    return cells;
}

}  // namespace levels::fitting
