/*
 * Reads a level row into a board of blended colours and keeps the state of play on it.
 * Level::parse() checks the texts and lists the movable tiles in rising order, which the hint code
 * relies on to walk the rows from the bottom. A Puzzle holds the arrangement twice, as the cell of
 * each tile and the tile of each cell, and place() writes both. Swaps go on a stack for
 * runRollBack(), while hints lock tiles for good. savePosition() and restorePosition() carry
 * cells, locks and hints through text, but not the stack.
 */
#include "games/hue/rules/Puzzle.h"

#include <algorithm>
#include <cmath>

#include "base/NumberList.h"

namespace hue {
namespace {

constexpr int kLongestSide = 16;
/// Stands in a saved position for the home of a tile that a hint has brought there and locked.
constexpr int kLockedAtHome = -1;

/// Single precision and one fused step, as the colours have always been worked out.
int blendOf(int start, int end, int steps, int step) {
    // `steps` counts both ends, so the slope is divided by one less. From 0 to 100 in 4 steps the
    // slope is 33.33, and step 2 gives 66.67, which the cast cuts to 66; rounding instead would
    // shift the colours.
    const float slope = static_cast<float>(end - start) / static_cast<float>(steps - 1);
    return static_cast<int>(std::fma(slope, static_cast<float>(step), static_cast<float>(start)));
}

Rgb blendOf(Rgb start, Rgb end, int steps, int step) {
    return {blendOf(start.red, end.red, steps, step), blendOf(start.green, end.green, steps, step),
            blendOf(start.blue, end.blue, steps, step)};
}

Result<std::vector<std::string_view>> splitSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return fail("\"{}\" is no size", text);
    return std::vector{text.substr(0, x), text.substr(x + 1)};
}

}  // namespace

// Tiles count from the bottom left, so on a board of 3 by 2 the four corners land on tiles 0, 2, 5
// and 3. The bottom and top rows must be filled before the columns, because each column blends
// between its tiles in those two rows.
std::vector<Rgb> blend(int columns, int rows, const std::array<Rgb, 4>& corners) {
    std::vector<Rgb> colours(columns * rows);
    const int last = columns * rows - 1;
    colours[0] = corners[0];
    colours[columns - 1] = corners[1];
    colours[last] = corners[2];
    colours[columns * (rows - 1)] = corners[3];
    for (int column = 1; column < columns - 1; ++column) {
        colours[column] = blendOf(colours[0], colours[columns - 1], columns, column);
        const int top = columns * (rows - 1);
        colours[top + column] = blendOf(colours[top], colours[last], columns, column);
    }
    for (int column = 0; column < columns; ++column) {
        for (int row = 1; row < rows - 1; ++row) {
            colours[row * columns + column] =
                blendOf(colours[column], colours[(rows - 1) * columns + column], rows, row);
        }
    }
    return colours;
}

Result<Level> Level::parse(const LevelRow& row) {
    Level level;
    const auto size = splitSize(row.size);
    if (!size) return size.failure();
    const auto columns = parseNumber((*size)[0]);
    const auto rows = parseNumber((*size)[1]);
    // A side of one would put two corners on the same tile. The result is tested before it is
    // read, so a text that is no number fails here too.
    const auto fits = [](const Result<int>& side) { return side && *side >= 2 && *side <= kLongestSide; };
    if (!fits(columns) || !fits(rows)) return fail("\"{}\" is no size of two by two or more", row.size);
    level.columns = *columns;
    level.rows = *rows;

    const auto groups = parseNumberGroups(row.corners);
    if (!groups) return groups.failure();
    if (groups->size() != 4) return fail("{} corners", groups->size());
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Numbers& group = (*groups)[corner];
        if (group.size() != 3) return fail("the corner \"{}\" is not red, green and blue", joinNumbers(group));
        if (std::ranges::any_of(group, [](int value) { return value < 0 || value > 255; })) {
            return fail("the colour {} is out of range", joinNumbers(group));
        }
        level.corners[corner] = {group[0], group[1], group[2]};
    }
    level.colours = blend(level.columns, level.rows, level.corners);

    const auto fixed = parseNumbers(row.fixedTiles);
    if (!fixed) return fixed.failure();
    level.fixed.assign(level.tileCount(), false);
    for (const int tile : *fixed) {
        if (tile < 0 || tile >= level.tileCount()) return fail("the fixed tile {} is off the board", tile);
        level.fixed[tile] = true;
    }
    // Walking the tiles upwards leaves `movable` sorted, and so sorted by row as well. nextHint()
    // takes its first match as the lowest row, and layRows() stops at the first tile above its
    // row.
    for (int tile = 0; tile < level.tileCount(); ++tile) {
        if (!level.fixed[tile]) level.movable.push_back(tile);
    }
    if (level.movable.size() < 2) return fail("only {} tiles move", level.movable.size());
    return level;
}

