/*
 * Assembles the Blocks tables for the level tool from the game's catalogue and the recipes written
 * here. blocksFamily hands both to tableOf, which sets up columns, package batches and two
 * callbacks, one to rate a row and one to prove it. Both callbacks first parse the row with
 * levelOf; rating then goes through searchCovers and identityOf, proving through prove and, for a
 * lesson, checkLesson.
 */
#include "levels/blocks/BlocksFamily.h"

#include "games/blocks/rules/Catalogue.h"
#include "levels/blocks/Drafts.h"
#include "levels/blocks/Proof.h"
#include "levels/blocks/Search.h"

namespace levels {
namespace {

using namespace fitting;
using enum blocks::BoardKind;

/// The positions that the search visits for each cover that it finds: many with few solutions and few forced pieces.
Result<Rating> rate(const blocks::Level& level) {
    const auto effort = searchCovers(level);
    if (!effort) return effort.failure();
    const int cells = static_cast<int>(level.outline.size());
    // The numbers stand in the order of the names given in blocksFamily. A search of 120 nodes
    // that finds 4 covers rates 30.
    return Rating{{effort->nodes / effort->solutions, level.pieceCount(), cells, effort->solutions}, identityOf(level)};
}

/// A table of the game's catalogue, with one recipe for each package and one for its lesson, level 0, if it teaches.
Table tableOf(const blocks::TableFacts& facts, const std::vector<Recipe>& recipes,
              std::optional<Recipe> lesson = std::nullopt) {
    const blocks::BoardKind kind = facts.kind;
    Table table;
    table.file = facts.file;
    table.columns = {"size", "cells", "tray"};
    if (kind == TwoLayer) table.columns = {"size", "cells", "secondLayer", "tray"};
    table.packages = facts.extensionPackages.empty()
                         ? classicPackages()
                         : extensionPackages({facts.extensionPackages.begin(), facts.extensionPackages.end()});

    for (std::size_t i = 0; i < recipes.size(); ++i) {
        // Recipe i fills package i, so there may be no more recipes than packages.
        table.batches.push_back({table.packages[i].count, draftOf(recipes[i]), recipes[i].surplus});
    }
    if (lesson) table.pinned = {{0, lessonOf(*lesson)}};

    // The callbacks run after this call has ended, so they capture the kind by value.
    table.rate = rateLevel([kind](const Row& row) { return levelOf(kind, row); }, rate);
    table.prove = [kind, teaches = lesson.has_value()](int id, const Row& row) -> Status {
        const auto level = levelOf(kind, row);
        if (!level) return level.failure();
        if (const Status proven = prove(*level); !proven) return proven;
        return teaches && id == 0 ? checkLesson(*level) : Status{};
    };
    return table;
}

}  // namespace

Family blocksFamily() {
    const std::vector<Recipe> classic{
        {Square, {4, 4}, {3, 5}, 0},   {Square, {5, 5}, {5, 6}, 0},  {Square, {6, 6}, {6, 7}, 1},
        {Square, {6, 6}, {7, 8}, 1},   {Square, {7, 7}, {8, 10}, 1}, {Square, {8, 8}, {10, 12}, 1},
        {Square, {9, 9}, {12, 14}, 2},
    };
    // In the order of the catalogue.
    const std::span<const blocks::TableFacts> facts = blocks::allTables();
    // The kind in a recipe must match the kind in the facts beside it: drafts are cut by the
    // recipe's kind, but rows are parsed for rating and proof by the table's.
    return {
        "BLOCKS",
        {"nodes", "pieces", "cells", "solutions"},
        {
            tableOf(facts[0], classic, Recipe{Square, {4, 4}, {3, 3}}),
            tableOf(facts[1], {{Hexagon, {10, 50}, {3, 9}, 1}}, Recipe{Hexagon, {13, 14}, {3, 3}}),
            tableOf(facts[2], {{Square, {6, 8}, {7, 11}, 2}, {Square, {8, 9}, {11, 14}, 3}}),
            tableOf(facts[3], {{Square, {9, 11}, {13, 16}, 3}}),
            tableOf(facts[4], {{TwoLayer, {3, 5}, {4, 10}, 0}, {TwoLayer, {5, 7}, {10, 16}, 2}},
                    Recipe{TwoLayer, {3, 3}, {4, 4}}),
            tableOf(facts[5], {{Triangle, {12, 44}, {3, 7}, 0, 12}, {Triangle, {50, 66}, {8, 9}, 1, 12}},
                    Recipe{Triangle, {24, 24}, {3, 3}}),
        },
    };
}

}  // namespace levels
