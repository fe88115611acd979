#include <gmock/gmock.h>

#include "levels/hue/HueFamily.h"
#include "levels/shared/Generate.h"
#include "levels/shared/TableFile.h"

namespace levels::gradient {
namespace {

using testing::HasSubstr;

hue::Level levelOf(const hue::LevelRow& row) {
    auto level = hue::Level::parse(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(HueLevels, TheSeedsGiveTheShippedTables) {
    for (const Table& table : hueFamily().tables) {
        EXPECT_TRUE(*generate(table, 2) == *readTable(table, ZN_LEVELS_FOLDER)) << table.file;
    }
}

TEST(HueLevels, TheLeastDistanceIsThatOfTheNearestPair) {
    // Black to white in three steps along both rows: the nearest tiles are the two greys of one column.
    const hue::Level level = levelOf({"3x2", "0^0^0|255^255^255|255^255^255|0^0^0", ""});
    EXPECT_NEAR(leastDistance(level), 0, 1e-9) << "the two rows are alike";
    const hue::Level apart = levelOf({"2x2", "0^0^0|255^255^255|255^0^0|0^0^255", ""});
    EXPECT_GT(leastDistance(apart), 50);
}

TEST(HueLevels, ATurnedOrMirroredBoardIsACopy) {
    const std::string base = identityOf(levelOf({"3x4", "10^20^30|200^20^30|200^220^30|10^220^230", "0^2"}));
    EXPECT_EQ(base, identityOf(levelOf({"3x4", "200^20^30|10^20^30|10^220^230|200^220^30", "0^2"})));
    EXPECT_EQ(base, identityOf(levelOf({"3x4", "200^220^30|10^220^230|10^20^30|200^20^30", "9^11"})));
    EXPECT_NE(base, identityOf(levelOf({"3x4", "10^20^30|200^20^30|200^220^30|10^220^230", "0"})));
}

TEST(HueLevels, ABoardWithTilesTooAlikeFailsItsProof) {
    EXPECT_THAT(prove(levelOf({"3x2", "0^0^0|255^255^255|255^255^255|0^0^0", ""}), 5).error(), HasSubstr("apart"));
    EXPECT_TRUE(prove(levelOf({"2x2", "0^0^0|255^255^255|255^0^0|0^0^255", ""}), 5));
}

}  // namespace
}  // namespace levels::gradient
