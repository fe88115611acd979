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
    EXPECT_EQ(tiny()->steps, 2);
    EXPECT_FALSE(global().getGameContinue());

    play(0, 1, 4);
    EXPECT_EQ(tiny()->steps, 0) << "only continuing restores";
}

TEST_F(Resume, AnotherGamesOrPackagesLineWithTheSameIdIsNotRestored) {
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
