/*
 * Registers the sliding block game with the puzzle table, once with its classic levels and once as
 * an extension, through a function pointer handed out in the family row.
 */
#include "games/sliding/escape/EscapeRows.h"

#include "frame/PuzzleTable.h"
#include "games/sliding/escape/UnblockLayer.h"

namespace {

void addEscapeRows(frame::PuzzleTable& table) {
    frame::PuzzleRow row{
        .game = "UNBLOCK",
        .create = createPuzzle<UnblockLayer>,
        .family = PuzzleFamily::Unblock,
        .levels = frame::LevelSource{MapDataName::UnblockData, "data/UnblockData.csv", false},
        .sheets = {"unblock/unblock.plist"},
        .help = {.skeleton = "animation/Unblock.skel",
                 .position = {0, 60},
                 .firstLine = "help_unblock_1",
                 .secondLine = "help_unblock_2"},
    };
    table.add(frame::classicRows(row));
    // The extension starts as a copy, so it shares the layer, sheets and help above; only the
    // level source and the tutorial switch differ.
    frame::PuzzleRow gridlock = row;
    gridlock.levels = frame::LevelSource{MapDataName::UnblockData, "data/expand/UnblockEXData.csv", true};
    gridlock.tutorialOff = true;
    table.add(frame::extensionRow(gridlock, 0, 0));
}

}  // namespace

frame::FamilyRow escapeFamilyRow() {
    return {.game = "UNBLOCK", .addRows = addEscapeRows};
}
