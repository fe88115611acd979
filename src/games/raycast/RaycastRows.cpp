/*
 * Builds the laser game's family row, whose callback fills the puzzle table with the classic
 * package rows first and then one extension row, both from the same template.
 */
#include "games/raycast/RaycastRows.h"

#include "frame/PuzzleTable.h"
#include "games/raycast/RaycastLayer.h"

namespace {

using frame::PuzzleRow;

// The extension flag goes into the level source and also switches the tutorial off, so only rows
// built with false can teach.
PuzzleRow rowFrom(const char* file, bool extension) {
    return {
        .game = "RARUZU",
        .create = createPuzzle<RaycastLayer>,
        .family = PuzzleFamily::Raycast,
        .levels = frame::LevelSource{MapDataName::RaycastData, file, extension},
        .sheets = {"raycast/raycast.plist"},
        .tutorialOff = extension,
        .help = {.skeleton = "animation/raycastHelp/raycast.skel",
                 .position = {0, 120},
                 .firstLine = "help_raycast_1",
                 .secondLine = "help_raycast_2"},
    };
}

void addRaycastRows(frame::PuzzleTable& table) {
    std::vector<PuzzleRow> classic = frame::classicRows(rowFrom("data/RaycastData.csv", false));
    // Both of the first two levels teach.
    for (PuzzleRow& row : classic) {
        // Rows of other packages keep their skip list as classicRows made it.
        if (row.package == 0) row.skipLevels = {0, 1};
    }
    table.add(std::move(classic));
    table.add({frame::extensionRow(rowFrom("data/expand/RaycastEXData.csv", true), 0, 0)});
}

}  // namespace

frame::FamilyRow raycastFamilyRow() {
    return {.game = "RARUZU", .addRows = addRaycastRows};
}
