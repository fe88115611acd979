/*
 * Sets up the five tables of levels: recipes that draft random levels for a kind of board, with
 * one way to rate and prove them. tableOf gives a table what all kinds share, and the function for
 * that kind adds its batches, its pinned levels and, where the board needs one, a fourth column.
 * Rating and proving read rows through levelOf, so the order of the columns has to match what it
 * expects.
 */
#include "levels/connect/ConnectFamily.h"

#include <algorithm>

#include "games/connect/rules/Catalogue.h"
#include "levels/connect/Deduction.h"
#include "levels/connect/Drafts.h"
#include "levels/connect/Proof.h"
#include "levels/connect/Shape.h"

namespace levels {
namespace {

using flow::BoardKind;
using flow::Level;
using enum flow::BoardKind;

// The three figures stand in the order of the names that connectFamily gives. A level with more
// than one solution, or one that takes too many guesses, gets the failure from countBranches
// instead of a rating.
Result<Rating> rate(const Level& level) {
    const auto branches = countBranches(level);
    if (!branches) return branches.failure();
    return Rating{{level.board.columns(), *branches, countBends(level)}, identityOf(level)};
}

/// A board's table, with the file and the packages that the game's catalogue gives it.
Table tableOf(BoardKind kind) {
    const flow::BoardFacts& facts = flow::factsOf(kind);
    Table table;
    table.file = facts.table;
    table.columns = {"size", "dots", "answer"};
    table.packages = facts.extensionPackages.empty()
                         ? classicPackages()
                         : extensionPackages({facts.extensionPackages.begin(), facts.extensionPackages.end()});
    // The functions keep a copy of kind, as they are called after this one has returned.
    table.rate = rateLevel([kind](const Row& row) { return levelOf(kind, row); }, rate);
    table.prove = [kind](int id, const Row& row) {
        const auto level = levelOf(kind, row);
        return level ? prove(id, *level) : level.failure();
    };
    return table;
}

/// A first lesson is over quickly.
bool isShort(const Level& level) {
    // Counted in cells, both dots included. Four paths of 8 hold 32, enough to fill the 25 cells
    // of a 5 by 5 board.
    constexpr std::size_t kLongestPath = 8;
    return std::ranges::all_of(level.answer, [](const flow::Path& path) { return path.size() <= kLongestPath; });
}

/// Wants levels that cross so many row and column warps, each path at most one and not at either end, so that both
/// halves of its lesson show a stretch of path.
auto teachingWarps(int rows, int columns) {
    return [rows, columns](const Level& level) {
        int rowsCrossed = 0;
        int columnsCrossed = 0;
        for (const flow::Path& path : level.answer) {
            const std::vector<std::size_t> crossings = warpCrossings(level.board, path);
            if (crossings.empty()) continue;
            const std::size_t at = crossings.front();
            // A crossing is the index of the cell just after the warp: 1 means that the path
            // starts with it, size - 1 that it ends with it. On a path of 5 cells only 2 and 3
            // pass.
            if (crossings.size() > 1 || at == 1 || at == path.size() - 1) return false;
            const bool alongRow = level.board.cell(path[at - 1]).row == level.board.cell(path[at]).row;
            ++(alongRow ? rowsCrossed : columnsCrossed);
        }
        return rowsCrossed == rows && columnsCrossed == columns;
    };
}

Table squareTable() {
    Table table = tableOf(Square);
    for (int size = 5; size <= 11; ++size) {
        // Size 5 gets 4 to 7 pairs, size 9 gets 8 to 11, and size 10 moves up to 11 to 13.
        const Range pairs = size < 10 ? Range{size - 1, size + 2} : Range{size + 1, size + 3};
        table.batches.push_back({50, draftOf({Square, size, pairs})});
    }
    table.pinned = {
        {0, draftOf({Square, 5, {4, 4}}, isShort)},
        {4, draftOf({Square, 5, {4, 4}}, canBeLeftUnfilled)},
        {10, draftOf({Square, 5, {4, 5}}, canBeLeftUnfilled)},
    };
    return table;
}

Table bridgeTable() {
    Table table = tableOf(Bridge);
    // This is the column that levelOf reads as extras, so it must stay the fourth.
    table.columns.emplace_back("bridges");
    table.batches = {
        {50, draftOf({Bridge, 5, {5, 7}, {1, 2}})},  {50, draftOf({Bridge, 6, {6, 8}, {1, 2}})},
        {100, draftOf({Bridge, 7, {7, 9}, {2, 2}})}, {50, draftOf({Bridge, 8, {8, 10}, {2, 4}})},
        {50, draftOf({Bridge, 9, {9, 11}, {3, 4}})},
    };
    table.pinned = {{0, draftOf({Bridge, 5, {5, 5}, {1, 1}}, isShort)}};
    return table;
}

Table hexagonTable() {
    Table table = tableOf(Hexagon);
    table.batches = {
        {50, draftOf({Hexagon, 5, {5, 6}})},    {100, draftOf({Hexagon, 6, {5, 7}})},
        {100, draftOf({Hexagon, 7, {7, 8}})},   {100, draftOf({Hexagon, 8, {9, 10}})},
        {100, draftOf({Hexagon, 9, {10, 14}})},
    };
    table.pinned = {{0, draftOf({Hexagon, 5, {5, 5}}, isShort)}};
    return table;
}

Table cubeTable() {
    Table table = tableOf(Cube);
    table.batches = {
        {100, draftOf({Cube, 3, {4, 6}})},
        {100, draftOf({Cube, 4, {6, 7}})},
        {50, draftOf({Cube, 5, {8, 10}})},
        {50, draftOf({Cube, 6, {10, 13}})},
    };
    table.pinned = {{0, draftOf({Cube, 3, {4, 4}}, isShort)}};
    return table;
}

Table warpsTable() {
    Table table = tableOf(Warps);
    table.columns.emplace_back("warps");
    // The last number asks for warps left alone: from size 8 on, exactly one.
    table.batches = {
        {50, draftOf({Warps, 5, {4, 6}, {1, 2}})},     {50, draftOf({Warps, 6, {5, 7}, {2, 3}})},
        {100, draftOf({Warps, 7, {7, 8}, {3, 3}})},    {50, draftOf({Warps, 8, {8, 10}, {3, 5}, 1})},
        {50, draftOf({Warps, 9, {9, 11}, {4, 5}, 1})},
    };
    // The range of warps matches the crossings asked for, since by default no warp may stay
    // unused: one along a row, one along a column, then one of each.
    table.pinned = {
        {0, draftOf({Warps, 5, {4, 4}, {1, 1}}, teachingWarps(1, 0))},
        {3, draftOf({Warps, 5, {4, 4}, {1, 1}}, teachingWarps(0, 1))},
        {4, draftOf({Warps, 5, {4, 5}, {2, 2}}, teachingWarps(1, 1))},
    };
    return table;
}

}  // namespace

Family connectFamily() {
    return {"FLOW",
            {"size", "branches", "bends"},
            {squareTable(), bridgeTable(), hexagonTable(), cubeTable(), warpsTable()}};
}

}  // namespace levels
