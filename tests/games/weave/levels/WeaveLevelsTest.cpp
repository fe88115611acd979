#include <gmock/gmock.h>

#include "levels/shared/Generate.h"
#include "levels/shared/Verify.h"
#include "levels/weave/Corners.h"
#include "levels/weave/Drafts.h"
#include "levels/weave/Proof.h"
#include "levels/weave/WeaveFamily.h"

namespace levels::rope {
namespace {

using weave::Level;
using weave::Variant;

TEST(WeaveLevels, EveryShippedLevelPassesItsProof) {
    std::size_t count = 0;
    for (const Table& table : weaveFamily().tables) {
        const auto rows = readTable(table, ZN_LEVELS_FOLDER);
        ASSERT_TRUE(rows) << rows.error();
        EXPECT_THAT(verify(table, *rows, 2), testing::IsEmpty());
        count += rows->size();
    }
    EXPECT_EQ(count, 350u);
}

TEST(WeaveLevels, TheSeedsGiveTheShippedTables) {
    for (const Table& table : weaveFamily().tables) {
        EXPECT_TRUE(*generate(table, 2) == *readTable(table, ZN_LEVELS_FOLDER)) << table.file;
    }
}

TEST(WeaveLevels, OnlyEndsTurnsAndBranchesNeedAPeg) {
    // N = 5: an L from (0, 0) over (2, 0) to (2, 2), drawn in three pieces, and a plus around (2, 2).
    EXPECT_THAT(cornersOf({{0, 1}, {1, 2}, {2, 12}}, 5, true), testing::ElementsAre(0, 2, 12));
    const std::vector<weave::Span> plus{{10, 14}, {2, 22}};
    EXPECT_THAT(cornersOf(plus, 5, true), testing::ElementsAre(2, 10, 12, 14, 22));
    EXPECT_THAT(cornersOf(plus, 5, false), testing::ElementsAre(2, 10, 14, 22));
}

TEST(WeaveLevels, AnAnswerLongerThanTheMissingCornersFailsTheProof) {
    // N = 3: the bottom row pulled over the middle and then over the top right corner, which leaves the middle peg
    // on a straight line: two moves where one would do.
    const auto level = levelOf(Variant::Plain, {"3", "0^2", "0^4|4^8|8^2", "0^2^4|4^2^8"});
    ASSERT_TRUE(level) << level.error();
    EXPECT_THAT(prove(*level).error(), testing::HasSubstr("corners are missing"));
}

TEST(WeaveLevels, TurnedMirroredAndSwappedLevelsAreCopies) {
    const auto identity = [](Variant variant, const Row& row) { return identityOf(*levelOf(variant, row)); };
    // N = 3: the bottom row over the middle, and the same on the left column or one row up on a larger board.
    const std::string plain = identity(Variant::Plain, {"3", "0^2", "4^0|4^2", "0^2^4"});
    EXPECT_EQ(plain, identity(Variant::Plain, {"3", "0^6", "4^0|4^6", "0^6^4"}));
    EXPECT_EQ(plain, identity(Variant::Plain, {"4", "4^6", "9^4|9^6", "4^6^9"}));
    EXPECT_NE(plain, identity(Variant::Plain, {"3", "0^2", "7^0|7^2", "0^2^7"}));
    const Row two{"4", "0^3", "12^15", "5^0|5^3", "9^12|9^15", "0^3^5", "12^15^9"};
    const Row swapped{"4", "12^15", "0^3", "9^12|9^15", "5^0|5^3", "12^15^9", "0^3^5"};
    EXPECT_EQ(identity(Variant::Two, two), identity(Variant::Two, swapped));
}

}  // namespace
}  // namespace levels::rope
