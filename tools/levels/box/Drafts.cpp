/*
 * Each draft starts from an empty Grid, the solved end of a level, and puts one move after another
 * in front of what it has. Grid is a plain array that can be edited freely, while the game's own
 * Board judges each guess: it must stand still before the move and turn into the later grid after
 * it. The finished grid and its steps become a Row, which is parsed back into a Level and searched
 * for a shorter answer before it is handed out. A draft that fails at any stage gives nothing, and
 * the caller has to ask again.
 */
#include "levels/box/Drafts.h"

#include <algorithm>
#include <array>

#include "base/NumberList.h"
#include "games/box/rules/Board.h"
#include "games/box/rules/Search.h"

namespace levels::boxes {
namespace {

using box::Board;
using box::Direction;

// Guesses that stepBack makes for one move before the whole draft is dropped.
constexpr int kTriesPerStep = 60;
/// Positions that the proof of no shorter answer may visit before it gives up on a draft.
constexpr long kShorterBudget = 400'000;

/// A board of kinds by cell, 0 for a gap.
struct Grid {
    int columns = 0;
    int rows = 0;
    std::vector<int> kinds;

    // Row 0 is the floor and rows count upwards, so on 4 columns row 2, column 1 is cell 9.
    int at(int row, int column) const { return kinds[row * columns + column]; }
    int& at(int row, int column) { return kinds[row * columns + column]; }
    // Counts from the floor to the first gap. That is the number of boxes in the column only as
    // long as no box hangs over a gap, which the inserting and undoing below take care to keep.
    int height(int column) const {
        int height = 0;
        while (height < rows && at(height, column) != 0) ++height;
        return height;
    }
    int count() const {
        return static_cast<int>(std::ranges::count_if(kinds, [](int kind) { return kind != 0; }));
    }

