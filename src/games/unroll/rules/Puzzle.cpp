/*
 * Keeps where the tiles lie and moves them by the rules. m_cells gives the cell of a tile and
 * m_tiles the tile of a cell, or -1; they are two views of one state, so move(), undo() and
 * place() change both together. walk() follows the track over the tiles as they lie now. The level
 * is held by pointer and must outlive the puzzle.
 */
#include "games/unroll/rules/Puzzle.h"

#include <algorithm>

#include "base/NumberList.h"

namespace unroll {

Puzzle::Puzzle(const Level& level) : m_level(&level), m_cells(level.tileCells), m_tiles(level.cellCount(), -1) {
    for (int tile = 0; tile < std::ssize(m_cells); ++tile) m_tiles[m_cells[tile]] = tile;
}

int Puzzle::kindAt(int cell) const {
    const int tile = m_tiles[cell];
    return tile < 0 ? kind::kEmpty : m_level->tileKinds[tile];
}

bool Puzzle::canMove(Move move) const {
    if (move.cell < 0 || move.cell >= m_level->cellCount()) return false;
    const int tile = m_tiles[move.cell];
    if (tile < 0 || !m_level->tileMovable[tile]) return false;
    const int target = m_level->neighbour(move.cell, move.towards);
    // The edge is tested first, as -1 must not be used as an index.
    return target >= 0 && m_tiles[target] < 0;
}

bool Puzzle::move(Move move) {
    if (!canMove(move)) return false;
    const int target = m_level->neighbour(move.cell, move.towards);
    const int tile = m_tiles[move.cell];
    m_tiles[target] = tile;
    m_tiles[move.cell] = -1;
    m_cells[tile] = target;
    // The slide is stored the way back: a tile gone Left from cell 5 to 4 is kept as cell 4 and
    // Right, which undo() can carry out as it stands.
    m_slides.push_back({target, opposite(move.towards)});
    m_hintShown = false;
    return true;
}

// Adds no slide of its own, so an undo cannot be undone, and it leaves a shown hint as it is.
bool Puzzle::undo() {
    if (m_slides.empty()) return false;
    const Move back = m_slides.back();
    m_slides.pop_back();
    const int target = m_level->neighbour(back.cell, back.towards);
    const int tile = m_tiles[back.cell];
    m_tiles[target] = tile;
    m_tiles[back.cell] = -1;
    m_cells[tile] = target;
    return true;
}

Walk Puzzle::walk() const {
    Walk walk;
    const int begin = m_level->track.front();
    std::vector<bool> visited(m_level->cellCount(), false);
    int cell = begin;
    Side travel = capOpening(m_level->kinds[begin]);
    walk.rolls.push_back({begin, Side::None, travel});
    visited[cell] = true;
    while (true) {
        const int next = m_level->neighbour(cell, travel);
        // Each pass either returns or marks a new cell, so a track that runs in a circle also
        // comes to an end.
        if (next < 0 || visited[next]) return walk;
        const int kind = kindAt(next);
        // A ball that travels Up comes into the next cell at its Down side.
        const Side in = opposite(travel);
        if (isCap(kind)) {
            if (capOpening(kind) != in) return walk;
            // The ball stops in this cap, so `out` just repeats the way it came;
            // UnrollLayer::roll() does not use it here.
            walk.rolls.push_back({next, in, travel});
            walk.home = true;
            return walk;
        }
        const Side out = exitOf(kind, in);
        // Blank tiles, empty cells and pieces turned away end the walk here, with the rolls so far
        // and `home` not set.
        if (out == Side::None) return walk;
        walk.rolls.push_back({next, in, out});
        visited[next] = true;
        cell = next;
        travel = out;
    }
}

std::optional<int> Puzzle::nextHint() const {
    if (m_hintShown || solved()) return std::nullopt;
    return 0;
}

void Puzzle::layHint(int hint) {
    // 0 is the one hint there is; any other number is ignored.
    if (hint == 0 && !solved()) m_hintShown = true;
}

std::string Puzzle::savePosition() const {
    return joinRowsAndColumns(m_cells, m_level->side);
}

// All cells are checked before place() changes anything, so a text that fails leaves the position
// as it was.
Status Puzzle::restorePosition(std::string_view text) {
    const int side = m_level->side;
    const auto read = readRowsAndColumns(text, std::ssize(m_cells), {side, side}, "tile");
    if (!read) return read.failure();
    std::vector<bool> taken(m_level->cellCount(), false);
    for (std::size_t tile = 0; tile < m_cells.size(); ++tile) {
        const int cell = (*read)[tile];
        if (taken[cell]) return fail("two tiles share cell {}", cell + 1);
        taken[cell] = true;
        if (!m_level->tileMovable[tile] && cell != m_level->tileCells[tile]) {
            return fail("the fixed tile {} has moved", tile);
        }
    }
    place(*read);
    return {};
}

void Puzzle::place(std::span<const int> cells) {
    // Cleared first, or cells that tiles have left would still name them.
    std::ranges::fill(m_tiles, -1);
    for (int tile = 0; tile < std::ssize(m_cells); ++tile) {
        m_cells[tile] = cells[tile];
        m_tiles[cells[tile]] = tile;
    }
    // The stored slides belong to the old position and would move the wrong tiles.
    m_slides.clear();
    m_hintShown = false;
}

}  // namespace unroll
