/*
 * Sets up the tables of region painting and number chains as one family. Each batch holds a draft,
 * a closure that turns random numbers and a recipe into a row; each table adds one function that
 * rates a row and one that proves it. Both ratings parse the row, take the difficulty from a
 * search of it and build the identity from its answer. The closures run later and on several
 * threads, so they own copies of what they use.
 */
#include "levels/regions/RegionsFamily.h"

#include "games/regions/rules/Chains.h"
#include "games/regions/rules/Painting.h"
#include "levels/regions/ChainSearch.h"
#include "levels/regions/PaintDrafts.h"
#include "levels/regions/PaintSearch.h"
#include "levels/regions/Proof.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace {

using regions::ChainCovers;
using ::regions::ChainLevel;
using regions::ChainRecipe;
using regions::countChains;
using regions::countCovers;
using regions::Covers;
using regions::draftChains;
using regions::draftPainting;
using ::regions::PaintLevel;
using regions::PaintRecipe;
using regions::proveChains;
using regions::provePainting;
using enum ::regions::Family;

constexpr long kRateNodeLimit = 20'000'000;

// All the groups get one role, so the order in which an answer lists its regions does not change
// the identity.
Figure figureOf(const ::regions::Grid& grid, const std::vector<std::vector<int>>& groups, int role) {
    Figure figure(Lattice::Square);
    for (const std::vector<int>& group : groups) {
        std::vector<Point> points;
        for (const int cell : group) points.push_back({grid.columnOf(cell), grid.rowOf(cell)});
        figure.add(role, points);
    }
    return figure;
}

/// The positions that the search visits to prove the one cover; copies share their answer regions.
Result<Rating> ratePainting(const Row& row) {
    const auto level = PaintLevel::parse({row[0], row[1], row[2], row[3]});
    if (!level) return level.failure();
    const Covers covers = countCovers(level->grid, level->clues, 2, kRateNodeLimit);
    std::size_t largest = 0;
    for (const std::vector<int>& region : level->answer) largest = std::max(largest, region.size());
    // The clues stay out of the identity: levels with the same regions are copies even if their
    // clue cells differ. The node count comes first, so the other two figures only break ties.
    return Rating{{static_cast<int>(covers.nodes), static_cast<int>(level->clues.size()), static_cast<int>(largest)},
                  figureOf(level->grid, level->answer, 0).identity()};
}

Result<Rating> rateChains(const Row& row) {
    const auto level = ChainLevel::parse({row[0], row[1], row[2], row[3]});
    if (!level) return level.failure();
    const ChainCovers covers = countChains(*level, 2, kRateNodeLimit);
    // A number and its arms are one group; the number's own cell another, so that where it stands counts.
    std::vector<std::vector<int>> wholes(level->numberCount());
    std::vector<std::vector<int>> numbers;
    for (int k = 0; k < level->numberCount(); ++k) {
        wholes[k].push_back(level->cells[k]);
        numbers.push_back({level->cells[k]});
    }
    for (const std::vector<int>& group : level->answer) {
        // A group's first cell is its number's own, which the whole already holds, so only the
        // rest is added. For a number at cell 5, the groups {5, 6, 7} and {5, 9} make the whole
        // {5, 6, 7, 9}.
        auto& whole = wholes[level->numberOfCell[group.front()]];
        whole.insert(whole.end(), group.begin() + 1, group.end());
    }
    Figure figure(Lattice::Square);
    for (const auto& whole : wholes) {
        std::vector<Point> points;
        for (const int cell : whole) points.push_back({level->grid.columnOf(cell), level->grid.rowOf(cell)});
        figure.add(0, points);
    }
    // Role 1 keeps these cells from swapping with the wholes. Three cells in a line give the same
    // whole whether the number stands at the middle or at an end; this group tells the two apart.
    for (const int cell : level->cells) figure.add(1, {{level->grid.columnOf(cell), level->grid.rowOf(cell)}});
    int largest = 0;
    for (const int value : level->values) largest = std::max(largest, value);
    return Rating{{static_cast<int>(covers.nodes), level->numberCount(), largest}, figure.identity()};
}

// Every draft is the same row, so a batch finds one distinct candidate at most. Count and surplus
// must both be 1, as the default surplus of 10 would make the batch fail.
Draft fixed(Row row) {
    return [row = std::move(row)](Random&) -> std::optional<Row> { return row; };
}

Draft painting(PaintRecipe recipe) {
    return [recipe = std::move(recipe)](Random& random) { return draftPainting(recipe, random); };
}

Draft chains(ChainRecipe recipe) {
    return [recipe](Random& random) { return draftChains(recipe, random); };
}

