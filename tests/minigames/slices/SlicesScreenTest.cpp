#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "minigames/slices/SlicesGameLayer.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

namespace minigames::slices {
namespace {

class SlicesScreen : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game().home());
        skipStartPopups();
        hub().m_canClick = true;
        m_overs = engine::subscribe(msg::kSubGameOver, [this](const std::string& text) { overs.push_back(text); });
        m_bars = engine::subscribe(msg::kSubShowGameBot, [this](const std::string&) { ++bottomBars; });
    }

    SlicesGameLayer& open(const std::string& run = {}, bool tutorialDone = true) {
        core::store().set(key::kSlicesTutorialDone, tutorialDone);
        core::store().set(key::kSlicesRun, run);
        if (m_shown) m_shown->removeFromParent();
        m_shown = game().mainLayer().addChild(engine::make<SlicesGameLayer>(), 30);
        EXPECT_NE(m_shown, nullptr);
        game().wait(0.5f);
        return *m_shown;
    }

    void tap(const SlicesGameLayer& layer, int target, float wait = 0.4f) {
        game().tap(layer.target(target).layout().worldPosition());
        game().wait(wait);
    }

    /// Taps the current slice into the fullest target that takes it until the run ends.
    void playToTheEnd(const SlicesGameLayer& layer) {
        for (int move = 0; move < 2000 && overs.empty(); ++move) {
            int best = -1;
            for (int t = 0; t < kTargets; ++t) {
                const Target& target = layer.rules().target(t);
                if (target.fits(layer.rules().current()) &&
                    (best < 0 || target.count() > layer.rules().target(best).count())) {
                    best = t;
                }
            }
            ASSERT_GE(best, 0);
            tap(layer, best, 0.3f);
            if (!layer.rules().canGoOn()) game().wait(0.6f);
        }
        ASSERT_EQ(overs.size(), 1u);
    }

    static int sectorsShown(const SlicesGameLayer& layer) {
        int count = 0;
        for (int t = 0; t < kTargets; ++t) count += layer.target(t).sliceCount();
        return count;
    }

    std::vector<std::string> overs;
    int bottomBars = 0;

private:
    SlicesGameLayer* m_shown = nullptr;
    engine::Subscription m_overs;
    engine::Subscription m_bars;
};

TEST_F(SlicesScreen, ATapDropsTheSliceScoresItAndStoresTheRun) {
    SlicesGameLayer& layer = open("000000,000000,000000,000000,000000,000000,3,0,1,0,5");
    tap(layer, 1);
    EXPECT_EQ(layer.rules().target(1).filled, 0b000111u);
    EXPECT_EQ(layer.scoreText().text(), "8");
    EXPECT_EQ(layer.target(1).sliceCount(), 1);
    EXPECT_EQ(core::store().get(key::kSlicesRun), layer.rules().saveText());
    EXPECT_TRUE(hub().m_canClick);
}

TEST_F(SlicesScreen, ABestCountsARunThatIsLeftOrReplayedBeforeItEnds) {
    core::store().set(key::kSlicesBest, 6);
    SlicesGameLayer& layer = open("000000,000000,000000,000000,000000,000000,3,0,1,0,5");
    tap(layer, 1);
    ASSERT_EQ(layer.rules().score(), 8);
    EXPECT_EQ(core::store().get(key::kSlicesBest), 8);
    layer.Replay();
    game().wait(0.5f);
    EXPECT_EQ(core::store().get(key::kSlicesBest), 8);
}

TEST_F(SlicesScreen, WhileASliceFliesOrDoesNotFitATapChangesNothing) {
    SlicesGameLayer& layer = open("111000,000000,000000,000000,000000,000000,2,0,1,0,5");
    tap(layer, 0);
    EXPECT_EQ(layer.rules().target(0).filled, 0b000111u);
    EXPECT_EQ(layer.rules().score(), 5);
    EXPECT_EQ(core::store().get(key::kSlicesRun), "111000,000000,000000,000000,000000,000000,2,0,1,0,5");

    game().tap(layer.target(2).layout().worldPosition());
    ASSERT_TRUE(layer.isMoving());
    EXPECT_FALSE(hub().m_canClick);
    game().tap(layer.target(3).layout().worldPosition());
    game().wait(0.5f);
    EXPECT_EQ(layer.rules().target(3).filled, 0u);
    EXPECT_EQ(layer.rules().score(), 7);
    EXPECT_TRUE(hub().m_canClick);
}

TEST_F(SlicesScreen, AFullTargetBurstsWithItsNeighbours) {
    // Target 0 lacks sector 5, target 5 holds two sectors and target 1 three.
    SlicesGameLayer& layer = open("111110,111000,000000,000000,000000,110000,1,300,1,0,10");
    tap(layer, 0, 1.2f);
    EXPECT_EQ(layer.rules().score(), 10 + 1 + 6 + 2 + 3);
    EXPECT_EQ(layer.scoreText().text(), "22");
    for (const int t : {5, 0, 1}) {
        EXPECT_EQ(layer.rules().target(t).filled, 0u) << t;
        EXPECT_EQ(layer.target(t).sliceCount(), 0) << t;
    }
    EXPECT_EQ(core::store().get(key::kSlicesRun), layer.rules().saveText());
}

