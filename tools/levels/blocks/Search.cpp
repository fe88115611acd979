/*
 * Counts the ways to cover a board with its pieces, and the positions visited on the way, by
 * backtracking. searchCovers lists the placings on the empty board and hands pointers to them to a
 * Search. There fill picks the cell with the least choice, and lay puts a placing on it, narrows
 * the options, calls fill again and takes the placing back. Past kMostNodes the search unwinds and
 * fails.
 */
#include "levels/blocks/Search.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

namespace levels::fitting {
namespace {

using namespace blocks;

constexpr int kMostNodes = 40'000;
// The width of the masks and of the counts in tightestCell, so searchCovers turns larger boards
// away first.
constexpr int kMostCells = 128;

/// One way to lay a piece on the empty board. Cells are places in the outline.
struct Placing {
    PieceId piece = 0;
    std::vector<int> cells;
    std::bitset<kMostCells> mask;
};

using Options = std::vector<const Placing*>;

std::vector<Placing> placingsOf(const Level& level) {
    std::vector<Placing> placings;
    for (PieceId piece = 0; piece < level.pieceCount(); ++piece) {
        const Cells& cells = level.pieces[piece].cells;
        for (const Cell target : level.outline) {
            // Puts the piece's first cell on each target in turn, so no placing is found twice.
            // One that leaves the outline stops short and is dropped.
            const Cell offset = target - cells.front();
            if (!isMove(level.lattice(), offset)) continue;
            Placing placing{piece, {}, {}};
            for (const Cell cell : cells) {
                const auto index = std::ranges::find(level.outline, cell + offset) - level.outline.begin();
                if (index == std::ssize(level.outline)) break;
                placing.cells.push_back(static_cast<int>(index));
                placing.mask.set(index);
            }
            if (placing.cells.size() == cells.size()) placings.push_back(std::move(placing));
        }
    }
    return placings;
}

class Search {
public:
    explicit Search(const Level& level) : m_wanted(level.outline.size(), level.rules().layers) {}

    void fill(Options options) {
        ++m_effort.nodes;
        const int cell = tightestCell(options);
        if (cell < 0) {
            ++m_effort.solutions;
            return;
        }
        // A placing that has been tried leaves the options, so that two layers are not found in both orders.
        for (auto next = options.begin(); next != options.end() && !gaveUp(); ++next) {
            // A cover has to fill this cell, so placings elsewhere need no try here. The entry is
            // not null, as only those already tried are cleared.
            if (!(*next)->mask[cell]) continue;
            lay(*std::exchange(*next, nullptr), options);
        }
    }

    bool gaveUp() const { return m_effort.nodes > kMostNodes; }
    Effort effort() const { return m_effort; }

private:
    void lay(const Placing& placing, const Options& options) {
        std::bitset<kMostCells> filled;
        // On two layers a cell stays open after the first piece, when its count goes from 2 to 1,
        // and blocks others only at 0.
        for (const int cell : placing.cells) filled[cell] = --m_wanted[cell] == 0;
        Options rest;
        rest.reserve(options.size());
        for (const Placing* other : options) {
            if (other && other->piece != placing.piece && (other->mask & filled).none()) rest.push_back(other);
        }
        fill(std::move(rest));
        // The whole search shares m_wanted, so it must be restored before the next placing is
        // tried.
        for (const int cell : placing.cells) ++m_wanted[cell];
    }

    /// -1 when the board is covered.
    int tightestCell(const Options& options) const {
        std::array<int, kMostCells> ways{};
        for (const Placing* placing : options) {
            for (const int cell : placing->cells) ++ways[cell];
        }
        int tightest = -1;
        for (int cell = 0; cell < std::ssize(m_wanted); ++cell) {
            if (m_wanted[cell] == 0) continue;
            // The least slack wins: 2 ways for 2 layers (0) come before 3 ways for 1 layer (2). A
            // cell with too few ways goes below zero, so a dead end shows early.
            if (tightest < 0 || ways[cell] - m_wanted[cell] < ways[tightest] - m_wanted[tightest]) tightest = cell;
        }
        return tightest;
    }

    std::vector<int> m_wanted;  ///< The layers that each cell still lacks.
    Effort m_effort;
};

}  // namespace

Result<Effort> searchCovers(const Level& level) {
    if (level.outline.size() > kMostCells) return fail("the board has more than {} cells", kMostCells);
    const std::vector<Placing> placings = placingsOf(level);
    Options options;
    // The options point into placings, which must stay unchanged until the search ends.
    for (const Placing& placing : placings) options.push_back(&placing);

    Search search(level);
    search.fill(options);
    // Counts from a search cut short would be incomplete, so they are not returned.
    if (search.gaveUp()) return fail("the search visits more than {} positions", kMostNodes);
    return search.effort();
}

}  // namespace levels::fitting
