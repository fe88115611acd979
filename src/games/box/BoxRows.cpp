/*
 * Builds the table rows that register the box game. rowFrom makes the template, with BoxLayer as
 * the puzzle to create; addBoxRows spreads it over the classic and extension packages, and
 * boxFamilyRow hands addBoxRows over as the function that fills a table.
 */
#include "games/box/BoxRows.h"

#include "frame/PuzzleTable.h"
#include "games/box/BoxLayer.h"
#include "games/box/rules/Catalogue.h"

namespace {

using frame::PuzzleRow;

PuzzleRow rowFrom(std::string_view file, bool extension) {
    return {
        .game = "VEDIRIZ",
        .create = createPuzzle<BoxLayer>,
        .family = PuzzleFamily::Box,
        .levels = frame::LevelSource{MapDataName::BoxData, fmt::format("data/{}", file), extension},
        .sheets = {"box/box.plist"},
        .tutorialOff = extension,
        // High in the picture, so that the swiping hand stays clear of the words under it.
        .help = {.skeleton = "animation/vedirizHelp/vediriz.skel", .position = {0, 140}, .firstLine = "VEDIRIZ_help"},
    };
}

void addBoxRows(frame::PuzzleTable& table) {
    std::vector<PuzzleRow> classic = frame::classicRows(rowFrom(box::kClassicFile, false));
    // The numbers match the levels that box::teaches accepts, 0 to kLessons - 1, so a change to
    // kLessons needs one here. This must come before the add, which moves the rows away.
    for (PuzzleRow& row : classic) {
        // Each lesson shows a skip button.
        if (row.package == 0) row.skipLevels = {0, 1, 2};
    }
    table.add(std::move(classic));
    const PuzzleRow stacks = rowFrom(box::kExtensionFile, true);
    constexpr int kPackages[] = {0, 1};
    table.add(frame::extensionRows(stacks, kPackages));
}

}  // namespace

frame::FamilyRow boxFamilyRow() {
    return {.game = "VEDIRIZ", .addRows = addBoxRows};
}
