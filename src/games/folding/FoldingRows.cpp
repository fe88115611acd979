#include "games/folding/FoldingRows.h"

#include "frame/PuzzleTable.h"
#include "games/folding/FoldingBlocks.h"

namespace {

void addFoldingRows(frame::PuzzleTable& table) {
    table.add(frame::classicRows({
        .game = "FOLDING",
        .create = createPuzzle<FoldingBlocks>,
        .family = PuzzleFamily::Folding,
        .help = {.skeleton = "animation/foldingHelp/folding.skel", .firstLine = "help_fold_1"},
        // The ground under the board is the screen's own, in the theme's colour.
        .traits = {.rebuiltOnHint = true},
    }));
}

}  // namespace

frame::FamilyRow foldingFamilyRow() {
    return {.game = "FOLDING", .addRows = addFoldingRows};
}
