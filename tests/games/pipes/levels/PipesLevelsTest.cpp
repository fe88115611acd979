#include <gmock/gmock.h>

#include "levels/pipes/Drafts.h"
#include "levels/pipes/PipesFamily.h"
#include "levels/pipes/Solver.h"
#include "levels/shared/Generate.h"
#include "levels/shared/Verify.h"

namespace levels::plumbing {
namespace {

using testing::HasSubstr;

pipes::Level levelOf(const Row& row) {
    auto level = plumbing::levelOf(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(PipesLevels, TheSeedsGiveTheShippedTables) {
    for (const Table& table : pipesFamily().tables) {
        EXPECT_TRUE(*generateInFamily(pipesFamily(), table, ZN_LEVELS_FOLDER, 2) == *readTable(table, ZN_LEVELS_FOLDER))
            << table.file;
    }
}

TEST(PipesLevels, TheSearchCountsAnswersByOpeningsUpToTwo) {
    const std::pair<Row, int> cases[] = {
        // A source, a straight and a sink in a row: the straight has one way.
        {{"3", "3^1^1^0^0^0^0^0^0", "51^2^61^0^0^0^0^0^0", "3^0^1^0^0^0^0^0^0"}, 1},
        // A crossing has one way whatever its rotation; a double elbow two.
        {{"3", "0^2^0^3^0^1^0^0^0", "0^51^0^52^3^62^0^61^0", "0^2^0^3^1^1^0^0^0"}, 1},
        {{"3", "0^2^0^3^0^1^0^0^0", "0^51^0^62^7^61^0^52^0", "0^2^0^3^1^1^0^0^0"}, 1},
        // Both sinks want the one colour, so the double elbow may send each source to either.
        {{"3", "0^2^0^3^0^1^0^0^0", "0^51^0^61^7^61^0^51^0", "0^2^0^3^1^1^0^0^0"}, 2},
    };
    for (const auto& [row, answers] : cases) {
        const auto level = plumbing::levelOf(row);
        ASSERT_TRUE(level) << level.error();
        EXPECT_EQ(countSolutions(*level).solutions, answers) << row[2];
    }
}

TEST(PipesLevels, ATurnedMirroredOrRecolouredBoardIsACopy) {
    const std::string base =
        identityOf(levelOf({"3", "3^1^2^0^0^0^0^0^0", "51^2^1^0^0^2^0^0^61", "3^0^0^0^0^1^0^0^0"}));
    // The same line mirrored left to right, and with primary 1 taken by 3.
    EXPECT_EQ(base, identityOf(levelOf({"3", "3^1^1^0^0^0^0^0^0", "1^2^53^2^0^0^63^0^0", "0^0^1^1^0^0^0^0^0"})));
    EXPECT_NE(base, identityOf(levelOf({"3", "3^1^1^0^0^0^0^0^0", "51^2^61^0^0^0^0^0^0", "3^0^1^0^0^0^0^0^0"})));
}

TEST(PipesLevels, AFaultyLevelFailsItsProof) {
    const std::pair<Row, const char*> cases[] = {
        {{"3", "3^1^2^0^0^0^0^0^0", "51^2^1^0^0^2^0^0^61", "3^1^2^0^0^0^0^0^0"}, "solved at the start"},
        {{"3", "3^2^1^0^0^0^0^0^0", "51^4^52^0^64^0^0^0^0", "3^0^1^0^0^0^0^0^0"}, "only 1 pieces for the hints"},
    };
    for (const auto& [row, reason] : cases) {
        EXPECT_THAT(prove(levelOf(row), false).error(), HasSubstr(reason)) << row[2];
    }
}

}  // namespace
}  // namespace levels::plumbing
