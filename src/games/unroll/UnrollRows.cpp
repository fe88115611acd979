/*
 * Describes the track game's packages to the puzzle table: the family row hands over
 * addUnrollRows(), which fills one template, rowFrom(), once for the classic packages and once for
 * the extension.
 */
#include "games/unroll/UnrollRows.h"

#include <string>

#include "frame/PuzzleTable.h"
#include "games/unroll/UnrollLayer.h"
#include "games/unroll/rules/Catalogue.h"

namespace {

using unroll::Catalogue;

// `extension` marks the level source, turns the tutorial off and picks the second help line; the
// rest is shared by both.
frame::PuzzleRow rowFrom(std::string_view file, bool extension) {
    return {
        .game = "UNROLL",
        .create = createPuzzle<UnrollLayer>,
        .family = PuzzleFamily::Unroll,
        .levels = frame::LevelSource{MapDataName::UnrollData, std::string(file), extension},
        .sheets = {"unroll/unroll.plist"},
        .tutorialOff = extension,
        .help = {.skeleton = "animation/unrollHelp/unroll.skel",
                 .firstLine = "help_unroll_1",
                 .secondLine = extension ? "help_unroll_3" : "help_unroll_2"},
    };
}

void addUnrollRows(frame::PuzzleTable& table) {
    table.add(frame::classicRows(rowFrom(Catalogue::kClassicFile, false)));
    table.add(frame::extensionRow(rowFrom(Catalogue::kExtensionFile, true), 0, 0));
}

}  // namespace

frame::FamilyRow unrollFamilyRow() {
    return {.game = "UNROLL", .addRows = addUnrollRows};
}
