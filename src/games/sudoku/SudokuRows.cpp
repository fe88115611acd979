/*
 * Builds the rows that describe sudoku to the frame's puzzle table. sudokuFamilyRow hands out
 * addSudokuRows as a callback, and that adds the classic rows and the extension row, both made by
 * rowFrom from a level file and one flag.
 */
#include "games/sudoku/SudokuRows.h"

#include "frame/PuzzleTable.h"
#include "games/sudoku/SudokuLayer.h"
#include "games/sudoku/rules/Catalogue.h"

namespace {

// The flag reaches both the level source and tutorialOff, so level 0 of the extension table gets
// no tutorial.
frame::PuzzleRow rowFrom(const char* file, bool extension) {
    return {
        .game = "SUDOKU",
        .create = createPuzzle<SudokuLayer>,
        .family = PuzzleFamily::Sudoku,
        .levels = frame::LevelSource{MapDataName::SudokuData, file, extension},
        .sheets = {"sudoku/sudoku.plist", "sudoku/sudoku_wood.plist"},
        .tutorialOff = extension,
        // Small enough that the hand on the numbers stays clear of the paragraph under them.
        .help = {.layout = frame::HelpContent::kParagraph,
                 .skeleton = "animation/sudokuHelp/sudoku.skel",
                 .scale = 0.8f,
                 .position = {0, 40},
                 .paragraph = "help_sudoku"},
    };
}

void addSudokuRows(frame::PuzzleTable& table) {
    table.add(frame::classicRows(rowFrom(sudoku::kClassicTable, false)));
    table.add(frame::extensionRow(rowFrom(sudoku::kExtensionTable, true), 0, 0));
}

}  // namespace

frame::FamilyRow sudokuFamilyRow() {
    return {.game = "SUDOKU", .addRows = addSudokuRows};
}
