#pragma once

#include <array>
#include <vector>

#include "minigames/blocks/rules/Pieces.h"

namespace minigames::blocks {

inline constexpr int kSide = 10;

/// A square of the board: row 0 at the top.
struct Spot {
    int row = 0;
    int col = 0;
    bool operator==(const Spot&) const = default;
};

struct Cell {
    bool filled = false;
    /// The colour of a filled cell. An empty cell keeps the colour that a preview last gave it, until it is emptied
    /// on purpose.
    ColorType color = kNoSquare;
};

/// What one move cleared, and its points.
struct Cleared {
    /// In the order in which they clear.
    std::vector<Spot> spots;
    int lines = 0;
    int points = 0;
};

/// The ten by ten board of both block games.
class Board {
public:
    const Cell& at(Spot spot) const { return m_cells[spot.row * kSide + spot.col]; }
    Cell& at(Spot spot) { return m_cells[spot.row * kSide + spot.col]; }

    /// Whether the piece may lie with the top left of its box at `corner`: inside, and no square on a filled cell.
    bool fits(const Piece& piece, Spot corner) const;
    /// The first corner where it fits, rows from the top and columns from the left.
    bool fitsAnywhere(const Piece& piece) const;
    /// The cells that the piece's squares take at `corner`, in its reading order.
    std::vector<Spot> spotsOf(const Piece& piece, Spot corner) const;
    /// Fills the cells under the squares at once, so that nothing else can land there.
    void place(const Piece& piece, Spot corner);
    /// Shows where the piece would go: empty cells under its squares take their colours.
    void preview(const Piece& piece, Spot corner);

    /// Empties the cell; `forget` also takes its colour.
    void empty(Spot spot, bool forget);
    void emptyAll(bool forget);
    int filledCount() const;

    /// Empties every full row and column, each cell once, and scores 10 b (b + 1) / 2 for b lines.
    Cleared clearFullLines();
    /// Empties every edge-joined group of three or more cells of one colour that holds one of `dropped`, and scores
    /// 3 n - 6 for the n cells.
    Cleared clearGroups(const std::vector<Spot>& dropped);
    /// The colour the revive of the colour game takes: the commonest among the cells of colours 0 to 3, empty ones
    /// included; the first cell of that colour in reading order is the one whose colour counts.
    ColorType reviveColor() const;

private:
    std::array<Cell, kSide * kSide> m_cells{};
};

}  // namespace minigames::blocks
