/*
 * Builds a Level from the text of a table row and rejects rows that break its rules. The order of
 * reading matters: the size gives the grid for the layers, and the layers give the number of
 * pieces that the tray must list. The first failure ends the parse, so a half-filled level is
 * never returned. Ids count from 1 in the text and from 0 in the Level.
 */
#include "games/blocks/rules/Level.h"

#include <algorithm>

#include "base/NumberList.h"

namespace blocks {
namespace {

constexpr int kLongestSide = 32;

Status readSize(Level& level, std::string_view text) {
    const auto size = readBoardSize(text, 1, kLongestSide);
    if (!size) return size.failure();
    level.columns = size->columns;
    level.rows = size->rows;
    return {};
}

/// Adds the layer's tiles and pieces, and returns the cells that they cover.
Result<Cells> readLayer(Level& level, std::string_view text, bool isFirst) {
    const auto ids = parseNumbers(text);
    if (!ids) return ids.failure();
    const int count = level.columns * level.rows;
    if (std::ssize(*ids) != count) return fail("{} cells for a grid of {}", ids->size(), count);

    // A copy from before this layer tells a piece of the other layer from one begun here. Ids that
    // the first layer skipped are still empty, so the second may fill them.
    const std::vector<Piece> earlier = level.pieces;
    Cells covered;
    for (int index = 0; index < count; ++index) {
        const int id = (*ids)[index];
        if (id == 0) continue;
        // This check comes before the resize below, so an id cannot index below the list or grow
        // it past maxPieces.
        if (id < 0 || id > level.rules().maxPieces) return fail("the piece id {} is out of range", id);
        if (id <= std::ssize(earlier) && !earlier[id - 1].cells.empty()) return fail("piece {} is in both layers", id);
        if (id > level.pieceCount()) level.pieces.resize(id);

        const Cell cell = cellAt(level.lattice(), index % level.columns, index / level.columns);
        Piece& piece = level.pieces[id - 1];
        // In the first layer the anchor ends up in the leftmost column, at the lowest cell there:
        // (1, 0), (0, 1), (0, 2) gives (0, 1). In the second it stays the first cell read.
        if (piece.cells.empty() || (isFirst && cell.x < piece.anchor.x)) piece.anchor = cell;
        piece.cells.push_back(cell);
        level.tiles.push_back({id - 1, cell});
        covered.push_back(cell);
    }
    return covered;
}

Status readPieces(Level& level, const LevelRow& row) {
    const auto outline = readLayer(level, row.cells, true);
    if (!outline) return outline.failure();
    if (outline->empty()) return fail("the board is empty");
    level.outline = *outline;

    if (level.rules().layers > 1) {
        const auto second = readLayer(level, row.secondLayer, false);
        if (!second) return second.failure();
        // Both layers are read in the same grid order, so comparing the lists compares the sets of
        // cells.
        if (*second != *outline) return fail("the layers have different outlines");
    }
    for (PieceId piece = 0; piece < level.pieceCount(); ++piece) {
        const Cells& cells = level.pieces[piece].cells;
        // Gaps in the ids can only be judged now that all layers are read.
        if (cells.empty()) return fail("there is no piece {}", piece + 1);
        if (!isLinked(level.lattice(), cells)) return fail("piece {} is split", piece + 1);
    }
    return {};
}

Status readTray(Level& level, std::string_view text) {
    const auto ids = parseNumbers(text);
    if (!ids) return ids.failure();
    Numbers expected;
    for (int id = 1; id <= level.pieceCount(); ++id) expected.push_back(id);
    // Missing, repeated and unknown ids all fail here. The order is kept as the order of the
    // slots: 3, 1, 2 becomes 2, 0, 1.
    if (!std::ranges::is_permutation(*ids, expected)) return fail("the tray \"{}\" is not each piece once", text);
    for (const int id : *ids) level.tray.push_back(id - 1);
    return {};
}

}  // namespace

Result<Level> Level::parse(const LevelRow& row) {
    Level level;
    level.kind = row.kind;
    if (const Status read = readSize(level, row.size); !read) return read.failure();
    if (const Status read = readPieces(level, row); !read) return read.failure();
    if (const Status read = readTray(level, row.tray); !read) return read.failure();
    return level;
}

}  // namespace blocks
