#include "games/pipes/PipesRows.h"

#include "frame/PuzzleTable.h"
#include "games/pipes/PipesLayer.h"

namespace {

using frame::extensionRow;
using frame::PuzzleRow;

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
    table.add({
        extensionRow(networks, 0, 0),
        extensionRow(networks, 1, 150),
        extensionRow(networks, 2, 300),
        extensionRow(networks, 3, 450),
    });
}

}  // namespace

frame::FamilyRow pipesFamilyRow() {
    return {.game = "PLUMBER", .addRows = addPipesRows};
}
