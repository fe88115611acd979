/*
 * Boots the game once per test, opens levels of the tiny puzzle and solves them by taps on the
 * middle of the stage. play() and resume() boot by themselves, so a test that changes the puzzle's
 * rows has to call bootWith() before either of them.
 */
#include "frame/FrameTest.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"

FrameTest::FrameTest() {
    core::overrideSetting("standin.language", "en");
}

void FrameTest::boot(drive::Driver& run, const RowChange& change) {
    ASSERT_TRUE(run.home());
    TinyPuzzle::install(change);
    for (const auto& key : {key::kRatingAnswered, key::kNewPlayerBoxWasOffered, key::kThemeTipShown}) {
        core::store().set(key, true);
    }
    core::store().set(key::kMayAskCloudLogin, false);
}

void FrameTest::bootWith(const RowChange& change) {
    // The flag is set before booting and a later call does nothing, so its row change is dropped
    // without notice.
    if (!std::exchange(m_booted, true)) boot(game(), change);
}

void FrameTest::play(int mode, int package, int index) {
    bootWith({});
    game_ui::InGameLayer::open({global().getGameIndexByName("FILL"), mode, package, index});
    ASSERT_TRUE(game().ready());
    // The buttons of the play screen do not react until its curtain has opened, which takes this
    // half second.
    game().wait(0.5f);
}

void FrameTest::resume(std::string_view gameName, int package, int index) {
    bootWith({});
    global().setGameContinue(true);
    game_ui::InGameLayer::open({global().getGameIndexByName(gameName), kClassicMode, package, index});
    ASSERT_TRUE(game().waitFor("InGameLayer"));
}

void FrameTest::step(drive::Driver& run) {
    run.tap(engine::Stage::get().size().center());
}

void FrameTest::win() {
    // Counts from the steps already made: a half-solved level is finished, and a solved one gets
    // no more taps and is only waited for.
    for (int i = tiny()->steps; i < TinyPuzzle::kSteps; ++i) step(game());
    ASSERT_TRUE(game().waitUntil("the next button", [&] { return game().shows("next"); }));
    game().wait(0.5f);
}

void FrameTest::winAndGoOn() {
    win();
    game().tap("next");
    game().wait(1);
}

void FrameTest::pass(int mode, int package, int count) {
    for (int level = 0; level < count; ++level) {
        // With a count of 30 the indices 0 to 29 are marked, so index 30 is still to be won for
        // the first time.
        global().setGamePassLevelNew(global().getGameIndexByName("FILL"), mode, package, level);
    }
}

TinyPuzzle* FrameTest::tiny() {
    const auto* screen = game_ui::InGameLayer::current();
    return screen ? static_cast<TinyPuzzle*>(screen->puzzle()) : nullptr;
}

void FrameTest::expectLeft() {
    game().wait(1);
    EXPECT_EQ(game_ui::InGameLayer::current(), nullptr);
    for (const char* layer : {"InGameLayer", "PauseLayer", "GameOverLayer"})
        EXPECT_FALSE(game().isOpen(layer)) << layer;
    for (const char* back : {msg::kGameBack, msg::kPauseBack, msg::kGameOverBack}) {
        EXPECT_FALSE(engine::hasObservers(back)) << back;
    }
    EXPECT_FALSE(global().m_ifInGame);
    EXPECT_TRUE(global().m_ifClick);
}
