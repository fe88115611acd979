/*
 * Turns the five texts of a level row into a checked grid, with neighbour and partner lookups over
 * it. The readers run in a fixed order of size, cells, bridges and jumps, because the later ones
 * check their entries against what the earlier ones wrote into the same Level. The first failure
 * ends the reading with its reason. At the end a Puzzle plays the row's solution by the rules of
 * play, so a Level that comes out of parse can be filled from its start.
 */
#include "games/fill/rules/Level.h"

#include <algorithm>

#include "base/GridCells.h"
#include "base/NumberList.h"
#include "games/fill/rules/Puzzle.h"

namespace fill {
namespace {

Status readSize(Level& level, std::string_view text) {
    const auto size = readBoardSize(text, Level::kSmallestSide, Level::kLargestSide);
    if (!size) return size.failure();
    level.columns = size->columns;
    level.rows = size->rows;
    return {};
}

Status readCells(Level& level, std::string_view text) {
    const auto mask = parseNumbers(text);
    if (!mask) return fail("cells: {}", mask.error());
    if (std::ssize(*mask) != level.cellCount())
        return fail("{} cells for a grid of {}", mask->size(), level.cellCount());
    level.cells.resize(mask->size(), CellKind::Normal);
    for (std::size_t cell = 0; cell < mask->size(); ++cell) {
        if ((*mask)[cell] == 0) level.cells[cell] = CellKind::Hidden;
    }
    return {};
}

// Needs the holes in place, as a bridge beside one is refused. Jumps are not read yet, so a bridge
// may border a cell that becomes a jump. A cell listed twice fails, because its first entry has
// already made it a Bridge.
Status readBridges(Level& level, std::string_view text) {
    const auto bridges = parseNumbers(text);
    if (!bridges) return fail("bridges: {}", bridges.error());
    for (const int cell : *bridges) {
        if (cell >= Level::kNoBridge) continue;
        if (cell < 0 || cell >= level.cellCount()) return fail("the bridge on cell {} is off the grid", cell);
        if (level.cells[cell] != CellKind::Normal) return fail("the bridge on cell {} is on a hole or a bridge", cell);
        // A bridge is crossed both ways, so it needs a playable cell on each of its sides.
        for (const Direction way : kDirections) {
            // A cell on the rim lacks a neighbour, so it cannot be a bridge: on a grid of 4 by 4
            // only 5, 6, 9 and 10 can.
            const int next = level.neighbour(cell, way);
            if (next < 0 || level.isHidden(next)) return fail("the bridge on cell {} has a closed side", cell);
        }
        level.cells[cell] = CellKind::Bridge;
    }
    return {};
}

Status readJumps(Level& level, std::string_view text) {
    const auto groups = parseNumberGroups(text);
    if (!groups) return fail("jumps: {}", groups.error());
    for (int id = 0; id < std::ssize(*groups); ++id) {
        const Numbers& pair = (*groups)[id];
        // A skipped group still uses up its id: when the first group has one number and the second
        // is 3^9, cells 3 and 9 get id 1.
        if (pair.size() != 2) continue;
        if (id >= Level::kMostJumpPairs) return fail("the jump id {} is over {}", id, Level::kMostJumpPairs - 1);
        for (const int cell : pair) {
            if (cell < 0 || cell >= level.cellCount()) return fail("the jump on cell {} is off the grid", cell);
            if (level.cells[cell] != CellKind::Normal) return fail("the jump on cell {} is not a plain cell", cell);
            level.cells[cell] = CellKind::Jump;
            level.jumpId[cell] = id;
        }
        if (pair[0] == pair[1]) return fail("the jump on cell {} is its own partner", pair[0]);
    }
    return {};
}

}  // namespace

int Level::neighbour(int cell, Direction way) const {
    return cellToward(columns, rows, cell, way);
}

// readJumps gives an id to two cells at most, so the first other cell with the same id is the
// partner.
int Level::partner(int cell) const {
    if (cell < 0 || cell >= cellCount() || jumpId[cell] < 0) return -1;
    for (int other = 0; other < cellCount(); ++other) {
        if (other != cell && jumpId[other] == jumpId[cell]) return other;
    }
    return -1;
}

Result<Level> Level::parse(const LevelRow& row) {
    Level level;
    if (const Status read = readSize(level, row.size); !read) return read.failure();
    if (const Status read = readCells(level, row.cells); !read) return read.failure();
    level.jumpId.assign(level.cellCount(), -1);
    if (const Status read = readBridges(level, row.bridges); !read) return read.failure();
    if (const Status read = readJumps(level, row.jumps); !read) return read.failure();
    const auto solution = parseNumbers(row.solution);
    if (!solution) return fail("solution: {}", solution.error());
    if (solution->empty()) return fail("the solution is empty");
    for (const int cell : *solution) {
        if (cell < 0 || cell >= level.cellCount()) return fail("the solution's cell {} is off the grid", cell);
    }
    level.solution = *solution;
    level.start = solution->front();
    // The stroke begins here without using up a bridge side or a jump partner, so the start has to
    // be plain.
    if (level.cells[level.start] != CellKind::Normal)
        return fail("the stroke starts on cell {}, no plain cell", level.start);

    // The puzzle keeps a pointer to this local level, so every field it reads must be final by
    // now.
    Puzzle answer(level);
    if (const Status played = answer.follow(level.solution); !played) return fail("the solution {}", played.error());
    if (!answer.solved()) return fail("the solution does not fill the grid");
    return level;
}

}  // namespace fill