Puzzle::Puzzle(const Level& level)
    : m_level(&level), m_cells(level.tileCount()), m_tiles(level.tileCount()), m_locked(level.tileCount(), false) {
    for (int tile = 0; tile < level.tileCount(); ++tile) m_cells[tile] = m_tiles[tile] = tile;
}

// Writes one pair only. The tile that was on `cell` still claims it until the caller places that
// one too, so calls come in sets that end with the two arrays agreeing again.
void Puzzle::place(int tile, int cell) {
    m_cells[tile] = cell;
    m_tiles[cell] = tile;
}

bool Puzzle::solved() const {
    // Fixed tiles are left out because nothing moves them from home.
    return std::ranges::all_of(m_level->movable, [this](int tile) { return isHome(tile); });
}

void Puzzle::shuffle(Random& random) {
    const std::vector<int>& movable = m_level->movable;
    std::vector<int> homes = movable;
    random.shuffle(homes);
    // With two tiles or more a dealing that leaves every one at home is turned by one place.
    if (homes == movable) std::rotate(homes.begin(), homes.begin() + 1, homes.end());
    // The homes are a reordering of the movable tiles themselves, so no tile is dealt onto a fixed
    // one's home. The old swaps are dropped because they belong to the arrangement before the
    // deal.
    for (std::size_t k = 0; k < movable.size(); ++k) place(movable[k], homes[k]);
    m_swaps.clear();
}

bool Puzzle::canLift(int tile) const {
    return tile >= 0 && tile < m_level->tileCount() && !m_level->fixed[tile] && !m_locked[tile];
}

// The range of `cell` is checked before it indexes m_tiles. With tile 2 on cell 5 and tile 4 on
// cell 7, swap(2, 7) puts tile 2 on 7 and tile 4 on 5. Only a swap that happened is noted for
// undo.
bool Puzzle::swap(int tile, int cell) {
    if (cell < 0 || cell >= m_level->tileCount() || !canLift(tile)) return false;
    const int other = m_tiles[cell];
    if (other == tile || !canLift(other)) return false;
    const int from = m_cells[tile];
    place(tile, cell);
    place(other, from);
    m_swaps.push_back({tile, other});
    return true;
}

bool Puzzle::runRollBack() {
    if (m_swaps.empty()) return false;
    const auto [tile, other] = m_swaps.back();
    m_swaps.pop_back();
    if (!canLift(tile) || !canLift(other)) return false;
    // Exchanges the cells where the two tiles rest now, since the stack keeps tiles and not cells.
    const int cell = m_cells[tile];
    place(tile, m_cells[other]);
    place(other, cell);
    return true;
}

std::optional<int> Puzzle::nextHint() const {
    for (const int tile : m_level->movable) {
        if (!isHome(tile)) return m_level->row(tile);
    }
    return std::nullopt;
}

void Puzzle::layHint(int row) {
    layRows(row, row);
}

void Puzzle::layHintAgain(int row) {
    layRows(0, row);
}

// layHint(2) passes 2 and 2 and touches that row alone, while layHintAgain(2) passes 0 and 2 and
// also finishes the rows below. Either way only row 2 is noted as a hint. Tiles already at home
// are locked as well.
void Puzzle::layRows(int lowest, int row) {
    if (row < 0 || row >= m_level->rows) return;
    for (const int tile : m_level->movable) {
        if (m_level->row(tile) > row) break;
        if (m_level->row(tile) < lowest) continue;
        if (!isHome(tile)) {
            // The tile found on this home moves to the cell that `tile` leaves. If tile 3 rests on
            // cell 6 and tile 8 on home 3, tile 8 goes to 6 and tile 3 to 3. The displaced tile
            // must go first, while m_cells[tile] still holds the old cell.
            const int away = m_tiles[tile];
            place(away, m_cells[tile]);
            place(tile, tile);
        }
        m_locked[tile] = true;
    }
    m_hints.push_back(row);
}

