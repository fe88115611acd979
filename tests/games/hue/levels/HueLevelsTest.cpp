/*
 * Checks the hue level tools against the stored tables and against small boards written as text
 * rows. levelOf parses a row into a level, which is then measured, given an identity or put
 * through a proof. The distance and the difference have tests of their own because the proof
 * refuses boards on both grounds.
 */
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

TEST(HueLevels, TheDifferenceOfTwoColoursIsThatOfCiede2000) {
    // Published pairs that try the hue's turn, the blues' rotation and the greys, with their differences.
    struct Pair {
        Lab one, other;
        double difference;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        {{50, -0.001, 2.49}, {50, 0.0011, -2.49}, 4.7461},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
    };
    // The pairs ending in 0.0009 and 0.0011 lie on either side of a half turn between the hues:
    // the mean hue flips to the other side, and the difference jumps from 7.1792 to 7.2195. Both
    // orders are tried because the measure has to be symmetric.
    for (const Pair& pair : pairs) {
        EXPECT_NEAR(differenceOf(pair.one, pair.other), pair.difference, 1e-4) << pair.difference;
        EXPECT_NEAR(differenceOf(pair.other, pair.one), pair.difference, 1e-4) << pair.difference;
    }
}

TEST(HueLevels, ATurnedOrMirroredBoardIsACopy) {
    const std::string base = identityOf(levelOf({"3x4", "10^20^30|200^20^30|200^220^30|10^220^230", "0^2"}));
    EXPECT_EQ(base, identityOf(levelOf({"3x4", "200^20^30|10^20^30|10^220^230|200^220^30", "0^2"})));
    // Half a turn sends cell i of the twelve to 11 - i, so the fixed tiles 0 and 2 become 11 and
    // 9.
    EXPECT_EQ(base, identityOf(levelOf({"3x4", "200^220^30|10^220^230|10^20^30|200^20^30", "9^11"})));
    // The colours are the same and only fixed tile 2 is gone, so the identity has to cover the
    // fixed tiles too.
    EXPECT_NE(base, identityOf(levelOf({"3x4", "10^20^30|200^20^30|200^220^30|10^220^230", "0"})));
}

TEST(HueLevels, ABoardWithTilesTooAlikeFailsItsProof) {
    EXPECT_THAT(prove(levelOf({"3x2", "0^0^0|255^255^255|255^255^255|0^0^0", ""}), 5).error(), HasSubstr("apart"));
    EXPECT_TRUE(prove(levelOf({"2x2", "0^0^0|255^255^255|255^0^0|0^0^255", ""}), 5));
    // Two deep blues eight steps apart: far enough in CIELAB, too alike to the eye.
    const hue::Level blues = levelOf({"2x2", "0^0^120|0^0^128|255^255^0|255^0^0", ""});
    // The distance clears the 3 that is passed to prove below, so the refusal can only come from
    // the second measure, with its own limit.
    EXPECT_GT(leastDistance(blues), 3);
    EXPECT_LT(leastDifference(blues), kLeastDifference);
    EXPECT_THAT(prove(blues, 3).error(), HasSubstr("CIEDE2000"));
}

}  // namespace
}  // namespace levels::gradient
