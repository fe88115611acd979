/*
 * Tests what the level families share, with a table whose levels are plain numbers, so that
 * difficulty, copies and failed proofs can be read off directly. Rows go from `generate` to
 * `verify`, through files and back, and between tables by way of `Taken`, which maps a level's
 * identity to where it was used. The last test covers the identity of figures.
 */
#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "levels/shared/Figure.h"
#include "levels/shared/Generate.h"
#include "levels/shared/Verify.h"

namespace levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Levels that are a number below `variety`: the greater the harder, and odd ones cannot be proven.
Table numbers(int variety) {
    const auto evenFrom = [variety](int least) {
        // Copies `least` and `variety`, since both are gone by the time the table calls this.
        return [=](Random& random) { return Row{std::to_string(least + 2 * random.below(variety))}; };
    };
    // The packages set the order of play: levels 5 to 9 come first, then 0 to 4. The batch asks
    // for three times its 10 levels, and level 6 is pinned to a source of its own.
    return {
        .file = "more/Numbers.csv",
        .columns = {"number"},
        .packages = {{"first", 5, 5}, {"second", 0, 5}},
        .batches = {{10, evenFrom(0), 3}},
        .pinned = {{6, evenFrom(10'000)}},
        .rate =
            [](const Row& row) {
                return Rating{{std::stoi(row[0])}, row[0]};
            },
        .prove = [](int, const Row& row) { return std::stoi(row[0]) % 2 == 0 ? Status() : fail("it is odd"); },
    };
}

TEST(Levels, AreTheSameOnAnyNumberOfThreadsAndRiseInTheOrderOfPlay) {
    const Table table = numbers(40);
    const Rows rows = *generate(table, 1);
    EXPECT_EQ(rows, *generate(table, 4));
    EXPECT_THAT(verify(table, rows, 2), IsEmpty());
    // Level 9 closes the first package and level 0 opens the second, so 9 must be the easier.
    EXPECT_LT(std::stoi(rows.at(9)[0]), std::stoi(rows.at(0)[0]));
    EXPECT_GE(std::stoi(rows.at(6)[0]), 10'000);
}

TEST(Levels, ABatchWithTooLittleVarietyFails) {
    // Ten levels times 3 need 30 different numbers, and a variety of 20 has only 20.
    EXPECT_THAT(generate(numbers(20), 1).error(), HasSubstr("only 20 of 30"));
}

TEST(Levels, VerifyNamesEveryKindOfFault) {
    // Level 7 is below the pinned 90 of level 6 and yet is not called easier. Level 0 is, as its 6
    // follows the 8 of the first package.
    const Rows rows{{5, {"2"}}, {6, {"90"}}, {7, {"5"}},  {8, {"8"}},  {9, {"8"}},
                    {0, {"6"}}, {1, {"10"}}, {2, {"12"}}, {4, {"14"}}, {10, {"16"}}};
    EXPECT_THAT(verify(numbers(40), rows, 1),
                ElementsAre(HasSubstr("10: it is in no package"), HasSubstr("7: it is odd"),
                            HasSubstr("9: it is a copy of level 8"), HasSubstr("0: it is easier"),
                            HasSubstr("3: it is missing")));
}

TEST(Levels, NoTableCopiesALevelOfTheGamesTablesBeforeIt) {
    const Table table = numbers(40);
    const Rows alone = *generate(table, 1);
    const std::string copied = alone.at(3)[0];
    Taken taken{{copied, "Other.csv level 12"}};
    EXPECT_THAT(verify(table, alone, 1, taken), ElementsAre(HasSubstr("3: it is a copy of Other.csv level 12")));

    // `verify` adds the levels it has seen to `taken`, so the map is filled afresh; otherwise the
    // first table's levels would count as used.
    taken = {{copied, "Other.csv level 12"}};
    const Rows rows = *generate(table, 1, taken);
    for (const auto& [id, row] : rows) EXPECT_NE(row[0], copied) << id;
    EXPECT_THAT(verify(table, rows, 1, taken), IsEmpty());
    // The proof leaves this table's levels for the tables after it.
    EXPECT_EQ(taken.size(), 1 + rows.size());
    EXPECT_EQ(taken.at(rows.at(3)[0]), "more/Numbers.csv level 3");
}

TEST(Levels, ATableIsWrittenAfterTheGamesTablesBeforeIt) {
    const TempFolder folder;
    Table first = numbers(40);
    Table second = numbers(40);
    second.file = "more/Others.csv";
    const Family family{"NUMBERS", {"number"}, {first, second}};
    const Rows firstRows = *generate(first, 2);
    ASSERT_TRUE(writeTable(first, firstRows, folder.path()));

    EXPECT_THAT(*takenBefore(family, first, folder.path(), 2), IsEmpty());
    // Only the first table has been written, which is enough, as just the tables before the one
    // asked about are read.
    EXPECT_EQ(takenBefore(family, second, folder.path(), 2)->size(), firstRows.size());
    const auto inFirst = [&](const Row& row) {
        return std::ranges::any_of(firstRows, [&](const auto& each) { return each.second == row; });
    };
    // Alone, the second table would copy some of the first.
    EXPECT_TRUE(std::ranges::any_of(*generate(second, 2), [&](const auto& each) { return inFirst(each.second); }));
    for (const auto& [id, row] : *generateInFamily(family, second, folder.path(), 2)) EXPECT_FALSE(inFirst(row)) << id;
    Table stranger = numbers(40);
    stranger.file = "Stranger.csv";
    EXPECT_THAT(takenBefore(family, stranger, folder.path(), 2).error(), HasSubstr("not a table of NUMBERS"));
}

TEST(Levels, ATableFileComesBackOrNamesItsBadLine) {
    const TempFolder folder;
    const Table table = numbers(40);
    // Cells are stored as text, so one that is no number and an empty one must both come back
    // unchanged.
    const Rows rows{{0, {"1^2|3"}}, {7, {""}}};
    ASSERT_TRUE(writeTable(table, rows, folder.path()));
    EXPECT_EQ(*readTable(table, folder.path()), rows);

    for (const char* text : {"id,number\n0,2\n0,4\n", "id,number\n0,2\n1\n", "id,number\n0,2\nx,4\n"}) {
        ASSERT_TRUE(file::write(folder / table.file, text));
        EXPECT_THAT(readTable(table, folder.path()).error(), HasSubstr("Numbers.csv:3"));
    }
}

std::string identityOf(Lattice lattice, const std::vector<std::vector<Point>>& groups) {
    Figure figure(lattice);
    // The groups get the same first argument, so they differ by their points alone.
    for (const auto& group : groups) figure.add(0, group);
    return figure.identity();
}

TEST(Figure, IsTheSameMovedTurnedMirroredOrRecoloured) {
    using enum Lattice;
    const std::string hook = identityOf(Square, {{{0, 0}, {1, 0}, {2, 0}}, {{2, 1}}});
    // The hook stands upright here, with its single point listed first, so neither position nor
    // the order of groups may count.
    EXPECT_EQ(hook, identityOf(Square, {{{4, 7}}, {{5, 7}, {5, 5}, {5, 6}}}));
    EXPECT_EQ(hook, identityOf(Square, {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}}}));
    // These are the same four points divided two and two, which makes another figure.
    EXPECT_NE(hook, identityOf(Square, {{{0, 0}, {1, 0}}, {{2, 0}, {2, 1}}}));

    const std::string line = identityOf(Hexagonal, {{{0, 0}, {1, 0}, {2, 0}}});
    // On this lattice (1, 0) and (-1, 1) are both steps to a neighbour, so the lines match; (1, 1)
    // is not.
    EXPECT_EQ(line, identityOf(Hexagonal, {{{2, 0}, {1, 1}, {0, 2}}}));
    EXPECT_NE(line, identityOf(Hexagonal, {{{0, 0}, {1, 1}, {2, 2}}}));
}

}  // namespace
}  // namespace levels
