/*
 * Follows a level from its solving through the panel to whatever next leads to: the following
 * level, another package or the package list. The tests also check that coins, experience and
 * medals are granted once, even when the game is quit or left early, and that a level which cannot
 * be played leaves a usable screen and no trace in the saved data.
 */
#include "core/state/RuntimeParam.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/LoadingBar.h"
#include "frame/FrameTest.h"

namespace {

using game_ui::InGameLayer;
using LevelRoad = FrameTest;

TEST_F(LevelRoad, SolvingShowsThePanelAndNextStartsTheFollowingLevel) {
    play(0, 2, 7);
    // The puzzle's number runs on across packages of fifty: package 2, index 7 gives 2 × 50 + 7 =
    // 107. The title counts from one inside the package and so says 8.
    EXPECT_EQ(tiny()->level(), 107);
    EXPECT_EQ(game().text("title/level"), "Advanced-8");
    win();
    EXPECT_EQ(game().text("share/level"), "Lv 8");
    EXPECT_TRUE(frame::LevelRef::current().isPassed());

    game().tap("next");
    EXPECT_EQ(tiny()->level(), 108);
    EXPECT_EQ(game().text("title/level"), "Advanced-9");
    EXPECT_EQ(game().layers().back(), "InGameLayer");
    EXPECT_TRUE(global().m_ifClick);
}

TEST_F(LevelRoad, ARiseOfThePlayerLevelOpensTheGiftAndPaysOnce) {
    play(0, 1, 1);
    const int before = game().coins();
    // Solved by hand, because win() would wait for the panel and the coins could no longer be
    // checked before it opens.
    for (int i = tiny()->steps; i < TinyPuzzle::kSteps; ++i) step(game());
    ASSERT_GT(global().m_levelUpCoins, 0);
    ASSERT_FALSE(game().isOpen("GameOverLayer"));
    EXPECT_EQ(game().coins(), before + global().m_levelUpCoins) << "paid with the solve, before the panel opens";
    // All steps are made already, so this adds no taps and just waits for the panel.
    win();
    game().wait(2);
    EXPECT_EQ(game().text("rank"), "2");
    EXPECT_FLOAT_EQ(game().find<engine::LoadingBar>("loadingbar")->percent(), 25);
    EXPECT_EQ(game().text("prize"), "+" + std::to_string(global().m_levelUpCoins));
    const int paid = before + global().m_levelUpCoins;
    EXPECT_EQ(game().coins(), paid);

    play(0, 1, 1);
    win();
    EXPECT_FALSE(game().shows("prize")) << "a level that was passed before earns nothing";
    EXPECT_EQ(game().coins(), paid);
    EXPECT_EQ(global().m_levelExp, 1);
    EXPECT_EQ(core::store().GetIntForKey("id_165"), 2);
}

TEST_F(LevelRoad, QuittingBeforeThePanelKeepsTheLevelAndItsCoins) {
    earlierRun([](drive::Driver& run) {
        // Boots the earlier run's own driver and leaves the fixture's flag unset, so the
        // bootWith() below really starts a second run on what the first one saved.
        boot(run);
        run.level("FILL", 0, 1, 1);
        // From zero, any coins found in the second run must come from this solve.
        core::store().set(key::kCoins, 0);
        for (int i = 0; i < TinyPuzzle::kSteps; ++i) step(run);
    });
    bootWith({});
    EXPECT_TRUE(global().isGamePassedLevel(global().getGameIndexByName("FILL"), 0, 1, 1));
    EXPECT_GT(game().coins(), 0);
}

TEST_F(LevelRoad, ALastMoveMadeWhileLeavingCountsAndLeavesNoEmptyGiftForTheNextPanel) {
    play(0, 1, 1);
    game().tap("InGameLayer/home/1");
    // Hints solve the level without touches while the screen is already on its way out, so the
    // rise to level 2 happens with no panel to show its gift.
    for (int i = 0; i < TinyPuzzle::kSteps; ++i) tiny()->showHint();
    expectLeft();
    ASSERT_EQ(global().m_playerLevel, 2);

    play(0, 0, 1);
    win();
    game().wait(2);
    EXPECT_FALSE(game().shows("prize"));
}

TEST_F(LevelRoad, FinishingTheFirstPackageShowsItsMedalAndGoesOnToPackageFive) {
    play(0, 0, 49);
    pass(0, 0, 49);
    // Starts at -1 because 0 is the expected answer: the callback gets the package just finished,
    // while m_curPackage has moved on to 5.
    int previous = -1;
    InGameLayer::current()->setNextModelLevelFunc([&](int package) { previous = package; });
    win();
    EXPECT_EQ(game().find<engine::Skeleton>("getMedal/spine")->skin(), "Medal1");
    EXPECT_FALSE(game().shows("share"));
    EXPECT_TRUE(global().getMedal(global().m_curGame, 0, 0));
    EXPECT_TRUE(global().m_newPackageMedal[global().m_curGame][0][0]);

    game().tap("next");
    EXPECT_EQ(previous, 0);
    EXPECT_EQ(global().m_curPackage, 5);
    EXPECT_EQ(tiny()->level(), 250);
}

TEST_F(LevelRoad, TheLastLevelOfTheLastPackageEndsAtThePackageList) {
    for (const auto& [mode, package, index] : {std::tuple{0, 4, 49}, std::tuple{1, 0, 149}}) {
        play(mode, package, index);
        int ended = 0;
        InGameLayer::current()->setPackageSuccessBackFunc([&] { ++ended; });
        win();
        EXPECT_FALSE(game().shows("getMedal")) << "the other levels are not passed";
        game().tap("next");
        // The back key comes on top of the tap on next; the list's callback must still have run
        // just once.
        game().back();
        expectLeft();
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(LevelRoad, TheBackKeyRestoresACollapsedPanelAndThenGoesOn) {
    play(0, 0, 1);
    win();
    game().tap("min");
    game().wait(1);
    EXPECT_TRUE(game().shows("max"));
    // The first press brings the panel back and the second follows at once. The level is still 1
    // afterwards, so the second must not count as going on; the third press does.
    game().back();
    game().back();
    game().waitFor("GameOverLayer");
    EXPECT_FALSE(game().shows("max"));
    EXPECT_EQ(tiny()->level(), 1);
    game().back();
    EXPECT_EQ(tiny()->level(), 2);
}

TEST_F(LevelRoad, ALevelThatCannotBePlayedShowsAWorkingHudAndRecordsNothing) {
    bootWith({});
    const int fill = global().getGameIndexByName("FILL");
    // In turn: an index without a level, one past the end, a negative one, a package past the end
    // of each mode, an unknown mode, a game with no puzzle installed and no game at all.
    const frame::LevelRef levels[] = {{fill, 0, 0, TinyPuzzle::kMissingLevel},
                                      {fill, 0, 0, 50},
                                      {fill, 0, 0, -1},
                                      {fill, 1, 1, 0},
                                      {fill, 0, 99, 0},
                                      {fill, 7, 0, 0},
                                      {global().getGameIndexByName("ROPE"), 0, 0, 0},
                                      {-1, 0, 0, 0}};
    const int coins = game().coins();
    for (const frame::LevelRef& level : levels) {
        // Captured anew for each level, so that opening it and pressing every button below may add
        // up to one logged problem and no more.
        LogCapture log;
        InGameLayer::open(level);
        game().wait(1);
        EXPECT_EQ(tiny(), nullptr);
        EXPECT_FALSE(game().shows("skip"));
        game().tap("hit/1");
        game().tap("replay/1");
        game().tap("set/1");
        game().tap("resume");
        game().waitFor("InGameLayer");
        game().tap("InGameLayer/home/1");
        expectLeft();
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_TRUE(log.contains("cannot be played"));
    }
    EXPECT_EQ(game().coins(), coins);
    EXPECT_EQ(core::store().get(key::kLastGame), "");
}

TEST_F(LevelRoad, APackageSwitchesItsLevelTableAndMayTurnTheTutorialOff) {
    bootWith([](frame::PuzzleRow& row) {
        const bool extension = row.mode == kExtensionMode;
        row.levels = {MapDataName::FlowData, extension ? "data/FlowData_Hexagon.csv" : "data/FlowData.csv", extension};
        row.tutorialOff = extension;
    });
    // The extension comes first so that the second round has to undo it: table, expand flag and
    // tutorial must all return to those of mode 0.
    for (const int mode : {1, 0}) {
        play(mode, 0, 0);
        EXPECT_EQ(global().m_mapDataPath[MapDataName::FlowData], frame::LevelRef::current().row()->levels->file);
        EXPECT_EQ(RuntimeParam::getInstance()->getIfEnterExpandModel(), mode == 1);
        EXPECT_EQ(tiny()->isInTutorial(), mode == 0);
    }
    EXPECT_TRUE(global().m_ifInGame) << "the screen that was replaced must not undo its successor's set-up";
}

}  // namespace