Table paintTable(std::string file, std::vector<Package> packages, std::vector<Batch> batches, bool lessons) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "clueCells", "clues", "solution"};
    table.packages = std::move(packages);
    table.batches = std::move(batches);
    table.rate = ratePainting;
    table.prove = [lessons](int id, const Row& row) { return provePainting(id, row, lessons); };
    return table;
}

// The batches fill the ids in the order of play and must add up to the 350 of the packages. The
// first four (1 + 3 + 1 + 45) take ids 0 to 49, with the fixed rows at 0 and 4; the 5 by 5 batch
// then takes 250 to 299, because package 5 is played second.
Table classicTable() {
    const std::vector<::regions::Family> corners{Line, Corner};
    const std::vector<::regions::Family> bars{Line, Corner, Cross, U, T};
    const std::vector<::regions::Family> every{Line, Corner, Cross, U, T, Z, H};
    // Two batches share this recipe but not their drafts: the seed includes the first id of the
    // batch, here 1 and 5.
    const PaintRecipe first{{4, 4}, {4, 4}, {3, 5}, {}, true, false, 6};
    return paintTable("ShikakuData.csv", classicPackages(),
                      {
                          {1, fixed({"2^1", "0", "2", "0^1"}), 1},
                          {3, painting(first), 3},
                          {1, fixed({"4^4", "2^13^10", "6^6^4", "2^6^7^3^11^15|13^14^12^8^4^0|10^9^5^1"}), 1},
                          {45, painting(first), 3},
                          {50, painting({{5, 5}, {5, 5}, {4, 7}, {}, true, true, 7}), 3},
                          {50, painting({{6, 6}, {6, 6}, {5, 9}, corners, true, true, 7}), 3},
                          {50, painting({{6, 6}, {7, 7}, {6, 10}, bars, true, true, 7}), 3},
                          {50, painting({{7, 7}, {7, 7}, {7, 11}, every, true, true, 7, 2}), 3},
                          {50, painting({{8, 8}, {8, 8}, {9, 14}, every, true, true, 7, 3}), 2},
                          {50, painting({{9, 9}, {8, 8}, {10, 15}, every, true, true, 7, 3}), 2},
                      },
                      true);
}

// Levels 0 and 1 are batches of their own because the proof also plays their lessons. With a
// surplus of 1 each takes the first draft that rates. The first five batches fill ids 0 to 149,
// the last two 150 to 299.
Table chainTable() {
    Table table;
    table.file = "ShikakuData_Logic.csv";
    table.columns = {"size", "values", "cells", "arms"};
    table.packages = extensionPackages({0, 5});
    table.batches = {
        {1, chains({{4, 4}, 3, false, 4}), 1}, {1, chains({{5, 5}, 3, true, 9}), 1}, {48, chains({{5, 5}, 4}), 3},
        {50, chains({{6, 6}, 4}), 3},          {50, chains({{7, 7}, 5}), 3},         {75, chains({{7, 7}, 6}), 3},
        {75, chains({{8, 9}, 7}), 2},
    };
    table.rate = rateChains;
    table.prove = proveChains;
    return table;
}

}  // namespace

// The order of the tables matters: each is made and checked against the ones before it, so moving
// one changes which levels count as copies. The three measure names match the order of the figures
// in both ratings.
Family regionsFamily() {
    const std::vector<::regions::Family> every{Line, Corner, Cross, U, T, Z, H};
    return {
        "SHIKAKU",
        {"nodes", "clues", "largest"},
        {
            classicTable(),
            paintTable("expand/ShikakuHardData.csv", extensionPackages({1}),
                       {{75, painting({{9, 9}, {10, 10}, {13, 15}, every, false, true, 7, 6}), 1},
                        {75, painting({{10, 10}, {10, 10}, {13, 15}, every, false, true, 7, 6}), 1}},
                       false),
            paintTable("ShikakuHData.csv", extensionPackages({2}),
                       {{75, painting({{6, 7}, {10, 10}, {9, 13}, every, true, true, 7, 3}), 2},
                        {75, painting({{7, 8}, {10, 10}, {11, 15}, every, true, true, 7, 3}), 2}},
                       false),
            paintTable("expand/ShikakuEXData.csv", extensionPackages({4, 3}),
                       {{150, painting({{7, 8}, {7, 8}, {8, 14}, every, false, false, 7, 3}), 2},
                        {150, painting({{8, 9}, {8, 10}, {11, 15}, every, false, false, 7, 3}), 2}},
                       false),
            chainTable(),
        },
    };
}

}  // namespace levels
