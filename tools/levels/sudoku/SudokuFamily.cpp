/*
 * Drafts, rates and proves the levels of the Sudoku tables. A draft starts from a random full
 * grid, opens pairs of opposite cells while the solution stays unique, and gives pairs back until
 * the grade fits the wanted band. Each table carries its own functions for drafting, rating and
 * proving; the latter two parse a stored row into a level first, and all three rely on the same
 * grader. Bands are matched to level ids by the order of the batches.
 */
#include "levels/sudoku/SudokuFamily.h"

#include <algorithm>
#include <numeric>

#include "base/NumberList.h"
#include "games/sudoku/rules/Puzzle.h"
#include "games/sudoku/rules/Solver.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace numbers {
namespace {

using namespace sudoku;

// Full grids that one call of a draft may use up before it returns nothing.
constexpr int kGradesTried = 400;

/// Fills the grid in cell order, each cell trying the digits in a random order.
bool fill(Grid& grid, int cell, Random& random) {
    // All cells are filled. Each call relies on the cells before `cell` being filled without
    // conflict, and compares only with those.
    if (cell == kCells) return true;
    std::array<int, kSide> digits{};
    std::iota(digits.begin(), digits.end(), 1);
    random.shuffle(digits);
    for (const int digit : digits) {
        bool free = true;
        for (int other = 0; other < cell && free; ++other) free = !(grid[other] == digit && sees(cell, other));
        if (!free) continue;
        grid[cell] = digit;
        if (fill(grid, cell + 1, random)) return true;
    }
    // No digit fits here, so the caller goes on to its next digit.
    grid[cell] = 0;
    return false;
}

// Compares by the order of declaration in `Technique`, both ends included. `None` lies below and
// `Beyond` above every band used here.
bool within(Technique technique, Band band) {
    return technique >= band.least && technique <= band.most;
}

std::optional<Row> draftIn(Band band, Random& random) {
    Grid solution{};
    // The result needs no check: the search is exhaustive and an empty grid can always be
    // completed.
    fill(solution, 0, random);
    Grid givens = solution;
    // Cells pair with their opposite across the centre; the centre pairs with itself.
    std::vector<int> pairs(kCells / 2 + 1);
    // 41 entries, cells 0 to 40, stand for all 81 cells: cell 10 goes with 70, and 40 with itself.
    std::iota(pairs.begin(), pairs.end(), 0);
    random.shuffle(pairs);
    std::vector<int> removed;
    for (const int cell : pairs) {
        const int twin = kCells - 1 - cell;
        givens[cell] = givens[twin] = 0;
        // One pass is enough. A pair that had to be put back would fail again later, since opening
        // more cells can only add solutions.
        if (countSolutions(givens, 2) == 1) {
            removed.push_back(cell);
        } else {
            givens[cell] = solution[cell];
            givens[twin] = solution[twin];
        }
    }
    Grade grade = gradeOf(givens);
    // Shuffled again, so that the pairs given back do not depend on the order in which they were
    // opened.
    random.shuffle(removed);
    // Keep two pairs open at least, so that every level has a tutorial's worth of cells.
    while (grade.hardest > band.most && removed.size() > 2) {
        // Giving back true digits cannot cost the single solution, so only the grade is worked out
        // anew.
        const int cell = removed.back();
        removed.pop_back();
        givens[cell] = solution[cell];
        givens[kCells - 1 - cell] = solution[kCells - 1 - cell];
        grade = gradeOf(givens);
    }
    // A grid can also end up too easy, at once or when one pair given back skips the band: from
    // `Beyond` straight to `Pair` fails a band of `XWing` alone. It is dropped, and `draftOf`
    // starts over with a new grid.
    if (!within(grade.hardest, band)) return std::nullopt;
    return Row{"9^9", joinNumbers(givens), joinNumbers(solution)};
}

Status checkPlay(const Level& level) {
    Puzzle touched(level);
    if (touched.solved()) return fail("it is solved at the start");
    // First play: each open cell is tapped to select it, then its digit is pressed.
    for (const int cell : level.open) {
        touched.tap(cell);
        touched.press(level.solution[cell]);
    }
    if (!touched.solved()) return fail("the solution typed in does not solve it");
    Puzzle hinted(level);
    std::vector<int> order(kSide);
    // Filling from the back gives 8, 7, down to 0, a fixed order that makes the hint play
    // repeatable.
    std::iota(order.rbegin(), order.rend(), 0);
    hinted.drawHintOrder(order);
    // The second play makes no moves of its own; the call in the condition lays the hints until
    // one comes back empty.
    while (!hinted.layHint().empty()) {
    }
    if (!hinted.solved()) return fail("the hints do not solve it");
    return {};
}

/// `batches` gives each band with the levels that it drafts, in the order of play.
Table tableOf(std::string file, std::vector<Package> packages, const std::vector<std::pair<int, Band>>& batches) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "givens", "solution"};
    table.packages = std::move(packages);
    std::map<int, Band> bandOf;
    // Ids are dealt out in sequence: the first batch's band goes to the first `count` ids, the
    // next band to those after them. Ids beyond the last batch get no band, and `prove` turns them
    // down.
    const std::vector<int> ids = table.ids();
    std::size_t place = 0;
    for (const auto& [count, band] : batches) {
        table.batches.push_back({count, draftOf(band), 3});
        for (int index = 0; index < count && place < ids.size(); ++index) bandOf[ids[place++]] = band;
    }
    table.rate = [](const Row& row) -> Result<Rating> {
        const auto level = levelOf(row);
        if (!level) return level.failure();
        const Grade grade = gradeOf(level->givens);
        // The technique comes before the steps, matching the two labels that `sudokuFamily` gives.
        return Rating{{static_cast<int>(grade.hardest), grade.steps}, identityOf(*level)};
    };
    // `bandOf` is captured by copy, because the function outlives this call.
    table.prove = [bandOf](int id, const Row& row) -> Status {
        const auto level = levelOf(row);
        if (!level) return level.failure();
        const auto band = bandOf.find(id);
        if (band == bandOf.end()) return fail("the id {} is in no package", id);
        return prove(*level, band->second);
    };
    return table;
}

}  // namespace

