/*
 * Turns the three texts of a level row into a Level, and picks out its board cells or those of one
 * region as bits. The parse goes in stages, each resting on the one before: the size bounds the
 * cell numbers, these tell which cells a piece may lie on, and only then are the folds searched.
 * The first failure ends it with its reason.
 */
#include "games/folding/rules/Level.h"

#include <set>

#include "base/NumberList.h"
#include "games/folding/rules/Puzzle.h"

namespace folding {

Cells Level::board() const {
    Cells cells;
    for (int cell = 0; cell < this->cells(); ++cell) {
        if (values[cell] != 0) cells.set(cell);
    }
    return cells;
}

Cells Level::region(int value) const {
    Cells cells;
    for (int cell = 0; cell < this->cells(); ++cell) {
        if (values[cell] == value) cells.set(cell);
    }
    return cells;
}

Result<Level> Level::parse(const LevelRow& row) {
    const auto size = readBoardSize(row.size, kLeastSide, kMostSide);
    if (!size) return size.failure();
    Level level;
    level.columns = size->columns;
    level.rows = size->rows;
    auto values = readCellNumbers(row.cells, level.cells(), "cells");
    if (!values) return values.failure();
    level.values = *std::move(values);
    std::set<int> regions;
    for (const int value : level.values) {
        if (value < 0) return fail("the region {} is out of range", value);
        if (value != 0) regions.insert(value);
    }
    if (regions.size() > static_cast<std::size_t>(kMostRegions)) return fail("{} regions", regions.size());

    const auto pieces = parseNumberGroups(row.pieces);
    if (!pieces) return fail("pieces: {}", pieces.error());
    if (pieces->empty()) return fail("there are no pieces");
    std::vector<bool> taken(level.cells(), false);
    std::set<int> filled;
    for (const Numbers& piece : *pieces) {
        if (piece.empty()) return fail("a piece has no cells");
        for (const int cell : piece) {
            // The range is tested first because the cell then indexes both values and taken. The
            // first cell has passed these tests before its region is compared with the others'.
            if (cell < 0 || cell >= level.cells()) return fail("the piece cell {} is off the board", cell);
            if (level.values[cell] == 0) return fail("a piece lies on cell {}, which is no board cell", cell);
            if (taken[cell]) return fail("cell {} is in two pieces", cell);
            if (level.values[cell] != level.values[piece.front()]) return fail("a piece spans two regions");
            taken[cell] = true;
        }
        // Pieces and regions pair off one to one: a second piece in a region is refused here, a
        // region with none by the count after the loop.
        if (!filled.insert(level.values[piece.front()]).second) return fail("a region has two pieces");
        level.pieces.push_back(piece);
    }
    if (filled.size() != regions.size()) return fail("{} pieces for {} regions", filled.size(), regions.size());
    // Last, because the search reads the checked pieces and sets their cells as bits without
    // testing them again.
    if (!answerFolds(level)) return fail("a piece cannot fold into its region");
    return level;
}

}  // namespace folding