    Board board() const {
        std::vector<box::Box> boxes;
        for (int cell = 0; cell < columns * rows; ++cell) {
            if (kinds[cell] != 0) boxes.push_back({cell, kinds[cell]});
        }
        return Board(columns, rows, boxes);
    }
    // Compares the size and every cell; stepBack relies on this to tell whether a move leads
    // exactly to the later grid.
    bool operator==(const Grid&) const = default;
};

/// Lifts what stands at and above (row, column) by `count` and fills the room with `kind`.
void insertUpright(Grid& grid, int row, int column, int count, int kind) {
    // Goes from the top down so that each box is read before its cell is overwritten. With count 3
    // at row 1 of 8 rows, row 7 takes row 4 and so on until row 4 takes row 1, then rows 1 to 3
    // are filled. Whatever stood in the top `count` rows is lost, so the caller first makes sure
    // that they are empty.
    for (int r = grid.rows - 1; r >= row + count; --r) grid.at(r, column) = grid.at(r - count, column);
    for (int r = row; r < row + count; ++r) grid.at(r, column) = kind;
}

/// A run of 3 or 4 of one kind, upright or across, resting on what is there. False when it does not fit.
bool insertRun(Grid& grid, Random& random, int kind, std::vector<int>& cells) {
    const int length = random.chance(0.75f) ? 3 : 4;
    // Only the cells of the latest run are kept, so after two insertions the list describes the
    // second one.
    cells.clear();
    if (random.chance(0.5f)) {
        const int column = random.below(grid.columns);
        const int height = grid.height(column);
        // Both ways of inserting check the room before they change anything, so a false leaves the
        // grid as it was.
        if (height + length > grid.rows) return false;
        const int row = random.between(0, height);
        insertUpright(grid, row, column, length, kind);
        for (int r = row; r < row + length; ++r) cells.push_back(r * grid.columns + column);
        return true;
    }
    if (length > grid.columns) return false;
    const int first = random.between(0, grid.columns - length);
    // With column heights 3, 1 and 2 the lowest is 1; a run at row 2 would leave its middle box
    // over a gap.
    int lowest = grid.rows;
    for (int column = first; column < first + length; ++column) {
        if (grid.height(column) >= grid.rows) return false;
        lowest = std::min(lowest, grid.height(column));
    }
    // Each box rests on its column, so the row can be no higher than the lowest of them.
    const int row = random.between(0, lowest);
    for (int column = first; column < first + length; ++column) {
        insertUpright(grid, row, column, 1, kind);
        cells.push_back(row * grid.columns + column);
    }
    return true;
}

/// Undoes the move that would make the run at `cells`: swaps a box of it with a neighbour of another kind, or
/// slides the top box of a column aside. Gives the step that makes the run again.
std::optional<box::Step> undoMove(Grid& grid, Random& random, const std::vector<int>& cells) {
    // Any box of the run may be the one that arrives last, not just an end.
    const int cell = random.pick(cells);
    const int row = cell / grid.columns;
    const int column = cell % grid.columns;
    std::array directions{Direction::Up, Direction::Down, Direction::Left, Direction::Right};
    random.shuffle(directions);
    for (const Direction direction : directions) {
        const int other = box::neighbour(grid.columns, grid.rows, cell, direction);
        if (other < 0) continue;
        const int kind = grid.kinds[cell];
        const int otherKind = grid.kinds[other];
        // A neighbour of the same kind is passed over because the swap would change nothing. For
        // cell 5 and neighbour 9 the run's box now stands at 9, so the step that brings it home is
        // 9 to 5.
        if (otherKind != 0 && otherKind != kind) {
            std::swap(grid.kinds[cell], grid.kinds[other]);
            return box::Step{other, cell};
        }
        const bool aside = direction == Direction::Left || direction == Direction::Right;
        // A box with another on top must stay, or the one above would be left over a gap.
        const bool onTop = row + 1 >= grid.rows || grid.at(row + 1, column) == 0;
        const int otherColumn = other % grid.columns;
        // The box must land right on top of the next column: from row 2 it can only go to a column
        // of height 2. Otherwise it would fall, and the step back would start from another row.
        if (otherKind == 0 && aside && onTop && grid.height(otherColumn) == row) {
            grid.kinds[other] = kind;
            grid.kinds[cell] = 0;
            return box::Step{other, cell};
        }
    }
    return std::nullopt;
}

// Settles a copy of the board and looks at what was recorded; any phase means that the boxes would
// move or clear before the player does anything.
bool standsStill(const Grid& grid) {
    Board board = grid.board();
    box::Cascade cascade;
    board.settle(cascade);
    return cascade.phases.empty();
}

/// The grid that the step's move turns `from` into.
Grid after(const Grid& from, const box::Step& step) {
    Board board = from.board();
    const auto move = board.moveFor(step.from, box::directionOf(from.columns, step.from, step.to));
    // A refused move leaves the boxes as they were. The result then still holds the inserted run,
    // so it cannot equal the later grid and stepBack drops it.
    if (move) board.play(*move);
    Grid grid{from.columns, from.rows, std::vector<int>(from.kinds.size(), 0)};
    for (int cell = 0; cell < from.columns * from.rows; ++cell) grid.kinds[cell] = board.kindAt(cell);
    return grid;
}

/// One step back from `grid`: a board and the move that leads from it to `grid`.
std::optional<std::pair<Grid, box::Step>> stepBack(const Grid& grid, Random& random, const Recipe& recipe,
                                                   const std::vector<int>& kinds) {
    for (int attempt = 0; attempt < kTriesPerStep; ++attempt) {
        // Every attempt works on its own copy, so a half-made insertion never reaches the next
        // one.
        Grid earlier = grid;
        std::vector<int> cells;
        const int kind = random.pick(kinds);
        // The second run goes in first, so that `cells` ends up with the run of `kind`, the one
        // whose move is undone.
        if (random.chance(0.3f)) {
            int second = random.pick(kinds);
            if (second == kind) continue;
            if (!insertRun(earlier, random, second, cells)) continue;
        }
        if (!insertRun(earlier, random, kind, cells)) continue;
        // Undoing a move only shifts boxes, so the count is final here: with a limit of 30, a run
        // of 3 on top of 28 boxes is refused.
        if (earlier.count() > recipe.mostBoxes) continue;
        const auto step = undoMove(earlier, random, cells);
        if (!step || !standsStill(earlier)) continue;
        // Playing the step forwards must clear all that was inserted, a second run included, and
        // let the rest fall back into place. Anything left over or cleared too much shows up as a
        // difference.
        if (after(earlier, *step) != grid) continue;
        return std::pair{std::move(earlier), *step};
    }
    return std::nullopt;
}

// Boxes are listed by rising cell, with cells and kinds in two lists of the same order; the steps
// stay in the order of play.
Row rowOf(const Grid& grid, const std::vector<box::Step>& steps) {
    std::vector<int> cells;
    std::vector<int> kinds;
    for (int cell = 0; cell < grid.columns * grid.rows; ++cell) {
        if (grid.kinds[cell] == 0) continue;
        cells.push_back(cell);
        kinds.push_back(grid.kinds[cell]);
    }
    std::vector<Numbers> groups;
    for (const box::Step& step : steps) groups.push_back({step.from, step.to});
    return {fmt::format("{}^{}", grid.columns, grid.rows), joinNumbers(cells), joinNumbers(kinds),
            joinNumberGroups(groups)};
}

}  // namespace

// The order must match what rowOf writes and levelOf reads.
std::vector<std::string> columns() {
    return {"size", "boxes", "kinds", "solution"};
}

Result<box::Level> levelOf(const Row& row) {
    if (row.size() != 4) return fail("{} columns", row.size());
    return box::Level::parse({row[0], row[1], row[2], row[3]});
}

Draft draftOf(Recipe recipe) {
    // The recipe is captured by value because the draft is called after draftOf has returned.
    return [recipe](Random& random) -> std::optional<Row> {
        const int columns = random.between(recipe.columns.least, recipe.columns.most);
        const int rows = random.between(recipe.rows.least, recipe.rows.most);
        const int moves = random.between(recipe.moves.least, recipe.moves.most);
        std::vector<int> kinds{1, 2, 3, 4, 5};
        random.shuffle(kinds);
        // The shuffle comes first, so a level of three kinds may get 4, 1 and 5 and not always the
        // first three.
        kinds.resize(static_cast<std::size_t>(std::min(recipe.kinds, box::kKinds)));

        Grid grid{columns, rows, std::vector<int>(static_cast<std::size_t>(columns * rows), 0)};
        std::vector<box::Step> steps;
        for (int made = 0; made < moves; ++made) {
            auto earlier = stepBack(grid, random, recipe, kinds);
            // There is no going back to try another later step; one dead end gives up the draft.
            if (!earlier) return std::nullopt;
            grid = std::move(earlier->first);
            // Steps are found from the last to the first, so each goes in at the front and the
            // list reads in playing order.
            steps.insert(steps.begin(), earlier->second);
        }
        Row row = rowOf(grid, steps);
        const auto level = levelOf(row);
        if (!level) return std::nullopt;
        const Board start(level->columns, level->rows, level->boxes);
        bool cut = false;
        // A search that was cut short counts against the draft too, since a shorter answer is then
        // not ruled out.
        if (box::findClearing(start, moves - 1, kShorterBudget, &cut) || cut) return std::nullopt;
        return row;
    };
}

// Writes the board as it is and mirrored, and keeps the text that sorts first. A single row of
// kinds 2, 4, 4 reads "3x1:abb" and mirrored "3x1:aab", so both boards get "3x1:aab". The steps of
// the solution play no part.
std::string identityOf(const box::Level& level) {
    std::string least;
    for (const bool mirrored : {false, true}) {
        std::vector<int> kinds(static_cast<std::size_t>(level.cells()), 0);
        for (const box::Box& each : level.boxes) {
            const int row = each.cell / level.columns;
            int column = each.cell % level.columns;
            if (mirrored) column = level.columns - 1 - column;
            kinds[row * level.columns + column] = each.kind;
        }
        // Kinds renamed in the order they are first met.
        std::array<char, box::kKinds + 1> names{};
        // Letters start afresh for each of the two readings, as mirroring changes which kind is
        // met first.
        char next = 'a';
        std::string text = fmt::format("{}x{}:", level.columns, level.rows);
        for (const int kind : kinds) {
            if (kind == 0) {
                text += '.';
                continue;
            }
            if (names[kind] == 0) names[kind] = next++;
            text += names[kind];
        }
        if (least.empty() || text < least) least = text;
    }
    return least;
}

}  // namespace levels::boxes
