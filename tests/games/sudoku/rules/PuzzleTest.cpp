/*
 * Checks the sudoku rules on one fixed board: reading a level, counting solutions, play by taps
 * and keys, hints, tutorial targets, and saving and restoring a position. The grids are computed
 * at start-up, and fixture() turns them into text and has Level::parse read them back, so the
 * tests that use it also depend on the parser. They then drive a Puzzle through select, tap,
 * press, layHint or restorePosition and read the outcome from number, state, selected and solved.
 * Each test builds its own Puzzle, so no play carries over to the next.
 */
#include <string>

#include <gmock/gmock.h>

#include "base/NumberList.h"
#include "games/sudoku/rules/Puzzle.h"
#include "games/sudoku/rules/Solver.h"

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A full grid: row r is 1 to 9 shifted by 3r + r / 3.
Grid patternGrid() {
    Grid grid{};
    for (int cell = 0; cell < kCells; ++cell) {
        const int row = rowOf(cell);
        // The rows are shifted by 0, 3, 6, 1, 4, 7, 2, 5 and 8, no two alike, so no column or
        // block repeats a digit. Cell 40 is row 4, column 4: 12 + 1 + 4 = 17, 17 % 9 = 8, digit 9.
        grid[cell] = (row * 3 + row / 3 + columnOf(cell)) % kSide + 1;
    }
    return grid;
}

std::string textOf(const Grid& grid) {
    return joinNumbers(grid);
}

// Takes the grid by value, so that the caller's own grid, such as kSolution, keeps its digits. An
// open cell is written as 0.
Grid without(Grid grid, std::initializer_list<int> cells) {
    for (const int cell : cells) grid[cell] = 0;
    return grid;
}

/// Open cells 0, 1 and 10 in block 0, 40 in block 4, 44 in block 5 and 80 in block 8; each is forced.
const Grid kSolution = patternGrid();
// Must stand below kSolution: variables of one file are initialised from top to bottom, and this
// one copies the other.
const Grid kGivens = without(kSolution, {0, 1, 10, 40, 44, 80});

Level fixture() {
    const std::string givens = textOf(kGivens);
    const std::string solution = textOf(kSolution);
    auto level = Level::parse({"9^9", givens, solution});
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a Level.
    EXPECT_TRUE(level) << level.error();
    return *level;
}

/// A digit of the solution that is not the one in the cell.
int wrongDigit(int cell) {
    // Takes the next digit up, with 9 going round to 1: 3 gives 4, and 9 % 9 + 1 gives 1. The
    // result stays within 1 to 9, so it is refused for being wrong and not for being out of range.
    return kSolution[cell] % kSide + 1;
}

TEST(SudokuLevel, ABadRowIsRefusedWithItsReason) {
    const std::string givens = textOf(kGivens);
    const std::string solution = textOf(kSolution);
    Grid repeated = kSolution;
    // Cells 0 and 9 share column 0 and block 0, so both keep their digits, but row 0 now has 4 in
    // cells 0 and 3. Cell 9 also stops matching its given, so the case shows that the repeat is
    // reported before the mismatch.
    std::swap(repeated[0], repeated[9]);
    Grid differing = kGivens;
    differing[2] = wrongDigit(2);
    Grid tooHigh = kGivens;
    tooHigh[5] = 10;
    // Cell 80 is open, so the text ends in a separator and a single 0; cutting two characters
    // drops exactly one entry.
    const std::string shortList = givens.substr(0, givens.size() - 2);
    const std::string repeatedText = textOf(repeated);
    const std::string differingText = textOf(differing);
    const std::string tooHighText = textOf(tooHigh);
    Grid firstRow{};
    for (int cell = 0; cell < kSide; ++cell) firstRow[cell] = kSolution[cell];
    const std::string firstRowText = textOf(firstRow);

    // Each row is good but for one column, so the reason can only come from that column. The short
    // list used as a solution holds zeros as well, which shows that the length is checked before
    // the digits; a 0 is allowed among the givens but not in the solution.
    const std::pair<LevelRow, const char*> cases[] = {
        {{"8^9", givens, solution}, "not 9^9"},
        {{"9", givens, solution}, "not 9^9"},
        {{"9^x", givens, solution}, "size: "},
        {{"9^9", shortList, solution}, "80 givens for a board of 81"},
        {{"9^9", givens, shortList}, "80 solution digits"},
        {{"9^9", tooHighText, solution}, "givens in cell 5 is 10"},
        {{"9^9", givens, givens}, "solution digits in cell 0 is 0"},
        {{"9^9", givens, repeatedText}, "repeats a digit"},
        {{"9^9", differingText, solution}, "cell 2 differs"},
        {{"9^9", solution, solution}, "every cell is given"},
        {{"9^9", firstRowText, solution}, "more than one solution"},
    };
    for (const auto& [row, reason] : cases) EXPECT_THAT(Level::parse(row).error(), HasSubstr(reason)) << reason;
    EXPECT_THAT(fixture().open, ElementsAre(0, 1, 10, 40, 44, 80));
}

