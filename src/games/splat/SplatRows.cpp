/*
 * Describes the paint maze to the puzzle table: one builder fills a row for either level file, and
 * a callback adds the classic rows and the extension row.
 */
#include "games/splat/SplatRows.h"

#include "frame/PuzzleTable.h"
#include "games/splat/SplatLayer.h"
#include "games/splat/rules/Catalogue.h"

namespace {

// `extension` both marks the level source and turns the tutorial off, so only rows built with
// false keep it.
frame::PuzzleRow rowFrom(const char* file, bool extension) {
    return {
        .game = "SPLAT",
        .create = createPuzzle<SplatLayer>,
        .family = PuzzleFamily::Splat,
        .levels = frame::LevelSource{MapDataName::SplatData, file, extension},
        .sheets = {"splat/splat.plist"},
        .tutorialOff = extension,
        .help = {.skeleton = "animation/splatHelp/splat.skel",
                 .firstLine = "help_splat_1",
                 .secondLine = "help_splat_2"},
        // The maze paints its own ground and stands where it was built.
        .traits = {.ownBackground = true, .keepsPosition = true},
    };
}

void addSplatRows(frame::PuzzleTable& table) {
    table.add(frame::classicRows(rowFrom(splat::kClassicTable, false)));
    table.add(frame::extensionRow(rowFrom(splat::kExtensionTable, true), 0, 0));
}

}  // namespace

// Passes `addSplatRows` uncalled, so rows are built only when the callback runs.
frame::FamilyRow splatFamilyRow() {
    return {.game = "SPLAT", .addRows = addSplatRows};
}
