#pragma once

#include <string_view>
#include <vector>

#include "base/Result.h"
#include "games/blocks/rules/BoardRules.h"

namespace blocks {

/// A piece's place in `Level::pieces`: its id in the table, less one.
using PieceId = int;

/// The columns of a level row, as any of the tables holds them.
struct LevelRow {
    BoardKind kind = BoardKind::Square;
    std::string_view size;   ///< Columns^rows.
    std::string_view cells;  ///< Row by row from the bottom: 0, or the id of the piece that covers the cell.
    std::string_view tray;
    std::string_view secondLayer = {};
};

struct Piece {
    /// Where it lies in the answer, in the order of the grid.
    Cells cells;
    /// The cell by which it is placed: the lowest of its leftmost column, or its first in the second layer.
    Cell anchor;
};

/// One cell of one piece.
struct Tile {
    PieceId piece = 0;
    Cell cell;
};

/// An outline and the pieces that cover it.
struct Level {
    BoardKind kind = BoardKind::Square;
    int columns = 0;
    int rows = 0;
    Cells outline;            ///< In the order of the grid.
    std::vector<Tile> tiles;  ///< Layer by layer, in the order of the grid.
    std::vector<Piece> pieces;
    std::vector<PieceId> tray;

    /// Fails with the reason when the row does not describe a playable board.
    static Result<Level> parse(const LevelRow& row);

    const BoardRules& rules() const { return rulesOf(kind); }
    Lattice lattice() const { return rules().lattice; }
    int pieceCount() const { return static_cast<int>(pieces.size()); }
    Reach reach(PieceId piece, Cell from) const { return reachOf(lattice(), pieces[piece].cells, from); }
};

}  // namespace blocks
