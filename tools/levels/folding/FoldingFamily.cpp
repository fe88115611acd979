/*
 * Drafts, rates and proves boards on which pieces mirror themselves across a rectangle until they
 * cover their regions. A draft plants small seeds, folds them at random and turns the cells that
 * each came to own into region values, so an answer exists before the row does. The row is then
 * read back through levelOf and kept only if it has exactly one cover. Rating and proof work from
 * the stored row alone and find the answer again for themselves.
 */
#include "levels/folding/FoldingFamily.h"

#include <algorithm>

#include "base/NumberList.h"
#include "games/folding/rules/Catalogue.h"
#include "games/folding/rules/Puzzle.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace {

using namespace folding;

struct Recipe {
    Range columns;
    Range rows;
    Range pieces;
    /// The share of the rectangle that the pieces must come to cover.
    float cover = 0.8f;
    // The draft does not read this; foldingFamily hands it on to the table's batch.
    int surplus = 4;
};

// The fourth column, spare, must be there but is not read; both kinds of row written here put 0 in
// it.
Result<Level> levelOf(const Row& row) {
    if (row.size() != 4) return fail("{} columns", row.size());
    return Level::parse({row[0], row[1], row[2]});
}

/// A piece of one to three cells in a random place, or none where it does not fit.
std::optional<std::vector<int>> seedAt(Random& random, int columns, int rows, const std::vector<int>& owner) {
    static const std::vector<std::vector<std::pair<int, int>>> kSeeds{
        {{0, 0}},
        {{0, 0}, {0, 1}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {0, 1}, {0, 2}},
        {{0, 0}, {1, 0}, {2, 0}},
        {{0, 0}, {0, 1}, {1, 0}},
        {{0, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {1, 1}},
        {{0, 1}, {1, 0}, {1, 1}},
    };
    const auto& seed = random.pick(kSeeds);
    const int row = random.below(rows);
    const int column = random.below(columns);
    std::vector<int> cells;
    for (const auto& [up, across] : seed) {
        const int r = row + up;
        const int c = column + across;
        // The offsets are never negative, so only the upper edges need a test, and it must come
        // before owner is indexed. On 5 columns, column 4 with an offset of 1 gives c = 5, which
        // would otherwise pass for the first cell of the next row.
        if (r >= rows || c >= columns || owner[r * columns + c] >= 0) return std::nullopt;
        cells.push_back(r * columns + c);
    }
    return cells;
}

/// Seeds fold at random until none can; what each comes to cover is its region.
Draft draftOf(Recipe recipe) {
    return [recipe](Random& random) -> std::optional<Row> {
        const int columns = random.between(recipe.columns.least, recipe.columns.most);
        const int rows = random.between(recipe.rows.least, recipe.rows.most);
        const int count = random.between(recipe.pieces.least, recipe.pieces.most);
        std::vector<int> owner(static_cast<std::size_t>(columns * rows), -1);
        std::vector<std::vector<int>> seeds;
        // The 50 tries are shared by all the seeds, so a crowded small board gives up instead of
        // looping.
        for (int tries = 0; tries < 50 && static_cast<int>(seeds.size()) < count; ++tries) {
            const auto seed = seedAt(random, columns, rows, owner);
            if (!seed) continue;
            for (const int cell : *seed) owner[cell] = static_cast<int>(seeds.size());
            seeds.push_back(*seed);
        }
        if (static_cast<int>(seeds.size()) < count) return std::nullopt;

        std::vector<Shape> shapes;
        for (const auto& seed : seeds) shapes.push_back(shapeOf(seed, columns));
        std::vector<int> folds(seeds.size(), 0);
        // Each round fills free cells and none is ever freed, so the loop ends. A fold doubles a
        // piece: a seed of one cell holds two cells, then four.
        for (;;) {
            std::vector<std::pair<int, Fold>> open;
            for (int piece = 0; piece < count; ++piece) {
                for (const Fold fold : kFolds) {
                    const auto cells = shapes[piece].mirror(fold, columns, rows);
                    // A negative cell lies off the board. It is tested first so that owner is
                    // never indexed with it.
                    if (std::ranges::all_of(cells, [&](int cell) { return cell >= 0 && owner[cell] < 0; })) {
                        open.push_back({piece, fold});
                    }
                }
            }
            if (open.empty()) break;
            const auto [piece, fold] = random.pick(open);
            // The mirrored cells are claimed before the shape is replaced, since the same call on
            // the folded shape would give other cells.
            for (const int cell : shapes[piece].mirror(fold, columns, rows)) owner[cell] = piece;
            shapes[piece] = shapes[piece].folded(fold);
            ++folds[piece];
        }
        // A piece that never folded would have its own seed as its region and leave the player
        // nothing to do with it.
        if (std::ranges::any_of(folds, [](int each) { return each == 0; })) return std::nullopt;
        const auto covered = std::ranges::count_if(owner, [](int each) { return each >= 0; });
        // With a cover of 0.65 on a 4 by 4 board the bound is 10.4 cells, so 10 covered cells are
        // refused and 11 pass.
        if (static_cast<float>(covered) < recipe.cover * static_cast<float>(columns * rows)) return std::nullopt;

        std::vector<int> values;
        // Owners count from 0 with -1 for none, region values from 1 with 0 for none, so a cell
        // that no piece reached becomes 0 and piece 2 becomes 3.
        for (const int each : owner) values.push_back(each + 1);
        std::vector<Numbers> pieces(seeds.begin(), seeds.end());
        Row row{fmt::format("{}^{}", columns, rows), joinNumbers(values), joinNumberGroups(pieces), "0"};
        const auto level = levelOf(row);
        if (!level || countCovers(*level) != 1) return std::nullopt;
        return row;
    };
}

// Each piece adds its region under 0 and its starting cells under 1, so boards with the same
// regions but other starts stay apart. Cells become points of column and row: cell 7 on 5 columns
// is {2, 1}.
std::string identityOf(const Level& level) {
    // The lesson is one square of four, drafted under a few region values that only the row tells apart; no
    // drafted board is that small.
    if (level.cells() == 4) return fmt::format("lesson {}", level.values.front());
    Figure figure(Lattice::Square);
    for (int piece = 0; piece < static_cast<int>(level.pieces.size()); ++piece) {
        std::vector<Point> region;
        const Cells cells = level.region(level.regionOf(piece));
        for (int cell = 0; cell < level.cells(); ++cell) {
            if (cells.test(cell)) region.push_back({cell % level.columns, cell / level.columns});
        }
        figure.add(0, std::move(region));
        std::vector<Point> start;
        for (const int cell : level.pieces[piece]) start.push_back({cell % level.columns, cell / level.columns});
        figure.add(1, std::move(start));
    }
    return figure.identity();
}

/// Folds first, then the shapes that the pieces can fold into outside their regions.
Result<Rating> rate(const Level& level) {
    // A piece that cannot fill its region leaves no answer to count, so the rating fails instead
    // of giving a number.
    const auto answer = answerFolds(level);
    if (!answer) return fail("a piece cannot fold into its region");
    int deadEnds = 0;
    for (int piece = 0; piece < static_cast<int>(level.pieces.size()); ++piece) {
        const Cells region = level.region(level.regionOf(piece));
        for (const Reach& reach : reachable(level, piece)) {
            // A reachable shape counts once however many of its cells lie outside the region.
            if ((reach.cells & ~region).any()) ++deadEnds;
        }
    }
    return Rating{{static_cast<int>(answer->size()), deadEnds}, identityOf(level)};
}

// Checks the cover first, then plays the found answer on a real puzzle, so that the solver and the
// rules of play must agree.
Status prove(int id, const Level& level) {
    if (const int covers = countCovers(level); covers != 1) return fail("it has {} covers", covers);
    Puzzle puzzle(level);
    const auto answer = answerFolds(level);
    if (!answer) return fail("a piece cannot fold into its region");
    for (const auto& [piece, fold] : *answer) {
        // Asked before every fold, so an answer with a fold to spare fails here and not only one
        // that falls short.
        if (puzzle.solved()) return fail("it is solved before its last fold");
        if (!puzzle.fold(piece, fold)) return fail("a fold of the answer is refused");
    }
    if (!puzzle.solved()) return fail("the answer's folds leave cells open");
    if (id == kLessonLevel) {
        // A second puzzle is needed because the first already stands folded. The lesson's folds
        // all go to piece 0, hence the demand for a single piece.
        Puzzle lesson(level);
        if (level.pieces.size() != 1) return fail("the lesson has {} pieces", level.pieces.size());
        for (const Fold fold : kLessonFolds) {
            if (!lesson.fold(0, fold)) return fail("the lesson's folds are refused");
        }
        if (!lesson.solved()) return fail("the lesson's folds leave cells open");
    }
    return {};
}

}  // namespace

