/*
 * Registers Pipes with the frame. The family row carries a callback that fills the puzzle table
 * with the classic rows from one level file and the extension rows from another, and one helper
 * builds both kinds.
 */
#include "games/pipes/PipesRows.h"

#include "frame/PuzzleTable.h"
#include "games/pipes/PipesLayer.h"

namespace {

using frame::PuzzleRow;

// `extension` does double duty: it is handed to the level source and also switches the tutorial
// off, so only the classic rows keep it.
PuzzleRow rowFrom(const char* file, bool extension) {
    return {
        .game = "PLUMBER",
        .create = createPuzzle<PipesLayer>,
        .family = PuzzleFamily::Pipes,
        .levels = frame::LevelSource{MapDataName::PipesData, file, extension},
        .sheets = {"pipes/pipes.plist"},
        .tutorialOff = extension,
        .help = {.skeleton = "animation/pipesHelp/pipes.skel",
                 .position = {0, 120},
                 .firstLine = "help_pipes_1",
                 .secondLine = "help_pipes_2"},
    };
}

void addPipesRows(frame::PuzzleTable& table) {
    table.add(frame::classicRows(rowFrom("data/pipes/Normal/PipesData.csv", false)));
    const PuzzleRow networks = rowFrom("data/expand/PipesEXData.csv", true);
    constexpr int kPackages[] = {0, 1, 2, 3};
    table.add(frame::extensionRows(networks, kPackages));
}

}  // namespace

frame::FamilyRow pipesFamilyRow() {
    return {.game = "PLUMBER", .addRows = addPipesRows};
}
