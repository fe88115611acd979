/*
 * Plays the small test puzzle in the running game, leaves it midway and comes back, to see when a
 * position is restored. The position lies in lastpath.txt and the level to continue under
 * key::kLastLevel; the step count of the reopened puzzle tells whether it went on or began afresh.
 */
#include "base/FileIO.h"
#include "frame/FrameTest.h"

namespace {

using Resume = FrameTest;

TEST_F(Resume, TheBoardIsBackAfterARestartWithAHintThatWasPaidFor) {
    earlierRun([](drive::Driver& run) {
        boot(run);
        run.level("FILL", 0, 1, 4);
        step(run);
        run.tap("hit/1");
    });
    resume("FILL", 1, 4);
    // One step is the tap's and one the hint's, which adds stepsPerHint, 1 by default.
    EXPECT_EQ(tiny()->steps, 2);
    EXPECT_FALSE(global().getGameContinue());
}

TEST_F(Resume, OpenedAgainALevelGoesOnAndStartedAgainItIsLeftFromTheBeginning) {
    play(0, 1, 4);
    step(game());
    play(0, 1, 4);
    EXPECT_EQ(tiny()->steps, 1) << "opened again, as from the level grid, it goes on";

    ASSERT_TRUE(game().tap("replay/1"));
    game().wait(0.5f);
    EXPECT_EQ(tiny()->steps, 0);
    play(0, 1, 4);
    EXPECT_EQ(tiny()->steps, 0) << "what was thrown away does not come back";
    resume("FILL", 1, 4);
    EXPECT_EQ(tiny()->steps, 0);
}

TEST_F(Resume, AnotherGamesOrPackagesLineWithTheSameIdIsNotRestored) {
    // The first pair changes only the game, the second only the mode; the level id is 4 each time.
    for (const auto& [mode, otherGame] : {std::pair{0, "UNROLL"}, std::pair{1, "FILL"}}) {
        play(mode, 0, 4);
        step(game());
        resume(otherGame, 0, 4);
        EXPECT_EQ(tiny()->level(), 4);
        EXPECT_EQ(tiny()->steps, 0);
    }
}

TEST_F(Resume, AnImpossiblePositionStartsTheLevelFresh) {
    play(0, 0, 4);
    // The id 4 matches, but the puzzle accepts only 0 to 2 steps, so its reader refuses the
    // payload.
    ASSERT_TRUE(file::write(folder / "lastpath.txt", "4^steps=9"));
    LogCapture log;
    resume("FILL", 0, 4);
    EXPECT_EQ(tiny()->steps, 0);
    EXPECT_EQ(log.problems().size(), 1u);
}

TEST_F(Resume, ASolvedLevelLeavesNothingToContinue) {
    play(0, 0, 4);
    EXPECT_EQ(core::store().get(key::kLastLevel), "0#0#4");
    win();
    EXPECT_EQ(*file::read(folder / "lastpath.txt"), "1");
    EXPECT_EQ(core::store().get(key::kLastLevel), key::kNoLastLevel);
}

TEST_F(Resume, ARowMayExemptOneLevel) {
    bootWith([](frame::PuzzleRow& row) { row.traits.neverResumedLevel = 4; });
    play(0, 0, 4);
    step(game());
    resume("FILL", 0, 4);
    EXPECT_EQ(tiny()->steps, 0);
}

}  // namespace