TEST(SudokuLevel, BlocksCountFromTheBottomLeft) {
    // Cell 37 is row 4, column 1: the second band of rows and the first band of columns, hence
    // block 3.
    EXPECT_EQ(blockOf(4 * kSide + 1), 3);
    EXPECT_EQ(blockOf(8), 2);
    EXPECT_EQ(blockOf(80), 8);
    EXPECT_THAT(cellsOfBlock(5), ElementsAre(33, 34, 35, 42, 43, 44, 51, 52, 53));
}

TEST(SudokuSolver, CountsSolutionsUpToTheLimit) {
    Grid first{};
    // A limit of 2 is enough to tell a single solution from several, and the solution found is
    // written through the pointer.
    EXPECT_EQ(countSolutions(kGivens, 2, &first), 1);
    EXPECT_EQ(first, kSolution);
    // An empty board has far more than five solutions, so the result shows that the count stops at
    // the limit.
    EXPECT_EQ(countSolutions(Grid{}, 5), 5);
    Grid clash = kGivens;
    // This puts 2 in cell 0, while column 0 already has a given 2 in cell 27, so no fill can
    // succeed.
    clash[0] = kSolution[1];
    EXPECT_EQ(countSolutions(clash, 2), 0) << "cell 0 repeats the digit of cell 1 in its row";
}

TEST(SudokuPuzzle, ARepeatedNumberMarksBothCellsUntilItIsCleared) {
    const Level level = fixture();
    Puzzle puzzle(level);
    puzzle.select(40);
    // Cell 36 holds 5, so the press puts a second 5 into row 4. It still returns true: a number
    // that clashes is accepted and only marked.
    ASSERT_TRUE(puzzle.press(kSolution[36]));
    EXPECT_EQ(puzzle.state(40), NumberState::Conflicting);
    EXPECT_EQ(puzzle.state(36), NumberState::Conflicting) << "a given in the same row shows the conflict too";
    EXPECT_EQ(puzzle.state(37), NumberState::Valid);

    ASSERT_TRUE(puzzle.press(kSolution[36]));
    EXPECT_EQ(puzzle.number(40), 0) << "the same key again empties the cell";
    EXPECT_EQ(puzzle.state(40), NumberState::Empty);
    EXPECT_EQ(puzzle.state(36), NumberState::Valid);

    puzzle.select(10);
    // Cell 20 holds 9 and lies in row 2, column 2, while cell 10 lies in row 1, column 1, so only
    // the block check can find this pair.
    ASSERT_TRUE(puzzle.press(kSolution[20]));
    EXPECT_EQ(puzzle.state(20), NumberState::Conflicting) << "cell 20 shares only the block with cell 10";
}

TEST(SudokuPuzzle, TapsSelectAndASecondTapClearsAnOpenCell) {
    const Level level = fixture();
    Puzzle puzzle(level);
    EXPECT_FALSE(puzzle.press(5)) << "no cell is selected";
    puzzle.tap(0);
    ASSERT_TRUE(puzzle.press(7));
    puzzle.tap(1);
    EXPECT_EQ(puzzle.number(0), 7) << "a tap on another cell only selects it";
    // The selection had moved to cell 1, so this tap only brings it back; the next one finds cell
    // 0 already selected and clears it.
    puzzle.tap(0);
    EXPECT_EQ(puzzle.number(0), 7);
    puzzle.tap(0);
    EXPECT_EQ(puzzle.number(0), 0);
    EXPECT_EQ(puzzle.selected(), 0);

    puzzle.tap(2);
    puzzle.tap(2);
    // The return value tells whether the key was used up, not whether a number changed, so a given
    // returns true as well.
    EXPECT_TRUE(puzzle.press(1)) << "the key is taken";
    EXPECT_EQ(puzzle.number(2), kSolution[2]) << "a given neither clears nor changes";
}

