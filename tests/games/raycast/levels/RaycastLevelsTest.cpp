/*
 * Checks the rules for generated ray levels: that the seeds reproduce the tables, how boards are
 * told apart, how arrangements are counted and what a level must prove. A Row holds texts for
 * size, cells, blocks at the start, fixed cells, ray, targets and answer; levelOf turns it into
 * the level that most checks take.
 */
#include <gmock/gmock.h>

#include "levels/raycast/Drafts.h"
#include "levels/raycast/RaycastFamily.h"
#include "levels/shared/Generate.h"
#include "levels/shared/TableFile.h"

namespace levels::lasers {
namespace {

using raycast::Kind;
using testing::HasSubstr;

raycast::Level levelOf(const Row& row) {
    // The qualified name reaches the function under test; a bare levelOf here would call this
    // helper again.
    auto level = lasers::levelOf(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

const Row kMirror{"3^3", "1^1^1^1^1^1^1^1^1", "4^1", "null", "3^l", "0^d^ru", "1^1"};

TEST(RaycastLevels, TheSeedsGiveTheShippedTables) {
    for (const Table& table : raycastFamily().tables) {
        EXPECT_TRUE(*generateInFamily(raycastFamily(), table, ZN_LEVELS_FOLDER, 2) ==
                    *readTable(table, ZN_LEVELS_FOLDER))
            << table.file;
    }
}

TEST(RaycastLevels, MovableBlocksDoNotTellLevelsApart) {
    // One board with its black block parked on other cells, and the same turned a quarter.
    const std::string open = "1^1^1^1^1^1^1^1^1^1^1^1^1^1^1^1";
    const std::string parked = identityOf(levelOf({"4^4", open, "8^1|6^2", "null", "13^u", "3^r^lu", "12^1|2^2"}));
    EXPECT_EQ(identityOf(levelOf({"4^4", open, "6^1|7^2", "null", "13^u", "3^r^lu", "12^1|5^2"})), parked);
    // The quarter turn takes row r, column c to row 3 - c, column r: the ray's cell 13 becomes 11
    // and the mirror's answer 12 becomes 15.
    EXPECT_EQ(identityOf(levelOf({"4^4", open, "14^1|11^2", "null", "11^r", "0^d^ru", "15^1|12^2"})), parked);
    const std::string mirror = identityOf(levelOf(kMirror));
    Row fixedBlock = kMirror;
    fixedBlock[2] = "1^1";
    fixedBlock[3] = "1";
    EXPECT_NE(identityOf(levelOf(fixedBlock)), mirror) << "a fixed block is part of the board";
}

TEST(RaycastLevels, EveryArrangementOfTheMovableBlocksIsCounted) {
    const auto counted = countArrangements(levelOf(kMirror));
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->all, 9);
    EXPECT_EQ(counted->solving, 1);
    // Two mirrors are alike, and a fixed block stays.
    const auto two =
        countArrangements(levelOf({"3^3", "1^1^1^1^1^1^1^0^1", "4^1|8^1|2^2", "2", "3^l", "0^d^ru", "1^1|5^1|2^2"}));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->all, 21) << "two alike of seven cells";
}

TEST(RaycastLevels, OnlyALessonMayHaveMoreThanOneArrangementInTwentyFiveSolveIt) {
    // One mirror on nine cells: one way in nine solves it.
    const Family family = raycastFamily();
    const Table& classic = family.tables.front();
    // Id 0 is a lesson in the first table but not in the last, so the same row passes here and
    // fails there.
    EXPECT_TRUE(classic.prove(0, kMirror)) << classic.prove(0, kMirror).error();
    for (const int id : {2, 13, 120}) {
        EXPECT_THAT(classic.prove(id, kMirror).error(), HasSubstr("1 of 9 arrangements")) << id;
    }
    EXPECT_THAT(family.tables.back().prove(0, kMirror).error(), HasSubstr("1 of 9 arrangements"));
}

TEST(RaycastLevels, EachKindWaitsForItsNote) {
    EXPECT_FALSE(kindAllowedAt(23, Kind::Black));
    EXPECT_TRUE(kindAllowedAt(24, Kind::Black));
    EXPECT_TRUE(kindAllowedAt(250, Kind::Transparency));
    // Ids do not rise in the order of play, so comparing them as plain numbers would give the
    // wrong kinds.
    EXPECT_FALSE(kindAllowedAt(250, Kind::Transfer)) << "package 5 is played before package 1";
    EXPECT_TRUE(kindAllowedAt(60, Kind::Transparency));
    EXPECT_FALSE(kindAllowedAt(60, Kind::Refraction));
    EXPECT_TRUE(kindAllowedAt(120, Kind::Refraction));
}

TEST(RaycastLevels, ALessonThatCannotBeFollowedFailsItsProof) {
    // The second mirror starts in its answer, so the first move of the lesson already solves it.
    const raycast::Level level = levelOf({"3^3", "1^1^1^1^1^1^1^1^1", "4^1|6^1", "null", "3^l", "0^d^ru", "1^1|6^1"});
    // As an ordinary level the row is accepted, because its start is not yet the answer; the
    // lesson alone needs a move left for the second block.
    EXPECT_TRUE(prove(level, false));
    EXPECT_THAT(prove(level, true).error(), HasSubstr("lesson"));
    EXPECT_THAT(prove(levelOf({"3^3", "1^1^1^1^1^1^1^1^1", "1^1", "null", "3^l", "0^d^ru", "1^1"}), false).error(),
                HasSubstr("solved at the start"));
}

}  // namespace
}  // namespace levels::lasers
