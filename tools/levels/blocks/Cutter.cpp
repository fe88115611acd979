/*
 * Cuts an outline into a given number of connected pieces by random growth and then random repair.
 * A Cutter sows one seed per piece, grows the pieces until no cell is free, and trades single
 * cells between neighbours. countFaults scores the whole level, the other layer included, and a
 * trade stays only if that score does not rise. The pieces are returned once the score is zero and
 * enough trades are done.
 */
#include "levels/blocks/Cutter.h"

#include <algorithm>
#include <cstdlib>

#include "levels/blocks/Outline.h"

namespace levels::fitting {
namespace {

using namespace blocks;

constexpr int kTriesPerSeed = 4;
/// Per cell of the outline. The first trades happen even if all is well, since grown pieces are dull lumps.
constexpr int kFewestTrades = 3;
constexpr int kMostTrades = 30;

/// Both are sorted.
bool haveOneShape(Lattice lattice, const Cells& a, const Cells& b) {
    // A shift keeps the sorted order, so the first cells must correspond and one offset settles
    // the rest. Turned or mirrored copies count as different shapes.
    const Cell offset = b.front() - a.front();
    return isMove(lattice, offset) && std::ranges::equal(a, b, {}, [offset](Cell cell) { return cell + offset; });
}

bool isBar(Lattice lattice, const Cells& piece) {
    const Bounds bounds(piece);
    // A slanted bar of hexagons climbs one y for each x: (0, 0), (1, 1), (2, 2) has three cells,
    // width 3 and height 3.
    const bool slants =
        lattice == Lattice::Hexagon && bounds.width() == std::ssize(piece) && bounds.height() == bounds.width();
    return slants || bounds.width() == 1 || bounds.height() == 1;
}

class Cutter {
public:
    Cutter(Lattice lattice, const Cells& outline, const PieceLimits& limits, const std::vector<Cells>& otherLayer,
           Random& random)
        : m_lattice(lattice), m_outline(outline), m_limits(limits), m_otherLayer(otherLayer), m_random(random) {}

    std::vector<Cells> cut(int count) {
        // The outline must hang together, or growth could miss a part without a seed and the
        // second loop would not end.
        Cells free = m_outline;
        while (std::ssize(m_pieces) < count) sow(free);
        while (!free.empty()) grow(free);
        // Until here the first cell is the seed, which sow measures from; from here on hand and
        // haveOneShape need sorted cells.
        for (Cells& piece : m_pieces) std::ranges::sort(piece);

        const int cells = static_cast<int>(m_outline.size());
        m_faults = countFaults();
        for (int trades = 0; trades < cells * kMostTrades; ++trades) {
            // An outline of 16 cells gets at least 48 trades before it can pass.
            if (m_faults == 0 && trades >= cells * kFewestTrades) return m_pieces;
            trade();
        }
        return {};
    }

private:
    /// Starts a piece at the loneliest of a few free cells.
    void sow(Cells& free) {
        Cell seed;
        int farthest = -1;
        for (int i = 0; i < kTriesPerSeed; ++i) {
            const Cell cell = m_random.pick(free);
            int nearest = 1000;
            for (const Cells& piece : m_pieces) {
                nearest = std::min(nearest, std::abs(piece[0].x - cell.x) + std::abs(piece[0].y - cell.y));
            }
            if (nearest <= farthest) continue;
            farthest = nearest;
            seed = cell;
        }
        m_pieces.push_back({seed});
        std::erase(free, seed);
    }

    /// Each piece that can takes one free cell.
    void grow(Cells& free) {
        for (Cells& piece : m_pieces) {
            // A free cell is listed once for each side it shares with the piece, so one that
            // touches two of its cells is twice as likely to be picked as one that touches one.
            Cells around;
            for (const Cell cell : piece) {
                for (const Cell side : sidesOf(m_lattice, cell)) {
                    if (holds(free, side)) around.push_back(side);
                }
            }
            if (around.empty()) continue;
            piece.push_back(m_random.pick(around));
            std::erase(free, piece.back());
        }
    }

    /// Hands a cell to a neighbouring piece, unless that makes things worse.
    void trade() {
        const Cell cell = m_random.pick(m_outline);
        Cells* giver = pieceAt(cell);
        Cells* taker = pieceAt(m_random.pick(sidesOf(m_lattice, cell)));
        if (!taker || taker == giver) return;

        hand(cell, *giver, *taker);
        // A giver that falls apart or is left empty counts as worse without scoring. The taker
        // stays whole, since the cell borders on it.
        const int faults = isSolid(m_lattice, *giver) ? countFaults() : m_faults + 1;
        // Trades that leave the score equal are kept, so shapes go on changing even at zero
        // faults.
        if (faults > m_faults) return hand(cell, *taker, *giver);
        m_faults = faults;
    }

    static void hand(Cell cell, Cells& giver, Cells& taker) {
        std::erase(giver, cell);
        taker.insert(std::ranges::lower_bound(taker, cell), cell);
    }

    Cells* pieceAt(Cell cell) {
        const auto found = std::ranges::find_if(m_pieces, [cell](const Cells& piece) { return holds(piece, cell); });
        return found == m_pieces.end() ? nullptr : &*found;
    }

    int countFaults() const {
        const auto beyond = [](auto value, int limit) { return std::max(static_cast<int>(value) - limit, 0); };
        std::vector<const Cells*> seen;
        int faults = 0;
        int bars = 0;
        int repeats = 0;
        for (const std::vector<Cells>* layer : {&m_otherLayer, &m_pieces}) {
            for (const Cells& piece : *layer) {
                const Bounds bounds(piece);
                const int size = static_cast<int>(piece.size());
                faults += beyond(size, m_limits.mostCells) + beyond(m_limits.fewestCells, size);
                faults += beyond(bounds.width(), m_limits.widest) + beyond(bounds.height(), m_limits.tallest);
                bars += isBar(m_lattice, piece);
                for (const Cells* earlier : seen) {
                    if (earlier->size() != piece.size() || !haveOneShape(m_lattice, *earlier, piece)) continue;
                    // Equal cells mean the same piece in the same place in both layers, a fault at
                    // once; a shifted copy only uses up the allowance for repeats.
                    ++(*earlier == piece ? faults : repeats);
                }
                seen.push_back(&piece);
            }
        }
        return faults + beyond(bars, m_limits.mostBars) + beyond(repeats, m_limits.mostRepeats);
    }

    Lattice m_lattice;
    const Cells& m_outline;
    const PieceLimits& m_limits;
    const std::vector<Cells>& m_otherLayer;
    Random& m_random;
    std::vector<Cells> m_pieces;
    int m_faults = 0;
};

}  // namespace

std::vector<Cells> cutPieces(Lattice lattice, const Cells& outline, int count, const PieceLimits& limits,
                             const std::vector<Cells>& otherLayer, Random& random) {
    const int cells = static_cast<int>(outline.size());
    // For 3 pieces of 3 to 7 cells the outline needs 9 to 21. The lower limit also keeps sow from
    // running out of free cells.
    if (cells < count * limits.fewestCells || cells > count * limits.mostCells) return {};
    return Cutter(lattice, outline, limits, otherLayer, random).cut(count);
}

}  // namespace levels::fitting
