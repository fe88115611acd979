/*
 * Turns the four texts of a level row into a Level and proves its stored answer by playing it.
 * Level::parse reads size, cells, start and solution in that order, since each check needs what
 * the earlier ones set, and then rolls a Puzzle along the stops. The first failure ends the work
 * with its reason, so a Level that comes back has an answer that paints the whole board.
 */
#include "games/splat/rules/Level.h"

#include <algorithm>

#include "base/GridCells.h"
#include "base/NumberList.h"
#include "games/splat/rules/Puzzle.h"

namespace splat {

Step stepOf(Direction direction) {
    switch (direction) {
        case Direction::Down: return {0, -1};
        case Direction::Left: return {-1, 0};
        case Direction::Up: return {0, 1};
        case Direction::Right: return {1, 0};
    }
    return {};
}

int Level::neighbour(int cell, Direction direction) const {
    const Step step = stepOf(direction);
    return cellBeside(columns, rows, cell, step.columns, step.rows);
}

Result<Level> Level::parse(const LevelRow& row) {
    const auto size = readBoardSize(row.size, 1, kLargestSide);
    if (!size) return size.failure();
    Level level;
    level.columns = size->columns;
    level.rows = size->rows;

    const auto cells = readCellNumbers(row.cells, level.cellCount(), "cells");
    if (!cells) return cells.failure();
    for (const int ground : *cells) {
        // The range is checked before the cast, because the numbers 0 to 2 are the values of
        // Ground.
        if (ground < 0 || ground > 2) return fail("a cell holds {}, not 0 to 2", ground);
        level.cells.push_back(static_cast<Ground>(ground));
    }

    const auto start = parseNumber(row.start);
    if (!start) return fail("start: {}", start.error());
    // This must come before isFloor(), which indexes the cells without a check of its own.
    if (*start < 0 || *start >= level.cellCount()) return fail("the start {} is off the board", *start);
    if (!level.isFloor(*start)) return fail("the start {} is on a wall", *start);
    level.start = *start;

    const auto stops = parseNumbers(row.solution);
    if (!stops) return fail("solution: {}", stops.error());
    if (stops->empty() || stops->front() != level.start) return fail("the solution does not begin at the start");
    level.stops = *stops;

    // The answer must hold as the game rolls it, so that a hint never stalls.
    Puzzle puzzle(level);
    for (std::size_t roll = 1; roll < stops->size(); ++roll) {
        const int from = (*stops)[roll - 1];
        const int to = (*stops)[roll];
        if (to < 0 || to >= level.cellCount()) return fail("stop {} is off the board", roll);
        const auto way = [&]() -> std::optional<Direction> {
            // Cells are numbered along the rows, so in one row a smaller number lies to the left.
            // With 5 columns, 7 to 9 stays in row 1 and goes right; 7 to 17 stays in column 2 and
            // goes up.
            if (level.row(from) == level.row(to) && to != from) return to < from ? Direction::Left : Direction::Right;
            if (level.column(from) == level.column(to) && to != from)
                return to < from ? Direction::Down : Direction::Up;
            return std::nullopt;
        }();
        if (!way) return fail("stop {} is not in line with the one before", roll);
        // The ball stands on `from` here, as each earlier roll was checked to stop there. A bump
        // returns `from` itself, which differs from `to`, and so fails.
        if (puzzle.roll(*way).stop(from) != to) return fail("roll {} does not stop on cell {}", roll, to);
        level.answer.push_back(*way);
    }
    if (!puzzle.solved()) return fail("the solution leaves {} cells unpainted", puzzle.unpainted());
    // Only a solution that lists nothing but the start gets here without a roll.
    if (level.answer.empty()) return fail("the board is painted at the start");
    return level;
}

}  // namespace splat
