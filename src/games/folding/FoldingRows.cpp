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
        // The board lies on a plate of its own that fills the screen under the bars, in the theme's colour.
        .traits = {.ownBackground = true, .rebuiltOnHint = true},
    }));
}

}  // namespace

frame::FamilyRow foldingFamilyRow() {
    return {.game = "FOLDING", .addRows = addFoldingRows};
}
