#pragma once

#include <optional>
#include <vector>

#include "games/blocks/rules/Level.h"

namespace blocks {

/// How far a piece lies from its place in the answer; nothing while it is off the board.
using Place = std::optional<Cell>;

inline constexpr Cell kInAnswer{0, 0};

/// A level in play. Pieces move but never turn, and any full cover of the outline wins.
class Puzzle {
public:
    /// The level must outlive the puzzle.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    Place placeOf(PieceId piece) const { return m_places[piece]; }
    /// The pieces on the board, the one laid last at the end.
    const std::vector<PieceId>& stack() const { return m_stack; }
    /// How many pieces lie on a cell.
    int coverOf(Cell cell) const;
    /// Whether a piece on this cell still waits for another layer.
    bool isTranslucent(Cell cell) const { return coverOf(cell) < level().rules().layers; }
    bool solved() const { return std::ssize(m_stack) == level().pieceCount(); }

    /// The cells with room left that a piece from off the board would take at `offset`.
    Cells preview(PieceId piece, Cell offset) const;

    /// Starts a move: takes the piece off the board, if it is there. False for a hinted piece, which stays.
    bool lift(PieceId piece);
    /// Lays a piece from off the board. False, and nothing changes, unless each of its cells finds room.
    bool drop(PieceId piece, Cell offset);
    void returnToTray(PieceId piece);
    /// Takes back the last move since the last hint that changed anything. False when there is none.
    bool runRollBack();

    /// The first piece that does not lie as in the answer.
    std::optional<PieceId> nextHint() const;
    /// Fixes the piece in its place, and sends all others that reach into it to the tray unless they are hinted.
    void layHint(PieceId piece);
    /// In the order in which they were given.
    const std::vector<PieceId>& hints() const { return m_hints; }
    bool isHinted(PieceId piece) const;

private:
    /// A piece of the level; every move refuses another.
    bool onList(PieceId piece) const { return piece >= 0 && piece < level().pieceCount(); }

    struct RollBackParam {
        PieceId piece;
        Place place;
    };

    bool covers(PieceId piece, Cell cell) const;

    const Level* m_level;
    std::vector<Place> m_places;
    std::vector<PieceId> m_stack;
    std::vector<PieceId> m_hints;
    std::vector<RollBackParam> m_rollBack;
};

}  // namespace blocks
