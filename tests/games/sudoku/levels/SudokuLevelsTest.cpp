/*
 * Drafts number boards from fixed seeds and checks them with the solver, which counts solutions
 * and grades a board by the hardest technique it needs. The tables are generated again and
 * compared with the stored ones, and the stored ones are put through their proof. Other tests
 * change a good board by hand and expect the identity or the proof to notice, or to ignore, that
 * change.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "base/NumberList.h"
#include "games/sudoku/rules/Solver.h"
#include "levels/shared/Generate.h"
#include "levels/shared/TableFile.h"
#include "levels/shared/Verify.h"
#include "levels/sudoku/SudokuFamily.h"

namespace levels::numbers {
namespace {

using namespace sudoku;
using testing::HasSubstr;
using testing::IsEmpty;

Level levelOf(const Row& row) {
    // Qualified, because the bare name would call this helper again.
    auto level = numbers::levelOf(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

/// A level of the hardest classic band, drafted from a fixed seed.
Row hardRow() {
    Random random(7);
    const auto row = draftOf({Technique::XWing, Technique::XYWing})(random);
    EXPECT_TRUE(row);
    return *row;
}

// Gives two grids the text form of a table row, so that a board made by hand goes through the same
// parsing as a shipped one.
Row textsOf(const Grid& givens, const Grid& solution) {
    return {"9^9", joinNumbers(givens), joinNumbers(solution)};
}

TEST(SudokuLevels, TheSeedsGiveTheShippedTables) {
    for (const Table& table : sudokuFamily().tables) {
        EXPECT_TRUE(*generateInFamily(sudokuFamily(), table, ZN_LEVELS_FOLDER, 2) ==
                    *readTable(table, ZN_LEVELS_FOLDER))
            << table.file;
    }
}

TEST(SudokuLevels, TheShippedTablesPassTheirProof) {
    for (const Table& table : sudokuFamily().tables) {
        const auto rows = readTable(table, ZN_LEVELS_FOLDER);
        // The rows are read from the result below, which is possible only if the table could be
        // read.
        ASSERT_TRUE(rows) << rows.error();
        EXPECT_THAT(verify(table, *rows, 4), IsEmpty()) << table.file;
    }
}

TEST(SudokuLevels, ADraftHasOneSolutionAndTheGradeOfItsBand) {
    const Level level = levelOf(hardRow());
    // The expected 1 rules out a board without a solution as well as one with several.
    EXPECT_EQ(countSolutions(level.givens, 2), 1);
    const Technique hardest = gradeOf(level.givens).hardest;
    EXPECT_GE(hardest, Technique::XWing);
    EXPECT_LE(hardest, Technique::XYWing);
    // Opposite cells add up to 80: cell 10, row 1 and column 1, pairs with 70, row 7 and column 7.
    // Cell 40 is its own partner.
    for (int cell = 0; cell < kCells; ++cell)
        EXPECT_EQ(level.isFixed(cell), level.isFixed(kCells - 1 - cell)) << "givens stand in opposite pairs";
}

TEST(SudokuLevels, TheExtensionClimbsFromPairsToXYWings) {
    Random random(5);
    const Row xyWing = *draftOf({Technique::XYWing, Technique::XYWing})(random);
    // Kept in a variable because the table below is a reference into it.
    const Family family = sudokuFamily();
    const Table& extension = family.tables.back();
    EXPECT_THAT(extension.prove(0, xyWing).error(), HasSubstr("outside"));
    // The allowed band depends on the level's index: the same board is refused at 99 and accepted
    // from 100.
    EXPECT_THAT(extension.prove(99, xyWing).error(), HasSubstr("outside"));
    EXPECT_TRUE(extension.prove(100, xyWing));
    EXPECT_TRUE(extension.prove(149, xyWing));
}

TEST(SudokuLevels, EasyBandsGetGivensBack) {
    Random random(3);
    const Level level = levelOf(*draftOf({Technique::NakedSingle, Technique::NakedSingle})(random));
    EXPECT_EQ(gradeOf(level.givens).hardest, Technique::NakedSingle);
    EXPECT_FALSE(gradeOf(Grid{}).hardest < Technique::Beyond) << "an empty board needs guessing";
}

TEST(SudokuLevels, ATurnedMirroredOrRelabelledBoardIsACopy) {
    const Level level = levelOf(hardRow());
    // Moves each cell by one function and renames its digit by the other, in givens and solution
    // alike, so the two still belong together.
    const auto transformed = [&](auto place, auto relabel) {
        Grid givens{}, solution{};
        for (int cell = 0; cell < kCells; ++cell) {
            const int to = place(rowOf(cell), columnOf(cell));
            // Zero marks an open cell and must not be renamed: shifted would turn it into 1 and
            // make a given of it.
            givens[to] = level.givens[cell] == 0 ? 0 : relabel(level.givens[cell]);
            solution[to] = relabel(level.solution[cell]);
        }
        return levelOf(textsOf(givens, solution));
    };
    const auto same = [](int digit) { return digit; };
    const auto shifted = [](int digit) { return digit % kSide + 1; };
    // Cell 0 goes to 8 and cell 8 to 80, so a row becomes a column.
    const auto quarterTurn = [](int row, int column) { return column * kSide + (kSide - 1 - row); };
    const auto mirror = [](int row, int column) { return row * kSide + (kSide - 1 - column); };
    // Rows 0 and 1 lie in the same blocks, so the board stays valid after the swap and can still
    // be parsed.
    const auto swapBottomRows = [](int row, int column) { return (row < 2 ? 1 - row : row) * kSide + column; };

    const std::string identity = identityOf(level);
    EXPECT_EQ(identity, identityOf(transformed(quarterTurn, same)));
    EXPECT_EQ(identity, identityOf(transformed(mirror, shifted)));
    EXPECT_NE(identity, identityOf(transformed(swapBottomRows, same))) << "a swap of rows is another level";
}

TEST(SudokuLevels, AFaultyLevelFailsItsProof) {
    const Level level = levelOf(hardRow());
    EXPECT_THAT(prove(level, {Technique::NakedSingle, Technique::HiddenSingle}).error(), HasSubstr("outside"));
    Grid almost = level.solution;
    // Opens the centre cell alone. Its digit follows at once from its row, so the grade fits the
    // band and the number of open cells is what fails.
    almost[40] = 0;
    EXPECT_THAT(
        prove(levelOf(textsOf(almost, level.solution)), {Technique::NakedSingle, Technique::NakedSingle}).error(),
        HasSubstr("only 1 open cells"));
    // The unchanged level passes in its own band, so the first refusal came from the band and not
    // from the board.
    EXPECT_TRUE(prove(level, {Technique::XWing, Technique::XYWing}));
}

}  // namespace
}  // namespace levels::numbers
