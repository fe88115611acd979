/*
 * Sets up the tables of levels and supplies what they need: recipes to draft from, a rating and a
 * proof. The proof plays a level through the game's own Puzzle: first the whole solution, then the
 * hint, then a saved part of the stroke, and last the lesson if it is one. Each check starts with
 * a fresh puzzle, so none depends on what another left behind, and the first failure ends the
 * proof.
 */
#include "levels/fill/FillFamily.h"

#include <algorithm>

#include "games/fill/rules/Catalogue.h"
#include "games/fill/rules/Puzzle.h"
#include "levels/fill/Drafts.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace filling {
namespace {

using namespace fill;

constexpr int kSearchCap = 20'000;

int countOf(const Level& level, CellKind kind) {
    return static_cast<int>(std::ranges::count(level.cells, kind));
}

/// Touches the solution's cells in turn, as a finger that lifts at each jump cell and comes down on its partner.
Status checkTouches(const Level& level) {
    Puzzle puzzle(level);
    for (std::size_t at = 1; at < level.solution.size(); ++at) puzzle.touch(level.solution[at]);
    if (!puzzle.solved()) return fail("touching the solution's cells does not fill it");
    return {};
}

// One touch comes first, so the hint is tried on a stroke already begun. The solution must have at
// least two entries.
Status checkHint(const Level& level) {
    Puzzle puzzle(level);
    puzzle.touch(level.solution[1]);
    puzzle.showAnswer();
    if (!puzzle.solved()) return fail("the hint does not fill it");
    return {};
}

/// A stroke of most of the solution, so that it spans any jump, comes back as it was.
Status checkResume(const Level& level) {
    Puzzle puzzle(level);
    // The length rounds down: of 22 entries the first 16 are kept.
    const std::vector<int> part(level.solution.begin(),
                                level.solution.begin() + static_cast<std::ptrdiff_t>(level.solution.size() * 3 / 4));
    for (std::size_t at = 1; at < part.size(); ++at) puzzle.touch(part[at]);
    if (puzzle.solved()) return {};
    Puzzle resumed(level);
    if (const Status restored = resumed.restorePosition(puzzle.savePosition()); !restored) {
        return fail("a saved stroke does not resume: {}", restored.error());
    }
    if (resumed.stroke() != puzzle.stroke()) return fail("a resumed stroke is not the saved one");
    return {};
}

Status checkLesson(const Level& level, int id) {
    const int bridges = countOf(level, CellKind::Bridge);
    const int jumps = countOf(level, CellKind::Jump);
    // Every id but the first two lessons falls under the last rule, so this is for lesson ids
    // only.
    const bool taught = id == Catalogue::kLessons[0]   ? bridges == 0 && jumps == 0
                        : id == Catalogue::kLessons[1] ? bridges > 0 && jumps == 0
                                                       : jumps > 0;
    if (!taught) return fail("lesson {} does not show what it teaches", id);
    Puzzle puzzle(level);
    LessonPath path(level.solution);
    for (std::size_t at = 1; at < level.solution.size(); ++at) {
        const int cell = level.solution[at];
        // The two entries after a jump cell are its partner and the cell beyond, and neither is
        // touched here. With entries 5 6 12 13 and the pair 6 and 12, only 6 is touched: 12 and 13
        // each follow a jump cell.
        if (level.isJump(puzzle.head()) || (at >= 2 && level.isJump(level.solution[at - 1]))) continue;
        if (!path.allows(puzzle.head(), cell)) return fail("the lesson refuses its own cell {}", cell);
        puzzle.touch(cell);
    }
    if (!puzzle.solved()) return fail("the lesson's path does not fill it");
    return {};
}

/// Bridges come in with classic package 1 and jumps with package 2, in the order of play 0, 5, 1, 6, 2, 3, 4.
Status checkPackage(const Level& level, int id) {
    // Fifty ids make a package: 260 is in package 5 and may have neither bridges nor jumps, while
    // 310 is in package 6 and may have bridges. Only what comes too early is refused; a package
    // need not show what it allows.
    const int package = id / 50;
    const bool beforeBridges = package == 0 || package == 5;
    const bool beforeJumps = beforeBridges || package == 1 || package == 6;
    if (beforeBridges && countOf(level, CellKind::Bridge) > 0) return fail("a bridge before its package");
    if (beforeJumps && countOf(level, CellKind::Jump) > 0) return fail("a jump before its package");
    return {};
}

Result<Rating> rate(const Level& level) {
    const int holes = countOf(level, CellKind::Hidden);
    // The two figures stand in the order of the names that fillFamily gives, "search" and "dots".
    // A grid of 25 cells with 7 holes has 18 dots.
    return Rating{{searchNodes(level, kSearchCap), level.cellCount() - holes}, identityOf(level)};
}

struct Batch {
    int count = 50;
    Recipe recipe;
    /// Small grids have few different levels.
    int surplus = 6;
};

// The columns have to keep the order in which Walk writes its fields. `classic` adds the pinned
// lessons and the rules on packages and lessons, so other tables get only the general checks.
Table tableOf(std::string file, std::vector<Package> packages, const std::vector<Batch>& batches, bool classic) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "cells", "solution", "bridges", "jumps"};
    table.packages = std::move(packages);
    for (const Batch& batch : batches) table.batches.push_back({batch.count, draftOf(batch.recipe), batch.surplus});
    if (classic) {
        table.pinned = {
            {Catalogue::kLessons[0], draftOf({4, 4, {0, 0}, {0, 0}, 0.2f})},
            {Catalogue::kLessons[1], draftOf({4, 4, {1, 1}, {0, 0}, 0.2f})},
            {Catalogue::kLessons[2], draftOf({4, 4, {0, 0}, {1, 1}, 0.2f})},
        };
    }
    table.rate = rateLevel(levelOf, rate);
    // Starts from the row, so the text itself has to parse. A classic lesson must pass both its
    // package's rule and its own, so its id has to lie in a package that allows what it teaches.
    table.prove = [classic](int id, const Row& row) -> Status {
        const auto level = levelOf(row);
        if (!level) return level.failure();
        if (classic) {
            if (const Status checked = checkPackage(*level, id); !checked) return checked;
        }
        return prove(*level, classic && isLesson(id) ? std::optional<int>(id) : std::nullopt);
    };
    return table;
}

}  // namespace

