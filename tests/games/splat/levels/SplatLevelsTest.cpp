/*
 * Drafts mazes from fixed seeds and holds them against the proof that shipped levels must pass,
 * and generates the tables again to compare them with the stored ones. The seeds make a failure
 * repeatable, since the same maze comes back on each run. Several tests take one good draft and
 * spoil or transform it, so that a single property decides the result.
 */
#include <gmock/gmock.h>

#include "base/NumberList.h"
#include "games/splat/rules/Puzzle.h"
#include "levels/shared/Generate.h"
#include "levels/shared/TableFile.h"
#include "levels/splat/SplatFamily.h"
#include "support/LongTests.h"

namespace levels::paint {
namespace {

using namespace splat;
using testing::HasSubstr;

Level levelOf(const Row& row) {
    // The name is qualified because the bare one would find this helper and call itself.
    auto level = paint::levelOf(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

/// A maze of the fifth package, drafted from a fixed seed.
Row draftRow() {
    // One draft may come to nothing, so the same generator is asked up to 20 times, each try going
    // on from where the last left its random numbers.
    Random random(11);
    for (int tries = 0; tries < 20; ++tries) {
        if (auto row = draftOf({{9, 10}, {10, 12}, {42, 48}})(random)) return *row;
    }
    ADD_FAILURE() << "no draft";
    return {};
}

/// The classic table always; the extension's large boards, which take most of the time, in the long form.
TEST(SplatLevels, TheSeedsGiveTheShippedTables) {
    for (const Table& table : splatFamily().tables) {
        if (table.file.starts_with("expand/") && !longTests()) continue;
        EXPECT_TRUE(*generateInFamily(splatFamily(), table, ZN_LEVELS_FOLDER, 2) == *readTable(table, ZN_LEVELS_FOLDER))
            << table.file;
    }
}

TEST(SplatLevels, ADraftIsPaintedByItsAnswerAndNeedsEveryRoll) {
    const Level level = levelOf(draftRow());
    EXPECT_TRUE(prove(level, false));
    int floor = 0;
    for (int cell = 0; cell < level.cellCount(); ++cell) floor += level.isFloor(cell) ? 1 : 0;
    // Compares the floor's share in per cent without dividing. The 42 is the lower end of the last
    // range given in draftRow: a board of 120 cells would need 51 floor cells, as 5100 reaches
    // 5040 and 5000 does not.
    EXPECT_GE(floor * 100, level.cellCount() * 42);
    // Every roll of the answer is needed: dropping any one leaves paint undone or sends the ball elsewhere.
    for (std::size_t dropped = 0; dropped < level.answer.size(); ++dropped) {
        Puzzle puzzle(level);
        for (std::size_t roll = 0; roll < level.answer.size(); ++roll) {
            if (roll != dropped) puzzle.roll(level.answer[roll]);
        }
        EXPECT_FALSE(puzzle.solved()) << "roll " << dropped;
    }
}

TEST(SplatLevels, TheLessonIsALoopOfUpRightDownAndLeft) {
    Random random(5);
    std::optional<Row> row;
    for (int tries = 0; tries < 50 && !row; ++tries) row = lessonDraft()(random);
    ASSERT_TRUE(row);
    const Level level = levelOf(*row);
    EXPECT_TRUE(prove(level, true));
    // The same kind of draft passes with false as the second argument; with true the rolls must
    // also follow the lesson's order.
    EXPECT_THAT(prove(levelOf(draftRow()), true).error(), HasSubstr("up, right, down and left"));
}

TEST(SplatLevels, ATurnedOrMirroredMazeIsACopy) {
    const Level level = levelOf(draftRow());
    const std::string identity = identityOf(level);
    Level mirrored = level;
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        // The row stays and the column is counted from the other side: with 4 columns, cell 5
        // takes its value from cell 6.
        mirrored.cells[cell] = level.cells[level.row(cell) * level.columns + (level.columns - 1 - level.column(cell))];
    }
    // The start has to move with the cells, or this would be the maze from another start. The
    // answer is not mirrored, and the identity must match all the same.
    mirrored.start = level.row(level.start) * level.columns + (level.columns - 1 - level.column(level.start));
    EXPECT_EQ(identityOf(mirrored), identity);
    Level otherStart = level;
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        if (level.isFloor(cell) && cell != level.start) {
            otherStart.start = cell;
            break;
        }
    }
    EXPECT_NE(identityOf(otherStart), identity) << "the same maze from another start is another level";
}

TEST(SplatLevels, AnAnswerThatLeavesPaintUndoneFailsItsProof) {
    Level level = levelOf(draftRow());
    // Both lists lose their last entry so that they still agree with each other, and the missing
    // paint is the fault that the proof meets.
    level.answer.pop_back();
    level.stops.pop_back();
    EXPECT_THAT(prove(level, false).error(), HasSubstr("unpainted"));
}

}  // namespace
}  // namespace levels::paint
