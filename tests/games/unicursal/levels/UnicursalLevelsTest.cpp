/*
 * Drafts stroke levels from a recipe and a fixed seed, then checks at which level numbers prove
 * accepts them and which of them identityOf takes for the same level. Each test gets its levels
 * from draftedLevel. The last one changes a copy, by a quarter turn or by swapping the ends of one
 * arrow, and compares the identities.
 */
#include <gmock/gmock.h>

#include "base/NumberList.h"
#include "games/unicursal/rules/Puzzle.h"
#include "levels/unicursal/UnicursalFamily.h"

namespace levels::strokes {
namespace {

using namespace unicursal;

Level draftedLevel(Recipe recipe, int seed) {
    Random random(seed);
    std::optional<Row> row;
    // A draft may come to nothing, so up to 50 are tried. They share one Random, so each try goes
    // on in the sequence where the last one stopped.
    for (int attempt = 0; attempt < 50 && !row; ++attempt) row = draftOf(recipe)(random);
    EXPECT_TRUE(row);
    auto level = levelOf(row.value_or(Row{}));
    EXPECT_TRUE(level) << level.error();
    return *level;
}

/// The same level turned a quarter turn: the cell of column c and row r goes to column R-1-r and row c.
Level turned(const Level& level) {
    Level copy = level;
    std::swap(copy.columns, copy.rows);
    // copy.columns is read after the swap, so it is the new width. With 3 columns and 2 rows, cell
    // 5 (column 2, row 1) goes to 2 * 2 + (2 - 1 - 1) = 4.
    const auto turn = [&](int cell) { return level.column(cell) * copy.columns + (level.rows - 1 - level.row(cell)); };
    for (int& cell : copy.points) cell = turn(cell);
    for (Line& line : copy.lines) line = lineOfKind(turn(line.a), turn(line.b), line.kind);
    for (int& cell : copy.answer) cell = turn(cell);
    return copy;
}

TEST(UnicursalLevels, ADraftWithASwitchIsProvenWhereSwitchesAreAllowed) {
    const Level level = draftedLevel({6, 6, {16, 22}, Kinds::Switches, true}, 9);
    EXPECT_EQ(std::ranges::count(level.kinds, PointKind::Switch), 1);
    const Status proven = prove(level, 120);
    EXPECT_TRUE(proven) << proven.error();
    EXPECT_FALSE(prove(level, 60)) << "before the switch's notice";
}

TEST(UnicursalLevels, TheNoticeLevelsShowTheirKindAndTheLaterPackagesWait) {
    EXPECT_EQ(kindsAllowedAt(24), Kinds::Plain);
    EXPECT_EQ(kindsAllowedAt(25), Kinds::Doubles);
    EXPECT_EQ(kindsAllowedAt(260), Kinds::Doubles) << "played between 25 and 50";
    EXPECT_EQ(kindsAllowedAt(320), Kinds::Portals) << "played between 99 and 100";
    const Level plain = draftedLevel({3, 3, {5, 8}, Kinds::Plain}, 4);
    EXPECT_THAT(prove(plain, 25).error(), testing::HasSubstr("notice"));
    EXPECT_TRUE(prove(plain, 24));
}

TEST(UnicursalLevels, ATurnedLevelIsACopyAndAReversedArrowIsNot) {
    const Level level = draftedLevel({5, 5, {12, 16}, Kinds::OneWay, true}, 3);
    EXPECT_EQ(identityOf(turned(level)), identityOf(level));
    Level reversed = level;
    for (Line& line : reversed.lines) {
        // The order of a and b is the direction of a one-way line, so swapping them on the first
        // such line is enough to make a different level.
        if (line.oneWay) {
            std::swap(line.a, line.b);
            break;
        }
    }
    EXPECT_NE(identityOf(reversed), identityOf(level));
}

}  // namespace
}  // namespace levels::strokes
