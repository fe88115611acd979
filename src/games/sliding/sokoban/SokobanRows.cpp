#include "games/sliding/sokoban/SokobanRows.h"

#include "frame/PuzzleTable.h"
#include "games/sliding/sokoban/SokobanLayer.h"

namespace {

void addSokobanRows(frame::PuzzleTable& table) {
    frame::PuzzleRow row{
        .game = "SOKOBAN",
        .create = createPuzzle<SokobanLayer>,
        .family = PuzzleFamily::Sokoban,
        .sheets = {"sokoban/sokoban.plist"},
        .help = {.skeleton = "animation/Sokoban_help.skel",
                 .firstLine = "help_sokoban_1",
                 .secondLine = "help_sokoban_2"},
    };
    // A warning that the board is stuck starts the level again, and its hint plays from the start.
    row.traits.replayedAfterWarning = true;
    std::vector<frame::PuzzleRow> rows = frame::classicRows(row);
    // The first two levels are lessons, and both may be skipped.
    if (!rows.empty()) rows.front().skipLevels = {0, 1};
    table.add(std::move(rows));
}

}  // namespace

frame::FamilyRow sokobanFamilyRow() {
    return {.game = "SOKOBAN", .addRows = addSokobanRows};
}
