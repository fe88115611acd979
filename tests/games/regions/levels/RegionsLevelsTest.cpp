#include <gmock/gmock.h>

#include "levels/regions/ChainSearch.h"
#include "levels/regions/PaintSearch.h"
#include "levels/regions/Proof.h"

namespace levels::regions {
namespace {

using ::regions::ChainLevel;
using ::regions::PaintLevel;

TEST(RegionsLevels, TheCoverSearchCountsEveryWayOfPainting) {
    struct Case {
        ::regions::Grid grid;
        std::vector<::regions::Clue> clues;
        int covers;
    };
    const Case cases[] = {
        {{2, 1}, {{0, 2}}, 1},
        {{2, 2}, {{0, 2}, {3, 2}}, 2},
        // The corner at cell 0 must go up and right, which leaves three cells for the 3.
        {{3, 2}, {{0, 31}, {5, 3}}, 1},
        // The only square for the rectangle leaves two cells for a 3.
        {{3, 2}, {{0, 10}, {5, 3}}, 0},
        {{3, 2}, {{0, 3}, {5, 3}}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countCovers(c.grid, c.clues, 5, 100'000).solutions, c.covers) << c.clues.back().id;
    }
}

TEST(RegionsLevels, AShapeClueAdmitsOnlyItsOwnShapes) {
    const ::regions::Grid grid{4, 4};
    // A cross with its clue at the centre fits a 4 by 4 board in as many ways as its arms can run.
    const std::vector<CellSet> crosses = admittedRegions(grid, {{5, 52}}, 0);
    EXPECT_EQ(crosses.size(), 4u);
    // An H needs three rows and three columns at least, and its clue anywhere in it.
    EXPECT_TRUE(admittedRegions({2, 5}, {{0, 100}}, 0).empty());
    EXPECT_FALSE(admittedRegions({3, 3}, {{0, 100}}, 0).empty());
}

TEST(RegionsLevels, TheChainSearchCountsEveryWay) {
    const auto one = ChainLevel::parse({"3^3", "3^3^3", "0^2^4", "0^3^6|2^5^8|4^1|4^7"});
    ASSERT_TRUE(one) << one.error();
    EXPECT_EQ(countChains(*one, 5, 100'000).solutions, 1);
    // Two 2s side by side can only go up; two 2s in opposite corners may swap the free cells.
    const auto two = ChainLevel::parse({"2^2", "2^2", "0^1", "0^2|1^3"});
    ASSERT_TRUE(two) << two.error();
    EXPECT_EQ(countChains(*two, 5, 100'000).solutions, 1);
    const auto many = ChainLevel::parse({"2^2", "2^2", "0^3", "0^1|3^2"});
    ASSERT_TRUE(many) << many.error();
    EXPECT_EQ(countChains(*many, 5, 100'000).solutions, 2);
}

TEST(RegionsLevels, AProofFailsALevelWithTwoAnswers) {
    EXPECT_THAT(provePainting(7, {"2^2", "0^3", "2^2", "0^1|3^2"}, false).error(), testing::HasSubstr("2 covers"));
    EXPECT_THAT(proveChains(7, {"2^2", "2^2", "0^3", "0^1|3^2"}).error(), testing::HasSubstr("2 ways"));
    EXPECT_TRUE(provePainting(0, {"2^1", "0", "2", "0^1"}, true));
}

}  // namespace
}  // namespace levels::regions
