#include "games/fill/FillRows.h"

#include "frame/PuzzleTable.h"
#include "games/fill/FillLayer.h"
#include "games/fill/rules/Catalogue.h"

namespace {

using fill::Catalogue;
using frame::PuzzleRow;

PuzzleRow rowFrom(std::string_view file, bool extension) {
    return {
        .game = "FILL",
        .create = createPuzzle<FillLayer>,
        .family = PuzzleFamily::Fill,
        .levels = frame::LevelSource{MapDataName::FillData, std::string(file), extension},
        .sheets = {"fill/fill.plist", "fill/fill_wood.plist"},
        .tutorialOff = extension,
        // In the middle of the picture area, so that the hand on the lowest row stays clear of the words.
        .help = {.skeleton = "animation/fillHelp/fill.skel",
                 .animation = "animation",
                 .position = {0, 110},
                 .firstLine = "help_fill_1"},
    };
}

void addFillRows(frame::PuzzleTable& table) {
    std::vector<PuzzleRow> classic = frame::classicRows(rowFrom(Catalogue::kClassicTable, false));
    // The first level of each of the first three packages teaches: a plain stroke, a bridge and a jump.
    for (PuzzleRow& row : classic) {
        if (row.package > 0 && row.package <= Catalogue::kFirstJumpPackage) row.skipLevels = {0};
    }
    table.add(std::move(classic));
    const PuzzleRow mazes = rowFrom(Catalogue::kExtensionTable, true);
    table.add(frame::extensionRows(mazes, Catalogue::kExtensionPackages));
}

}  // namespace

frame::FamilyRow fillFamilyRow() {
    return {.game = "FILL", .addRows = addFillRows};
}
