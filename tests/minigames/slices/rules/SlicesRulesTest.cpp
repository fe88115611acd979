/*
 * Checks the rules of a ring game in which slices of one to three sixths drop into round targets.
 * Sectors become bit masks, so expected coverage and overlaps can be compared directly. Most game
 * tests restore a position from one line of text, tap a target and read the result back through
 * the move, the score or the saved text. That text holds six targets with sector 0 leftmost, then
 * type and angle of the current and of the next slice, then the score. Fixed seeds make the draws
 * repeatable.
 */
#include <gtest/gtest.h>

#include "minigames/slices/rules/Slices.h"

namespace minigames::slices {
namespace {

unsigned sectors(std::initializer_list<int> list) {
    unsigned mask = 0;
    for (const int sector : list) mask |= 1u << sector;
    return mask;
}

// A slice starts at sector angle / 60 and runs on for as many sectors as its type, modulo six:
// type 3 at 240 starts at 4 and covers 4, 5 and 0.
TEST(Slices, ASliceCoversItsSectorsClockwiseAndWrapsRound) {
    EXPECT_EQ((Slice{3, 240}.mask()), sectors({4, 5, 0}));
    EXPECT_EQ((Slice{3, 300}.mask()), sectors({5, 0, 1}));
    EXPECT_EQ((Slice{2, 300}.mask()), sectors({5, 0}));
    EXPECT_EQ((Slice{1, 120}.mask()), sectors({2}));
    const Target target{sectors({0, 3})};
    EXPECT_TRUE(target.fits({2, 60}));
    EXPECT_FALSE(target.fits({2, 0}));
    EXPECT_FALSE(target.fits({2, 120}));
    // Both slices want sector 1, so they collide with each other although either alone would fit.
    // At 240 the single sixth moves to sector 4, which is free.
    EXPECT_FALSE(target.fitsBoth({2, 60}, {1, 60}));
    EXPECT_TRUE(target.fitsBoth({2, 60}, {1, 240}));
}

TEST(Slices, TheDrawGivesOneTwoAndThreeSixthsSixThreeAndOneTimesInTen) {
    Random random(3);
    std::array<int, 4> counts{};
    for (int i = 0; i < 10'000; ++i) {
        const Slice slice = drawSlice(random);
        ++counts[slice.type];
        EXPECT_EQ(slice.angle % 60, 0);
        EXPECT_LE(slice.angle, 300);
    }
    // With 10,000 draws the standard deviations are about 49, 46 and 30, so these margins lie some
    // six deviations out and still tell the three weights apart.
    EXPECT_NEAR(counts[1], 6000, 300);
    EXPECT_NEAR(counts[2], 3000, 300);
    EXPECT_NEAR(counts[3], 1000, 200);
}

TEST(Slices, ACompletedTargetBurstsWithItsNeighboursAndScoresTheirSectors) {
    Game game(Random(1));
    // Target 0 lacks only sector 5, and the current slice is one sixth at 300, which is sector 5.
    // The ring closes, so the neighbours of target 0 are targets 5 and 1.
    ASSERT_TRUE(game.restore("111110,111000,000000,000000,000000,110000,1,300,1,0,4"));
    const Move move = game.tap(0);
    EXPECT_TRUE(move.burst);
    // One for the slice of one sixth, six for the completed target, two from target 5 and three
    // from target 1: 12 on top of the restored 4.
    EXPECT_EQ(move.points, 1 + 6 + 2 + 3);
    EXPECT_EQ(game.score(), 4 + 12);
    for (const int index : {5, 0, 1}) EXPECT_EQ(game.target(index).filled, 0u) << index;
    EXPECT_FALSE(move.over) << "a burst leaves an empty target for the next slice";
    EXPECT_EQ(game.rescueChance(), 98);
}

TEST(Slices, ASliceThatDoesNotFitChangesNothing) {
    Game game(Random(1));
    // Three sixths at angle 0 need sectors 0 to 2, and sector 0 of target 0 is taken. Comparing
    // the saved text covers the targets, both slices and the score at once.
    ASSERT_TRUE(game.restore("100000,000000,000000,000000,000000,000000,3,0,1,0,0"));
    const std::string before = game.saveText();
    EXPECT_FALSE(game.tap(0).placed);
    EXPECT_EQ(game.saveText(), before);
}

TEST(Slices, ATightRingSteersTheNextSliceToAnotherTarget) {
    for (int seed = 0; seed < 50; ++seed) {
        Game game{Random(static_cast<std::uint32_t>(seed))};
        // Every target has two free sectors opposite each other: a pair of sixths fits nowhere.
        ASSERT_TRUE(game.restore("011011,011011,011011,011011,011011,101101,1,0,1,0,0"));
        const Move move = game.tap(0);  // takes sector 0 of target 0; the current becomes one sixth at 0
        ASSERT_TRUE(move.placed);
        const Slice current = game.current();
        const Slice next = game.next();
        bool some = false;
        for (int i = 0; i < kTargets; ++i) {
            some = some || game.target(i).fitsBoth(current, next);
        }
        bool elsewhere = false;
        // The first target that takes the current slice is set aside, because the next slice has
        // to find room in a different one. Here that is target 1: target 0 has just lost its
        // sector 0. kTargets means none was found.
        int first = kTargets;
        for (int i = 0; i < kTargets && first == kTargets; ++i) {
            if (game.target(i).fits(current)) first = i;
        }
        for (int i = 0; i < kTargets; ++i) elsewhere = elsewhere || (i != first && game.target(i).fits(next));
        // Either the free draw left a target for both, or the rescue paid for one elsewhere.
        if (game.rescueChance() == 100) {
            EXPECT_TRUE(some) << seed;
        } else {
            EXPECT_EQ(game.rescueChance(), 95) << seed;
            EXPECT_TRUE(elsewhere) << seed;
        }
    }
}

TEST(Slices, SavedRunsComeBackAndBrokenOnesChangeNothing) {
    Game game(Random(2));
    ASSERT_TRUE(game.restore("000000,000000,110000,000000,000000,000000,2,120,1,300,17"));
    EXPECT_EQ(game.saveText(), "000000,000000,110000,000000,000000,000000,2,120,1,300,17");
    const std::string before = game.saveText();
    // In order: a target too few, a target of five sectors, type 4, an angle off the 60 degree
    // grid, a negative score, a target already full, a letter for a sector, and a position where
    // each target has a single gap, so the current two sixths fit nowhere.
    for (const char* text : {"000000,000000,110000,000000,000000,2,120,1,300,17",
                             "000000,000000,11000,000000,000000,000000,2,120,1,300,17",
                             "000000,000000,110000,000000,000000,000000,4,120,1,300,17",
                             "000000,000000,110000,000000,000000,000000,2,130,1,300,17",
                             "000000,000000,110000,000000,000000,000000,2,120,1,300,-17",
                             "000000,000000,110000,000000,000000,111111,2,120,1,300,17",
                             "0000a0,000000,110000,000000,000000,000000,2,120,1,300,17",
                             "111011,110111,111101,101111,111110,011111,2,0,1,0,3"}) {
        EXPECT_FALSE(game.restore(text)) << text;
        EXPECT_EQ(game.saveText(), before);
    }
}

TEST(Slices, AGreedyPlayerPlaysRunsToTheirEndAndEverySaveComesBack) {
    for (int run = 0; run < 100; ++run) {
        Game game{Random(static_cast<std::uint32_t>(run))};
        int moves = 0;
        while (game.canGoOn() && moves < 100'000) {
            const std::optional<int> best = game.fullestTakingTarget();
            ASSERT_TRUE(best);
            // The suggested target must be at least as full as any other that accepts the current
            // slice; fuller ones that refuse it don't count.
            for (int i = 0; i < kTargets; ++i) {
                if (game.target(i).fits(game.current())) {
                    EXPECT_LE(game.target(i).count(), game.target(*best).count());
                }
            }
            const Move move = game.tap(*best);
            ASSERT_TRUE(move.placed);
            ++moves;
            // A finished run is not saved and restored here, since restore turns down a position
            // without room for the current slice.
            if (move.over) break;
            const std::string text = game.saveText();
            Game restored(Random(9));
            ASSERT_TRUE(restored.restore(text)) << text;
            EXPECT_EQ(restored.saveText(), text);
        }
        EXPECT_GT(moves, 3);
        // Shows that the run ended by the rules and not by the limit of 100,000 moves.
        EXPECT_FALSE(game.canGoOn());
        EXPECT_FALSE(game.fullestTakingTarget());
    }
}

}  // namespace
}  // namespace minigames::slices
