/*
 * Checks the level tables against their generator, and the parts of that generator on their own:
 * what a recipe's drafts contain, when two boards count as one, how long the search runs and what
 * the proof demands. Rows, drafted or written by hand, become levels through one helper, which
 * reports a row that does not parse. Their five texts are size, cells, solution, bridges and
 * jumps, in that order.
 */
#include <gmock/gmock.h>

#include "games/fill/rules/Puzzle.h"
#include "levels/fill/Drafts.h"
#include "levels/fill/FillFamily.h"
#include "levels/shared/Generate.h"
#include "levels/shared/TableFile.h"

namespace levels::filling {
namespace {

using testing::HasSubstr;

fill::Level levelOf(const Row& row) {
    // Qualified to reach the enclosing namespace's function; the bare name would find this helper
    // first.
    auto level = filling::levelOf(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(FillLevels, TheSeedsGiveTheShippedTables) {
    for (const Table& table : fillFamily().tables) {
        EXPECT_TRUE(*generateInFamily(fillFamily(), table, ZN_LEVELS_FOLDER, 2) == *readTable(table, ZN_LEVELS_FOLDER))
            << table.file;
    }
}

TEST(FillLevels, ADraftHasTheBridgesAndJumpsOfItsRecipe) {
    const Recipe recipe{7, 7, {1, 2}, {1, 2}, 0.2f};
    int drafts = 0;
    // A seed may give no draft and is passed over. The count checked after the loop keeps the test
    // from passing on too few drafts.
    for (std::uint32_t seed = 0; seed < 200 && drafts < 20; ++seed) {
        Random random(seed);
        const auto row = draftOf(recipe)(random);
        if (!row) continue;
        ++drafts;
        const fill::Level level = levelOf(*row);
        const auto count = [&](fill::CellKind kind) { return std::ranges::count(level.cells, kind); };
        EXPECT_GE(count(fill::CellKind::Bridge), 1);
        EXPECT_LE(count(fill::CellKind::Bridge), 2);
        // A jump is a pair of cells, so one or two jumps make two to four cells.
        EXPECT_GE(count(fill::CellKind::Jump), 2);
        EXPECT_LE(count(fill::CellKind::Jump), 4);
        // A fifth of 49 cells is 9.8, which the integer division cuts to 9.
        EXPECT_LE(count(fill::CellKind::Hidden), 49 / 5);
        EXPECT_TRUE(prove(level, std::nullopt)) << (*row)[2];
    }
    EXPECT_GT(drafts, 5);
}

TEST(FillLevels, ABoardIsOneLevelWhereverItsStrokeStarts) {
    const fill::Level corner = levelOf({"3^3", "1^1^1^1^1^1^1^1^1", "0^1^2^5^4^3^6^7^8", "", ""});
    const fill::Level middle = levelOf({"3^3", "1^1^1^1^1^1^1^1^1", "4^1^0^3^6^7^8^5^2", "", ""});
    EXPECT_EQ(identityOf(corner), identityOf(middle));
    // Cell 4 is a hole here, so the set of cells differs and not just the stroke.
    const fill::Level holed = levelOf({"3^3", "1^1^1^1^0^1^1^1^1", "0^1^2^5^8^7^6^3", "", ""});
    EXPECT_NE(identityOf(corner), identityOf(holed));
}

TEST(FillLevels, TheSearchFindsAStrokeWhereThereIsOne) {
    // A snake needs few positions; a grid that no stroke fills runs the search to its cap.
    const fill::Level snake = levelOf({"3^3", "1^1^1^1^1^1^1^1^1", "0^1^2^5^4^3^6^7^8", "", ""});
    EXPECT_LT(searchNodes(snake, 1000), 100);
    const fill::Level jump = levelOf({"4^3", "1^1^1^0^1^1^1^1^1^1^1^1", "0^1^2^10^11^7^6^5^4^8^9", "", "2^10"});
    EXPECT_LT(searchNodes(jump, 1000), 1000);
}

TEST(FillLevels, ALessonMustTeachWhatItsPackageBrings) {
    const fill::Level plain = levelOf({"3^3", "1^1^1^1^1^1^1^1^1", "0^1^2^5^4^3^6^7^8", "", ""});
    EXPECT_TRUE(prove(plain, 0));
    const Status noBridge = prove(plain, 50);
    ASSERT_FALSE(noBridge);
    EXPECT_THAT(noBridge.error(), HasSubstr("does not show"));
    const fill::Level bridge = levelOf({"3^3", "0^1^1^1^1^1^0^1^1", "3^4^5^8^7^4^1^2", "4", ""});
    EXPECT_TRUE(prove(bridge, 50));
}

}  // namespace
}  // namespace levels::filling
