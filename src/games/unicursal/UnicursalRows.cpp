/*
 * Describes the one-stroke game to the frame: its name, the layer to create, its sprite sheet and
 * its help animation with two lines of text.
 */
#include "games/unicursal/UnicursalRows.h"

#include "frame/PuzzleTable.h"
#include "games/unicursal/UnicursalLayer.h"

namespace {

void addUnicursalRows(frame::PuzzleTable& table) {
    table.add(frame::classicRows({
        .game = "UNICURSAL",
        .create = createPuzzle<UnicursalLayer>,
        .family = PuzzleFamily::Unicursal,
        .sheets = {"unicursal/unicursal.plist"},
        .help = {.skeleton = "animation/unicursalHelp/unicursal.skel",
                 .position = {0, 60},
                 .firstLine = "help_unicursal_1",
                 .secondLine = "help_unicursal_2"},
    }));
}

}  // namespace

// Hands over the function without calling it, so the rows enter a table only when addRows is run.
frame::FamilyRow unicursalFamilyRow() {
    return {.game = "UNICURSAL", .addRows = addUnicursalRows};
}
