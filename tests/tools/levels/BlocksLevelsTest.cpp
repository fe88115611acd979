/*
 * Tests the generator, the cover search, the identity and the proof of the block levels. Levels
 * are written as table rows, with the cells listed row by row as piece numbers, and parsed before
 * use.
 */
#include <gmock/gmock.h>

#include "levels/blocks/BlocksFamily.h"
#include "levels/blocks/Proof.h"
#include "levels/blocks/Search.h"
#include "levels/shared/Generate.h"
#include "levels/shared/Verify.h"

namespace levels::fitting {
namespace {

using enum blocks::BoardKind;
using blocks::Level;
using blocks::LevelRow;

TEST(BlocksLevels, TheSeedsGiveTheShippedTables) {
    for (const Table& table : blocksFamily().tables) {
        // Compares whole tables, so a change to the generator that alters a single level fails
        // here.
        EXPECT_TRUE(*generateInFamily(blocksFamily(), table, ZN_LEVELS_FOLDER, 2) ==
                    *readTable(table, ZN_LEVELS_FOLDER))
            << table.file;
    }
}

TEST(BlocksLevels, TheSearchFindsEachCoverOnce) {
    // In the second case the bar of four fits the top or the bottom row and the two equal squares
    // can change places: 2 * 2 = 4 covers.
    const std::pair<LevelRow, int> cases[] = {
        {{Square, "3^2", "1^2^2^1^1^2", "1^2"}, 1},
        {{Square, "4^3", "3^3^3^3^1^1^2^2^1^1^2^2", "1^2^3"}, 4},
        {{Triangle, "3^2", "1^1^1^2^2^2", "1^2"}, 1},
        {{TwoLayer, "2^2", "1^1^2^2", "1^2^3^4", "3^4^3^4"}, 4},
    };
    for (const auto& [row, covers] : cases) EXPECT_EQ(searchCovers(*Level::parse(row))->solutions, covers) << row.cells;
}

TEST(BlocksLevels, TheSamePiecesInATurnedOutlineAreACopy) {
    const auto identity = [](const LevelRow& row) { return identityOf(*Level::parse(row)); };
    // Pieces of 1, 2 and 3 cells match in either outline, however numbered or arranged; three
    // pieces of 2 do not.
    const std::string bars = identity({Square, "6^1", "1^2^2^3^3^3", "1^2^3"});
    EXPECT_EQ(bars, identity({Square, "1^6", "1^1^2^3^3^3", "3^2^1"}));
    EXPECT_NE(bars, identity({Square, "6^1", "1^1^2^2^3^3", "1^2^3"}));
    EXPECT_EQ(identity({Hexagon, "1^3", "1^1^2", "1^2"}), identity({Hexagon, "3^2", "1^0^0^0^2^2", "1^2"}));
    EXPECT_EQ(identity({Triangle, "4^1", "1^1^1^2", "1^2"}), identity({Triangle, "3^2", "0^1^1^2^1^0", "1^2"}));
}

TEST(BlocksLevels, APieceThatJutsOutOfTheTrayFailsTheProof) {
    EXPECT_THAT(prove(*Level::parse({Square, "2^5", "1^2^1^2^1^2^1^2^1^2", "1^2"})).error(),
                testing::HasSubstr("no room"));
}

}  // namespace
}  // namespace levels::fitting
