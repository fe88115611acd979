#include <gmock/gmock.h>

#include "levels/shared/Generate.h"
#include "levels/shared/Verify.h"
#include "levels/tangram/Covers.h"
#include "levels/tangram/TangramFamily.h"

namespace levels::tangram {
namespace {

using ::tangram::Board;

// A board of 2: the bottom row, and the top row's two cells.
const Row kThreePieces{"2", "0^1^2^3|4^5|6^7", "0^1^4|0^4^3|1^2^5|1^5^4|3^4^7|3^7^6|4^5^8|4^8^7", "2^0^1", "3^1^2"};

TEST(TangramLevels, EveryShippedLevelPassesItsProof) {
    std::size_t count = 0;
    for (const Table& table : tangramFamily().tables) {
        const auto rows = readTable(table, ZN_LEVELS_FOLDER);
        ASSERT_TRUE(rows) << rows.error();
        EXPECT_THAT(verify(table, *rows, 2), testing::IsEmpty()) << table.file;
        count += rows->size();
    }
    EXPECT_EQ(count, 1550u);
}

TEST(TangramLevels, TheSeedsGiveTheShippedTables) {
    // The quicker tables; the others take minutes and come from the same drafting.
    for (const Table& table : tangramFamily().tables) {
        if (table.file != "TangramData.csv" && table.file != "TangramData_Master.csv") continue;
        const auto made = generateInFamily(tangramFamily(), table, ZN_LEVELS_FOLDER, 2);
        ASSERT_TRUE(made) << made.error();
        EXPECT_TRUE(*made == *readTable(table, ZN_LEVELS_FOLDER)) << table.file;
    }
}

TEST(TangramLevels, CoversCountAlikePiecesOnceAndFixedPiecesCutThemDown) {
    const auto level = levelOf(Board::Picture, kThreePieces);
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(countCovers(*level, 10), 2);  // the bar at the bottom or the top; the two cells swap unseen
    Row fixed = kThreePieces;
    fixed[3] = "0^1";
    fixed[4] = "1^2^100";
    const auto rectangles = levelOf(Board::Rectangles, fixed);
    ASSERT_TRUE(rectangles) << rectangles.error();
    EXPECT_EQ(countCovers(*rectangles, 10), 1);
}

TEST(TangramLevels, TurnedMirroredRenumberedAndFixedLevelsAreCopies) {
    const auto identity = [](const Row& row) { return identityOf(*levelOf(Board::Picture, row)); };
    const std::string plain = identity(kThreePieces);
    // The bar on the left column instead, pieces listed in another order.
    const Row turned{"2", "0^4^1^5|2^3|6^7", "0^4^3|3^4^7|1^2^5|1^5^4|0^1^4|3^7^6|4^5^8|4^8^7", "0^1^2", "1^2^3"};
    EXPECT_EQ(plain, identity(turned));
    // The same cut of a rectangle with a piece laid for the player has the same answer.
    const auto cut = [](const Row& row) { return identityOf(*levelOf(Board::Rectangles, row)); };
    Row fixed = kThreePieces;
    fixed[3] = "0^1";
    fixed[4] = "1^2^100";
    EXPECT_EQ(cut(kThreePieces), cut(fixed));
    // The lower left cell shared out between the other two is another picture.
    const Row other{"2", "0^2^3|1^4^5|6^7", kThreePieces[2], "0^1^2", "1^2^3"};
    EXPECT_NE(plain, identity(other));
}

TEST(TangramLevels, TheProofFindsAPieceThatFallsApartOrASecondCover) {
    Row split = kThreePieces;
    split[1] = "0^1^6^7|4^5|2^3";  // the bottom left cell with the top right one
    const auto apart = levelOf(Board::Picture, split);
    ASSERT_TRUE(apart) << apart.error();
    EXPECT_THAT(prove(*apart, false).error(), testing::HasSubstr("falls apart"));
    const auto level = levelOf(Board::Picture, kThreePieces);
    EXPECT_TRUE(prove(*level, false)) << prove(*level, false).error();
    EXPECT_THAT(prove(*level, true).error(), testing::HasSubstr("more than one cover"));
}

}  // namespace
}  // namespace levels::tangram