TEST(SudokuPuzzle, AnyConflictFreeFillSolvesTheBoard) {
    // With the bottom two rows open, they can also be filled the other way round.
    Level level = fixture();
    // The level is changed by hand, without parse, so the givens and the list of open cells have
    // to be kept in step here.
    level.open.clear();
    for (int cell = 0; cell < 2 * kSide; ++cell) {
        level.givens[cell] = 0;
        level.open.push_back(cell);
    }
    Puzzle puzzle(level);
    for (const int cell : level.open) {
        EXPECT_FALSE(puzzle.solved());
        puzzle.select(cell);
        // Swaps rows 0 and 1: cell 0 gets the digit of cell 9, and cell 9 that of cell 18 % 18 =
        // 0. Both rows cross the same blocks, so columns and blocks keep their sets of digits.
        puzzle.press(kSolution[(cell + kSide) % (2 * kSide)]);
    }
    // Without this check the test could pass on the stored solution itself; a board that differs
    // from it must count as solved too.
    ASSERT_NE(puzzle.numbers(), kSolution);
    EXPECT_TRUE(puzzle.solved());
}

TEST(SudokuPuzzle, ABoardShortOfAnswerOrFullButWrongIsNotSolved) {
    const Level level = fixture();
    // A wrong digit in each cell in turn; and the board one number short.
    for (const int wrong : level.open) {
        Puzzle puzzle(level);
        for (const int cell : level.open) {
            puzzle.select(cell);
            puzzle.press(cell == wrong ? wrongDigit(cell) : kSolution[cell]);
        }
        EXPECT_FALSE(puzzle.solved()) << "full, with a clash in cell " << wrong;
        // No cell is empty at this point, so firstToFill also has to name a filled cell whose
        // number is wrong.
        EXPECT_EQ(puzzle.firstToFill(), wrong);
        puzzle.select(wrong);
        // Pressing the digit that the cell already holds empties it, and the cell stays selected
        // for the press that follows.
        puzzle.press(puzzle.number(wrong));
        EXPECT_FALSE(puzzle.solved()) << "one short, cell " << wrong << " empty";
        puzzle.press(kSolution[wrong]);
        EXPECT_TRUE(puzzle.solved());
    }
}

TEST(SudokuPuzzle, KeysAndTapsOffTheBoardChangeNothing) {
    const Level level = fixture();
    Puzzle puzzle(level);
    puzzle.select(40);
    for (const int digit : {0, -1, kSide + 1}) EXPECT_FALSE(puzzle.press(digit)) << digit;
    EXPECT_EQ(puzzle.number(40), 0);
    for (const int cell : {-1, kCells, kCells + 9}) {
        puzzle.tap(cell);
        puzzle.select(cell);
        EXPECT_EQ(puzzle.selected(), 40) << cell;
    }
    puzzle.tap(kCells - 1);
    EXPECT_EQ(puzzle.selected(), kCells - 1) << "the last cell is on the board";
}

TEST(SudokuHint, RefillsTheFirstIncompleteBlockAndLocksIt) {
    const Level level = fixture();
    Puzzle puzzle(level);
    // The order visits block 4 first, then 0, 8 and 5, the blocks that have open cells; the blocks
    // behind them are complete from the start.
    puzzle.drawHintOrder({4, 0, 8, 5, 1, 2, 3, 6, 7});
    puzzle.select(40);
    puzzle.press(kSolution[40]);
    puzzle.select(0);
    puzzle.press(kSolution[0]);
    puzzle.select(1);
    puzzle.press(wrongDigit(1));

    // Block 0 holds a right number, a wrong one and an empty cell, and counts as incomplete.
    EXPECT_EQ(puzzle.nextHint(), 0) << "block 4 is complete already";
    EXPECT_THAT(puzzle.layHint(), ElementsAre(0, 1, 10));
    for (const int cell : {0, 1, 10}) {
        EXPECT_EQ(puzzle.number(cell), kSolution[cell]);
        EXPECT_TRUE(puzzle.isHinted(cell)) << "the player's right number is locked too: " << cell;
    }
    EXPECT_FALSE(puzzle.isHinted(40));
    EXPECT_EQ(puzzle.selected(), 44) << "play goes on at the first empty cell";

    puzzle.tap(0);
    puzzle.tap(0);
    puzzle.press(wrongDigit(0));
    EXPECT_EQ(puzzle.number(0), kSolution[0]) << "a hinted cell takes neither tap nor key";

    EXPECT_EQ(puzzle.nextHint(), 8);
    EXPECT_THAT(puzzle.layHint(), ElementsAre(80));
    EXPECT_THAT(puzzle.layHint(), ElementsAre(44));
    EXPECT_TRUE(puzzle.solved()) << "the last hint completes the board";
    const Grid solved = puzzle.numbers();
    // The result is an optional: block 0 is a value, as the first check shows, and only a finished
    // board gives none.
    EXPECT_FALSE(puzzle.nextHint());
    EXPECT_TRUE(puzzle.layHint().empty());
    EXPECT_EQ(puzzle.numbers(), solved);
}