Family foldingFamily() {
    // In the order of play: classic packages 0, 5, 1, 6, 2, 3, 4.
    const std::vector<Recipe> recipes{
        {{3, 4}, {3, 4}, {1, 2}, 0.65f, 6}, {{4, 5}, {4, 5}, {2, 3}, 0.75f, 4}, {{5, 5}, {5, 6}, {3, 4}, 0.8f, 4},
        {{5, 6}, {6, 6}, {3, 5}, 0.8f, 4},  {{6, 7}, {6, 7}, {4, 6}, 0.8f, 4},  {{7, 8}, {7, 8}, {5, 8}, 0.8f, 4},
        {{8, 8}, {8, 8}, {6, 9}, 0.8f, 4},
    };
    Table table;
    table.file = std::string(kFile);
    table.columns = {"size", "cells", "solution", "spare"};
    table.packages = classicPackages();
    // Seven batches of 50, in the order of the recipes, ask for 350 boards.
    for (const Recipe& recipe : recipes) table.batches.push_back({50, draftOf(recipe), recipe.surplus});
    // The lesson: a square of four, one piece on its top left cell, won by a fold right and then one down.
    table.pinned = {{kLessonLevel, [](Random& random) -> std::optional<Row> {
                         // The four cells share one region value, and the draw only varies that
                         // value. Rows count upwards from the bottom, so the piece on cell 2 of
                         // the 2 by 2 board stands in row 1, column 0, the top left.
                         const int value = random.between(1, kMostRegions);
                         return Row{"2^2", joinNumbers(std::vector<int>(4, value)), "2", "0"};
                     }}};
    table.rate = rateLevel(levelOf, rate);
    table.prove = [](int id, const Row& row) -> Status {
        const auto level = levelOf(row);
        return level ? prove(id, *level) : level.failure();
    };
    return {"FOLDING", {"folds", "dead ends"}, {std::move(table)}};
}

}  // namespace levels