std::optional<std::pair<int, int>> Puzzle::lesson() const {
    const std::optional<int> row = nextHint();
    if (!row) return std::nullopt;
    for (const int tile : m_level->movable) {
        // Pairs the first stray tile of the hint row with the tile lying on its home, so that
        // swapping them brings the first one home.
        if (m_level->row(tile) == *row && !isHome(tile)) return std::pair{tile, m_tiles[tile]};
    }
    return std::nullopt;
}

bool Puzzle::lessonTakes(int tile, int other) const {
    // A tile already at home may not be disturbed, even if the swap would help the other. With
    // tile 4 on cell 7 and tile 7 on cell 2, the swap is taken, since it brings tile 7 home.
    if (tile == other || isHome(tile) || isHome(other)) return false;
    return m_cells[other] == tile || m_cells[tile] == other;
}

std::string Puzzle::savePosition() const {
    std::vector<int> numbers = m_cells;
    // On a board of 2 by 2 without fixed tiles, with row 0 hinted and tiles 2 and 3 exchanged, the
    // text is "-1^-1^3^2^0": four cells, then the hinted row.
    for (const int tile : m_level->movable) {
        if (m_locked[tile]) numbers[tile] = kLockedAtHome;
    }
    numbers.insert(numbers.end(), m_hints.begin(), m_hints.end());
    return joinNumbers(numbers);
}

Status Puzzle::restorePosition(std::string_view text) {
    const auto numbers = parseNumbers(text);
    if (!numbers) return numbers.failure();
    const Level& level = *m_level;
    if (std::ssize(*numbers) < level.tileCount()) {
        return fail("{} homes for {} tiles", numbers->size(), level.tileCount());
    }
    std::vector<int> cells(numbers->begin(), numbers->begin() + level.tileCount());
    const std::vector<int> hints(numbers->begin() + level.tileCount(), numbers->end());
    std::vector<bool> locked(level.tileCount(), false);
    for (int tile = 0; tile < level.tileCount(); ++tile) {
        // A -1 for a fixed tile is not translated, so the range check below turns it down.
        if (cells[tile] != kLockedAtHome || level.fixed[tile]) continue;
        cells[tile] = tile;
        locked[tile] = true;
    }
    std::vector<bool> taken(level.tileCount(), false);
    for (int tile = 0; tile < level.tileCount(); ++tile) {
        const int cell = cells[tile];
        // Movable tiles must rest on movable homes and fixed ones on fixed homes. Together with
        // `taken` this makes the cells a full reordering, so placing every tile fills both arrays
        // without gaps.
        if (cell < 0 || cell >= level.tileCount() || level.fixed[cell] != level.fixed[tile]) {
            return fail("tile {} is on no home of a tile that moves", tile);
        }
        if (level.fixed[tile] && cell != tile) return fail("the fixed tile {} has moved", tile);
        if (taken[cell]) return fail("two tiles on home {}", cell);
        taken[cell] = true;
    }
    for (const int row : hints) {
        if (row < 0 || row >= level.rows) return fail("the hint of row {} is off the board", row);
        for (const int tile : level.movable) {
            if (level.row(tile) == row && !locked[tile]) return fail("tile {} of a hinted row is free", tile);
        }
    }
    if (hints.empty() && std::ranges::count(locked, true) > 0) return fail("tiles locked without a hint");
    // The solved test runs on a separate puzzle, so a text that fails at any check leaves this one
    // as it was.
    Puzzle restored(level);
    for (int tile = 0; tile < level.tileCount(); ++tile) restored.place(tile, cells[tile]);
    if (restored.solved()) return fail("the board is already solved");
    for (int tile = 0; tile < level.tileCount(); ++tile) place(tile, cells[tile]);
    m_locked = locked;
    m_hints = hints;
    m_swaps.clear();
    return {};
}

}  // namespace hue
