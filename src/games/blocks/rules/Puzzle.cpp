/*
 * Keeps the position of a level as each piece's offset from its answer. A piece has a place
 * exactly while it is on the stack: drop sets both, returnToTray clears both, and the other moves
 * go through these two. On a one-layer board each lift records the place left, which runRollBack
 * restores.
 */
#include "games/blocks/rules/Puzzle.h"

#include <algorithm>

namespace blocks {

Puzzle::Puzzle(const Level& level) : m_level(&level), m_places(level.pieces.size()) {}

int Puzzle::coverOf(Cell cell) const {
    return static_cast<int>(std::ranges::count_if(m_stack, [&](PieceId piece) { return covers(piece, cell); }));
}

Cells Puzzle::preview(PieceId piece, Cell offset) const {
    Cells taken;
    if (!onList(piece) || !isMove(level().lattice(), offset)) return taken;
    for (const Cell cell : level().pieces[piece].cells) {
        const Cell target = cell + offset;
        if (holds(level().outline, target) && coverOf(target) < level().rules().layers) taken.push_back(target);
    }
    return taken;
}

bool Puzzle::lift(PieceId piece) {
    if (!onList(piece) || isHinted(piece)) return false;
    if (level().rules().layers == 1) m_rollBack.push_back({piece, m_places[piece]});
    returnToTray(piece);
    return true;
}

bool Puzzle::drop(PieceId piece, Cell offset) {
    if (!onList(piece)) return false;
    // A piece already on the board is refused first, since preview would count its own cells as
    // occupied. A short preview means that some cell is full or outside the outline.
    if (m_places[piece] || preview(piece, offset).size() < level().pieces[piece].cells.size()) return false;
    m_places[piece] = offset;
    m_stack.push_back(piece);
    return true;
}

void Puzzle::returnToTray(PieceId piece) {
    if (!onList(piece)) return;
    m_places[piece].reset();
    std::erase(m_stack, piece);
}

bool Puzzle::runRollBack() {
    while (!m_rollBack.empty()) {
        const RollBackParam last = m_rollBack.back();
        m_rollBack.pop_back();
        // A piece put back where it was lifted from changed nothing, so the record before it is
        // tried.
        if (last.place == m_places[last.piece]) continue;
        returnToTray(last.piece);
        if (last.place) drop(last.piece, *last.place);
        return true;
    }
    return false;
}

std::optional<PieceId> Puzzle::nextHint() const {
    for (PieceId piece = 0; piece < level().pieceCount(); ++piece) {
        if (m_places[piece] != kInAnswer) return piece;
    }
    return std::nullopt;
}

void Puzzle::layHint(PieceId piece) {
    if (!onList(piece) || isHinted(piece)) return;
    returnToTray(piece);
    for (PieceId other = 0; other < level().pieceCount(); ++other) {
        const auto isCovered = [&](Cell cell) { return covers(other, cell); };
        if (!isHinted(other) && std::ranges::any_of(level().pieces[piece].cells, isCovered)) returnToTray(other);
    }
    drop(piece, kInAnswer);
    m_hints.push_back(piece);
    // runRollBack does not ask whether a piece is hinted, so an older record could pull this one
    // out again.
    m_rollBack.clear();
}

bool Puzzle::isHinted(PieceId piece) const {
    return std::ranges::count(m_hints, piece) > 0;
}

bool Puzzle::covers(PieceId piece, Cell cell) const {
    // With a place of {1, 0}, the board's cell {3, 2} is looked up as {2, 2} in the answer.
    return m_places[piece] && holds(level().pieces[piece].cells, cell - *m_places[piece]);
}

}  // namespace blocks