TEST(SudokuHint, ABlockPassedOverAndThenChangedIsFilledWhenTheOrderRunsOut) {
    const Level level = fixture();
    Puzzle puzzle(level);
    puzzle.drawHintOrder({4, 0, 8, 5, 1, 2, 3, 6, 7});
    puzzle.select(40);
    puzzle.press(kSolution[40]);
    EXPECT_THAT(puzzle.layHint(), ElementsAre(0, 1, 10)) << "block 4 is passed over";
    // Laying the hint moved the selection away from cell 40, so it takes one tap to select it
    // again and a second to clear it.
    puzzle.tap(40);
    puzzle.tap(40);
    ASSERT_EQ(puzzle.number(40), 0);
    EXPECT_THAT(puzzle.layHint(), ElementsAre(80));
    EXPECT_THAT(puzzle.layHint(), ElementsAre(44));
    EXPECT_THAT(puzzle.layHint(), ElementsAre(40)) << "back round to the block the player emptied";
    EXPECT_TRUE(puzzle.solved());
}

TEST(SudokuHint, AHintedCellShowsValidEvenBesideAWrongNumber) {
    const Level level = fixture();
    Puzzle puzzle(level);
    puzzle.drawHintOrder({8, 0, 1, 2, 3, 4, 5, 6, 7});
    puzzle.select(44);
    puzzle.press(kSolution[80]);  // same column as cell 80
    EXPECT_THAT(puzzle.layHint(), ElementsAre(80));
    EXPECT_EQ(puzzle.state(80), NumberState::Valid);
    EXPECT_EQ(puzzle.state(44), NumberState::Conflicting);
    EXPECT_FALSE(puzzle.solved());
}

TEST(SudokuHint, ABadHintOrderIsIgnored) {
    const Level level = fixture();
    Puzzle puzzle(level);
    // The first order names block 8 twice and leaves out 0, and the second is too short; neither
    // may take effect, not even in part.
    puzzle.drawHintOrder({8, 8, 1, 2, 3, 4, 5, 6, 7});
    puzzle.drawHintOrder({8, 0, 1});
    EXPECT_EQ(puzzle.nextHint(), 0) << "the blocks in order";
}

TEST(SudokuHint, AReplayFillsEveryHintedCellAndSkipsStrayEntries) {
    const Level level = fixture();
    Puzzle puzzle(level);
    // Cells 81 and -1 are off the board and 2 is a given; they stand after good entries, which
    // must still be kept.
    const int kept[] = {80, 0, 1, 10, 81, -1, 2};
    puzzle.replayHints(kept);
    for (const int cell : {0, 1, 10, 80}) EXPECT_TRUE(puzzle.isHinted(cell)) << cell;
    EXPECT_FALSE(puzzle.isHinted(2)) << "a given stays a given";
    EXPECT_EQ(puzzle.state(80), NumberState::Valid);
    EXPECT_EQ(puzzle.firstToFill(), 40);
}

TEST(SudokuHint, ABlockLaidAgainAfterAReplayIsLockedAndNamedOnce) {
    const Level level = fixture();
    Puzzle puzzle(level);
    EXPECT_THAT(puzzle.layBlock(8), ElementsAre(80));
    EXPECT_THAT(puzzle.layBlock(0), ElementsAre(0, 1, 10));
    EXPECT_THAT(puzzle.layBlock(8), ElementsAre(80)) << "a complete block is laid again";
    EXPECT_TRUE(puzzle.layBlock(9).empty());
    EXPECT_TRUE(puzzle.layBlock(-1).empty());
    // Blocks are listed in the order in which they were first laid, and laying block 8 again
    // neither adds nor moves an entry.
    EXPECT_THAT(puzzle.hintedBlocks(), ElementsAre(8, 0));
    EXPECT_EQ(puzzle.selected(), 40);
}