Result<Level> levelOf(const Row& row) {
    // Must come before the row is indexed. The three fields are size, givens and solution, as
    // `draftIn` writes them.
    if (row.size() != 3) return fail("{} columns, not 3", row.size());
    return Level::parse({row[0], row[1], row[2]});
}

// The band is captured by value, and each try draws on from the same random source, so every try
// sees a different shuffle.
Draft draftOf(Band band) {
    return [band](Random& random) -> std::optional<Row> {
        for (int tries = 0; tries < kGradesTried; ++tries) {
            if (auto row = draftIn(band, random)) return row;
        }
        return std::nullopt;
    };
}

std::string identityOf(const Level& level) {
    Figure figure(Lattice::Square);
    // The corners hold the board still, so that givens are compared in place, not only by their shape.
    figure.add(0, {{0, 0}, {kSide - 1, 0}, {0, kSide - 1}, {kSide - 1, kSide - 1}});
    // Each digit's cells are added under the same number 1, never under the digit, so relabelling
    // does not show. A digit without givens adds nothing.
    for (int digit = 1; digit <= kSide; ++digit) {
        std::vector<Point> points;
        for (int cell = 0; cell < kCells; ++cell)
            if (level.givens[cell] == digit) points.push_back({columnOf(cell), rowOf(cell)});
        if (!points.empty()) figure.add(1, std::move(points));
    }
    return figure.identity();
}

Status prove(const Level& level, Band band) {
    // Drafts meet this with room to spare: two open pairs are at least three cells, as only the
    // centre is its own twin.
    if (std::ssize(level.open) < 2) return fail("only {} open cells", level.open.size());
    if (const Status played = checkPlay(level); !played) return played;
    // Graded afresh from the givens, so a row whose stored givens were changed is held to its band
    // as well.
    const Technique hardest = gradeOf(level.givens).hardest;
    if (!within(hardest, band)) {
        return fail("it needs technique {}, outside {} to {}", static_cast<int>(hardest), static_cast<int>(band.least),
                    static_cast<int>(band.most));
    }
    return {};
}

}  // namespace numbers

// The position of a batch decides which ids get its band, so changing a count or the order moves
// the bands of all later levels in that table.
Family sudokuFamily() {
    using numbers::Band;
    using enum numbers::Technique;
    // In the order of play: packages 0, 5, 1, 6, 2, 3, 4.
    const std::vector<std::pair<int, Band>> classic{
        {50, {NakedSingle, NakedSingle}},
        {50, {HiddenSingle, HiddenSingle}},
        {50, {HiddenSingle, HiddenSingle}},
        {50, {LockedCandidates, LockedCandidates}},
        {50, {LockedCandidates, Pair}},
        {50, {Pair, XWing}},
        {50, {XWing, XYWing}},
    };
    // The extension's challenge climbs from pairs through x-wings to xy-wings.
    const std::vector<std::pair<int, Band>> extension{
        {50, {Pair, XWing}},
        {50, {XWing, XWing}},
        {50, {XYWing, XYWing}},
    };
    return {
        "SUDOKU",
        {"hardest technique", "steps"},
        {
            numbers::tableOf("SudokuData.csv", classicPackages(), classic),
            numbers::tableOf("expand/SudokuEXData.csv", extensionPackages({0}), extension),
        },
    };
}

}  // namespace levels
