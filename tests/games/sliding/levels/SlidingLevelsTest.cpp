/*
 * Checks the shipped level tables and the proof and rating behind them. The rows of the sokoban
 * and escape families are read from ZN_LEVELS_FOLDER and verified, while hand-written rows go
 * straight to a table's prove and rate, to pin which are refused and which count as the same
 * level. A row is a list of text fields, and a list inside a field is parted by '^'.
 */
#include <gmock/gmock.h>

#include "levels/shared/Verify.h"
#include "levels/sliding/escape/EscapeDrafts.h"
#include "levels/sliding/escape/EscapeFamily.h"
#include "levels/sliding/sokoban/SokobanFamily.h"

namespace levels {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(SlidingLevels, ShippedLevelsPassTheirProof) {
    std::size_t count = 0;
    for (const Family& family : {sokobanFamily(), escapeFamily()}) {
        for (const Table& table : family.tables) {
            const auto rows = readTable(table, ZN_LEVELS_FOLDER);
            // The assertion ends the test on a read error, before rows is dereferenced.
            ASSERT_TRUE(rows) << rows.error();
            EXPECT_THAT(verify(table, *rows, 2), IsEmpty()) << table.file;
            count += rows->size();
        }
    }
    EXPECT_EQ(count, 750u);
}

TEST(SlidingLevels, ASolutionThatDoesNotPlayFailsTheProof) {
    // A room of three by two, with one box to push one cell to the right.
    const std::string cells = "0^0^0^0^0^0^1^1^1^0^0^1^1^1^0^0^0^0^0^0";
    const Table table = sokobanFamily().tables.front();
    EXPECT_TRUE(table.prove(5, {"5^4", cells, "7", "8", "6", "r"}));
    EXPECT_THAT(table.prove(5, {"5^4", cells, "7", "8", "6", "u"}).error(), HasSubstr("off its goal"));
    EXPECT_THAT(table.prove(5, {"5^4", cells, "7", "8", "6", "dr"}).error(), HasSubstr("blocked"));
    // These letters do solve the room: u, then r pushes 12 to 13, l and d lead back to 6, and r
    // pushes 7 to 8. The refusal comes from the number of boxes alone.
    EXPECT_THAT(table.prove(0, {"5^4", cells, "7^12", "8^13", "6", "urldr"}).error(), HasSubstr("2 boxes"));
}

TEST(SlidingLevels, TheEscapeLessonSlidesItsBlockDown) {
    const Table table = escapeFamily().tables.front();
    EXPECT_TRUE(table.prove(0, {"6", "18^15", "1^0", "2^2", "1^0"}));
    EXPECT_THAT(table.prove(0, {"6", "18^21", "1^0", "2^2", "1^0"}).error(), HasSubstr("slide down"));
    EXPECT_THAT(table.prove(3, {"6", "18^29", "1^0", "2^2", "1^0"}).error(), HasSubstr("at once"));
}

TEST(SlidingLevels, TheFewestSlidesCountTheKeysLast) {
    const auto level = escaping::levelOf({"6", "18^15", "1^0", "2^2", "1^0"});
    ASSERT_TRUE(level);
    // One slide takes the block from rows 2-3 to rows 1-2, clear of row 3, and the second takes
    // the key out.
    EXPECT_EQ(*escaping::fewestSlides(*level), 2);
}

TEST(SlidingLevels, StartsThatSlideIntoEachOtherAreOneEscape) {
    const Table table = escapeFamily().tables.front();
    const auto identity = [&](const std::string& cells) {
        const auto rating = table.rate({"6", cells, "1^0", "2^2", "1^0"});
        EXPECT_TRUE(rating) << rating.error();
        return rating ? rating->identity : "";
    };
    EXPECT_EQ(identity("18^15"), identity("18^3")) << "the block slid down";
    EXPECT_EQ(identity("18^15"), identity("19^9")) << "the key moved too";
    EXPECT_NE(identity("18^15"), identity("18^16")) << "a block in another column";
}

}  // namespace
}  // namespace levels