TEST(SudokuTutorial, TargetsTheFirstTwoOpenCells) {
    const Level level = fixture();
    const Puzzle puzzle(level);
    // Two steps go to each cell, so steps 0 and 1 target the first open cell and steps 2 and 3 the
    // second.
    EXPECT_EQ(puzzle.tutorialCell(0), 0);
    EXPECT_EQ(puzzle.tutorialCell(1), 0);
    EXPECT_EQ(puzzle.tutorialCell(2), 1);
    EXPECT_EQ(puzzle.tutorialCell(3), 1);
    EXPECT_FALSE(puzzle.tutorialCell(4));
    EXPECT_FALSE(puzzle.tutorialCell(-1));
}

TEST(SudokuResume, APositionComesBackWhole) {
    const Level level = fixture();
    Puzzle played(level);
    played.select(40);
    played.press(3);
    played.select(1);
    const std::string saved = played.savePosition(12);
    // The line holds the level number, then the 81 cells, then the selection, so cell n is entry n
    // + 1.
    EXPECT_EQ(std::ssize(*parseNumbers(saved)), kCells + 2);

    Puzzle restored(level);
    ASSERT_TRUE(restored.restorePosition(saved, 12));
    EXPECT_EQ(restored.numbers(), played.numbers());
    EXPECT_EQ(restored.selected(), 1);
}

TEST(SudokuResume, ADamagedPositionChangesNothing) {
    const Level level = fixture();
    Puzzle source(level);
    // Starts from a line that would be accepted and lets `change` spoil it in place, so each case
    // has a single fault.
    const auto entries = [&](auto change) {
        Numbers numbers = *parseNumbers(source.savePosition(12));
        change(numbers);
        return joinNumbers(numbers);
    };
    const std::pair<std::string, const char*> cases[] = {
        {entries([](Numbers& n) { n.pop_back(); }), "82 entries"},
        {entries([](Numbers& n) { n.push_back(0); }), "84 entries"},
        {entries([](Numbers& n) { n[0] = 13; }), "of level 13"},
        {entries([](Numbers& n) { n[41] = 10; }), "cell 40 holds 10"},
        {entries([](Numbers& n) { n[41] = -1; }), "cell 40 holds -1"},
        {entries([](Numbers& n) { n[3] = wrongDigit(2); }), "cell 2 changed"},
        {entries([](Numbers& n) {
             for (const int cell : {0, 1, 10, 40, 44, 80}) n[cell + 1] = kSolution[cell];
         }),
         "already solved"},
        {"12^x", "not a number"},
    };
    for (const auto& [text, reason] : cases) {
        // The number 4 and the selection are set first because the saved lines have cell 40 empty;
        // a restore that failed halfway would show in one of them.
        Puzzle puzzle(level);
        puzzle.select(40);
        puzzle.press(4);
        const Grid before = puzzle.numbers();
        const Status status = puzzle.restorePosition(text, 12);
        EXPECT_THAT(status.error(), HasSubstr(reason)) << text;
        EXPECT_EQ(puzzle.numbers(), before) << reason;
        EXPECT_EQ(puzzle.selected(), 40) << reason;
    }
}

TEST(SudokuResume, ASelectionOffTheBoardSelectsNothing) {
    const Level level = fixture();
    Puzzle puzzle(level);
    std::string text = Puzzle(level).savePosition(0);
    // Replaces only the last entry, the selection; 81 is the first number past the board.
    text = text.substr(0, text.rfind('^')) + "^81";
    ASSERT_TRUE(puzzle.restorePosition(text, 0));
    EXPECT_EQ(puzzle.selected(), -1);
    text = text.substr(0, text.rfind('^')) + "^0";
    ASSERT_TRUE(puzzle.restorePosition(text, 0));
    EXPECT_EQ(puzzle.selected(), 0) << "the first cell is on the board";
}

TEST(SudokuResume, AHintedCellMustKeepItsNumber) {
    const Level level = fixture();
    Puzzle puzzle(level);
    const int hinted[] = {80};
    puzzle.replayHints(hinted);
    // Saved from a fresh puzzle, so entry 81, which is cell 80, is still 0 while the puzzle
    // restoring it has that cell hinted.
    Numbers numbers = *parseNumbers(Puzzle(level).savePosition(0));
    EXPECT_FALSE(puzzle.restorePosition(joinNumbers(numbers), 0)) << "the saved board lacks the hinted 80";
    numbers[81] = kSolution[80];
    EXPECT_TRUE(puzzle.restorePosition(joinNumbers(numbers), 0));
}

}  // namespace
}  // namespace sudoku