TEST_F(SlicesScreen, ARunEndsOnceAndAPaidReviveIsStoredAtOnce) {
    SlicesGameLayer& layer = open();
    playToTheEnd(layer);
    const int score = layer.rules().score();
    EXPECT_EQ(overs.front(), std::to_string(score) + "," + std::to_string(score));
    EXPECT_EQ(core::store().get(key::kSlicesBest), score);
    EXPECT_EQ(core::store().get(key::kSlicesRun), "");
    EXPECT_FALSE(hub().m_canClick);

    layer.Revive();
    hub().m_canClick = true;
    game().wait(0.3f);
    EXPECT_EQ(sectorsShown(layer), 0);
    const std::string stored = core::store().get(key::kSlicesRun);
    EXPECT_EQ(stored, layer.rules().saveText());
    SlicesGameLayer& again = open(stored);
    EXPECT_EQ(again.rules().score(), score);
    EXPECT_EQ(again.scoreText().text(), std::to_string(score));
}

TEST_F(SlicesScreen, ReplayEndsAFlightOrAnEndingBeforeTheNewRun) {
    SlicesGameLayer& layer = open("111110,000000,000000,000000,000000,000000,1,300,1,0,10");
    game().tap(layer.target(0).layout().worldPosition());
    ASSERT_TRUE(layer.isMoving());
    layer.Replay();
    game().wait(1.5f);
    EXPECT_FALSE(layer.isMoving());
    EXPECT_EQ(sectorsShown(layer), 0);
    EXPECT_EQ(layer.rules().score(), 0);
    EXPECT_EQ(layer.scoreText().text(), "0");
    EXPECT_EQ(core::store().get(key::kSlicesRun), "");
    EXPECT_TRUE(hub().m_canClick);

    playToTheEnd(layer);
    overs.clear();
    hub().m_canClick = true;
    // Ended again, and replayed within the moment before the end is told: it is never told.
    SlicesGameLayer& ending = open();
    for (int move = 0; move < 2000 && ending.rules().canGoOn(); ++move) {
        int t = 0;
        while (!ending.rules().target(t).fits(ending.rules().current())) ++t;
        tap(ending, t, 0.25f);
    }
    ASSERT_FALSE(ending.rules().canGoOn());
    ending.Replay();
    game().wait(1);
    EXPECT_TRUE(overs.empty());
    EXPECT_TRUE(ending.rules().canGoOn());
}

TEST_F(SlicesScreen, TheTutorialTakesTwoTapsOnItsTarget) {
    SlicesGameLayer& layer = open("111110,000000,000000,000000,000000,000000,1,300,1,0,10", false);
    EXPECT_EQ(layer.rules().current(), (Slice{1, 0}));
    EXPECT_EQ(layer.rules().next(), (Slice{1, 60}));
    EXPECT_EQ(layer.scoreText().text(), "0");
    ASSERT_NE(game().find("hand"), nullptr);
    tap(layer, 0);
    EXPECT_EQ(layer.rules().target(0).filled, 0u);
    tap(layer, 2);
    tap(layer, 2);
    EXPECT_EQ(layer.rules().target(2).filled, 0b11u);
    EXPECT_EQ(bottomBars, 1);
    EXPECT_TRUE(core::store().get(key::kSlicesTutorialDone));
    EXPECT_EQ(game().find("hand"), nullptr);
    tap(layer, 0);
    EXPECT_NE(layer.rules().target(0).filled, 0u);
    EXPECT_EQ(bottomBars, 1);
}

TEST_F(SlicesScreen, ASavedRunThatIsNotWholeStartsAFreshOne) {
    for (const std::string text : {
             "111111,000000,000000,000000,000000,000000,1,0,1,0,5",
             "000000,000000,000000,000000,000000,000000,4,0,1,0,5",
             "000000,000000,000000,000000,000000,000000,1,90,1,0,5",
             "000000,000000,000000,000000,000000,000000,1,0,1,0",
             "00000,000000,000000,000000,000000,000000,1,0,1,0,5",
             "111110,111110,111110,111110,111110,111110,2,0,1,0,5",
         }) {
        LogCapture log;
        SlicesGameLayer& layer = open(text);
        EXPECT_EQ(log.problems().size(), 1u) << text;
        EXPECT_EQ(layer.rules().score(), 0) << text;
        EXPECT_EQ(sectorsShown(layer), 0) << text;
        EXPECT_EQ(core::store().get(key::kSlicesRun), text);
    }
}

TEST_F(SlicesScreen, AThemeChangeRedrawsEverySliceAndKeepsItsSectors) {
    SlicesGameLayer& layer = open("101000,000000,000000,000000,000000,010000,2,60,1,0,5");
    const Vec2 place = layer.target(0).layout().worldPosition();
    game_ui::globalData().setThemeIndex(6);
    engine::notify(msg::kThemeChange);
    game().wait(0.2f);
    EXPECT_EQ(layer.target(0).sliceCount(), 2);
    EXPECT_EQ(layer.target(5).sliceCount(), 1);
    EXPECT_EQ(layer.target(0).layout().worldPosition(), place);
    EXPECT_EQ(layer.rules().target(0).filled, 0b101u);
}

}  // namespace
}  // namespace minigames::slices