std::string identityOf(const Level& level) {
    Figure figure(Lattice::Square);
    const int right = level.columns - 1;
    const int top = level.rows - 1;
    // The corners bring in the size of the grid; without them, grids of different sizes with the
    // same marks could not be told apart.
    figure.add(0, {{0, 0}, {right, 0}, {0, top}, {right, top}});
    const auto at = [&](int cell) { return Point{level.column(cell), level.row(cell)}; };
    // The start is left out: a board is one level wherever its stroke begins.
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        if (level.isHidden(cell)) figure.add(2, {at(cell)});
        if (level.isBridge(cell)) figure.add(3, {at(cell)});
        // A pair is added once, from its lower cell, and as one mark, so that it matters which
        // cells belong together.
        if (level.isJump(cell) && level.partner(cell) > cell) figure.add(4, {at(cell), at(level.partner(cell))});
    }
    return figure.identity();
}

Status prove(const Level& level, std::optional<int> lesson) {
    if (std::ranges::any_of(level.cells, [](CellKind kind) { return kind == CellKind::Jump; })) {
        // Comes before the play-through, so that a missing partner is reported by its cell and not
        // as a grid left unfilled.
        for (int cell = 0; cell < level.cellCount(); ++cell) {
            if (level.isJump(cell) && level.partner(cell) < 0) return fail("the jump on cell {} has no partner", cell);
        }
    }
    if (const Status checked = checkTouches(level); !checked) return checked;
    if (const Status checked = checkHint(level); !checked) return checked;
    if (const Status checked = checkResume(level); !checked) return checked;
    return lesson ? checkLesson(level, *lesson) : Status{};
}

}  // namespace filling

Family fillFamily() {
    // In the order of play: packages 0, 5, 1, 6, 2, 3, 4. Bridges come in with package 1 and jumps with package 2.
    using filling::Batch;
    // The figures are columns, rows, bridges, jumps and the share of holes. Moving a batch, or
    // giving an early one bridges or jumps, has to agree with checkPackage, or its drafts will
    // fail the proof.
    const std::vector<Batch> classic{
        {50, {5, 5, {0, 0}, {0, 0}, 0.3f}, 1}, {50, {5, 6, {0, 0}, {0, 0}, 0.3f}, 2},
        {50, {6, 6, {1, 1}, {0, 0}, 0.2f}},    {50, {6, 7, {1, 1}, {0, 0}, 0.2f}},
        {50, {7, 7, {1, 2}, {1, 1}, 0.2f}},    {50, {7, 8, {1, 2}, {1, 2}, 0.2f}},
        {50, {8, 8, {1, 3}, {1, 2}, 0.2f}},
    };
    // At 0.34 a grid of 36 cells may have 12 holes, against 7 at the 0.2 of the classic batch of
    // that size.
    const std::vector<Batch> mazes{
        {75, {6, 6, {0, 1}, {0, 1}, 0.34f}},
        {75, {7, 7, {1, 2}, {0, 1}, 0.34f}},
        {75, {7, 8, {1, 2}, {1, 2}, 0.34f}},
        {75, {8, 8, {1, 3}, {1, 2}, 0.34f}},
    };
    return {
        "FILL",
        {"search", "dots"},
        {
            filling::tableOf("FillData.csv", classicPackages(), classic, true),
            filling::tableOf("expand/FillEXData.csv", extensionPackages({0, 1}), mazes, false),
        },
    };
}

}  // namespace levels
