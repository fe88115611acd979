/*
 * Drives the slices minigame through the running game: it opens the layer with a chosen saved run,
 * taps targets by their place on screen, and checks the rules, the drawn slices, the score text,
 * the store and the messages sent. A run is seeded as text, with six targets of six sectors, then
 * size and angle of the current slice, size and angle of the next, and the score. Flights, bursts
 * and endings take game time, so each check depends on how long the test has waited before it. The
 * last test works at pixel level and compares the frames drawn step by step with whole repaints.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/sound/SoundFiles.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Notifications.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "minigames/slices/SlicesGameLayer.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PictureColour.h"

namespace minigames::slices {
namespace {

// GoogleTest builds a new fixture for each test, so overs and bottomBars start empty. A test calls
// open() first and then taps on the layer it returns.
class SlicesScreen : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game().home());
        skipStartPopups();
        // The layer switches this off during a flight and at the end of a run, so tests that
        // expect it to be true again need it true at the start.
        hub().m_canClick = true;
        m_overs = engine::subscribe(msg::kSubGameOver, [this](const std::string& text) { overs.push_back(text); });
        m_bars = engine::subscribe(msg::kSubShowGameBot, [this](const std::string&) { ++bottomBars; });
    }

    // Both store values are written before the layer is made, because the layer takes its run and
    // its tutorial state from them. A second call takes the earlier layer off the main layer
    // first, so a test should go on with the newest reference.
    SlicesGameLayer& open(const std::string& run = {}, bool tutorialDone = true) {
        core::store().set(key::kSlicesTutorialDone, tutorialDone);
        core::store().set(key::kSlicesRun, run);
        if (m_shown) m_shown->removeFromParent();
        m_shown = game().mainLayer().addChild(engine::make<SlicesGameLayer>(), 30);
        EXPECT_NE(m_shown, nullptr);
        game().wait(0.5f);
        return *m_shown;
    }

    // The default wait outlasts the flight of 0.2 s, so the slice has landed on return. Tests that
    // need the slice still in the air call game().tap directly.
    void tap(const SlicesGameLayer& layer, int target, float wait = 0.4f) {
        game().tap(layer.target(target).layout().worldPosition());
        game().wait(wait);
    }

    /// Taps the current slice into the fullest target that takes it until the run ends.
    void playToTheEnd(const SlicesGameLayer& layer) {
        // Needs overs to be empty on entry, otherwise the loop ends before its first move. The cap
        // of 2000 moves turns a run that does not end into a failure at the final assertion
        // instead of a hang.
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
            // The end is told a moment after the last slice lands. Without this wait the next pass
            // would find no target that fits and fail on best.
            if (!layer.rules().canGoOn()) game().wait(0.6f);
        }
        ASSERT_EQ(overs.size(), 1u);
    }

    // Adds up the slices drawn on the targets, not their sectors: a dropped slice of three sectors
    // counts as one. The tests use it to check for an empty board.
    static int sectorsShown(const SlicesGameLayer& layer) {
        int count = 0;
        for (int t = 0; t < kTargets; ++t) count += layer.target(t).sliceCount();
        return count;
    }

    std::vector<std::string> overs;
    int bottomBars = 0;

private:
    SlicesGameLayer* m_shown = nullptr;
    // Members are destroyed in reverse order, so both subscriptions go before the vector and the
    // counter that their handlers write to.
    engine::Subscription m_overs;
    engine::Subscription m_bars;
};

TEST_F(SlicesScreen, ATapDropsTheSliceScoresItAndStoresTheRun) {
    SlicesGameLayer& layer = open("000000,000000,000000,000000,000000,000000,3,0,1,0,5");
    tap(layer, 1);
    // The leftmost character of a target's text is sector 0 and the lowest bit. A slice of size 3
    // at angle 0 fills sectors 0 to 2, which gives 0b000111, and adds 3 to the saved score of 5.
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
    // The score of 8 passes the stored best of 6 with the tap itself, while the run still goes on.
    EXPECT_EQ(core::store().get(key::kSlicesBest), 8);
    layer.Replay();
    game().wait(0.5f);
    EXPECT_EQ(core::store().get(key::kSlicesBest), 8);
}

TEST_F(SlicesScreen, WhileASliceFliesOrDoesNotFitATapChangesNothing) {
    SlicesGameLayer& layer = open("111000,000000,000000,000000,000000,000000,2,0,1,0,5");
    // The slice needs sectors 0 and 1, and both are taken in target 0, so the score stays 5 and
    // the stored run keeps its text.
    tap(layer, 0);
    EXPECT_EQ(layer.rules().target(0).filled, 0b000111u);
    EXPECT_EQ(layer.rules().score(), 5);
    EXPECT_EQ(core::store().get(key::kSlicesRun), "111000,000000,000000,000000,000000,000000,2,0,1,0,5");

    game().tap(layer.target(2).layout().worldPosition());
    ASSERT_TRUE(layer.isMoving());
    EXPECT_FALSE(hub().m_canClick);
    // This second tap comes while the first slice is still flying. Only the first one counts: 5 +
    // 2 gives 7, and target 3 stays empty.
    game().tap(layer.target(3).layout().worldPosition());
    game().wait(0.5f);
    EXPECT_EQ(layer.rules().target(3).filled, 0u);
    EXPECT_EQ(layer.rules().score(), 7);
    EXPECT_TRUE(hub().m_canClick);
}

TEST_F(SlicesScreen, ASliceThatDoesNotFitSpinsWithTheErrorSound) {
    SlicesGameLayer& layer = open("111000,000000,000000,000000,000000,000000,2,0,1,0,5");
    const auto errors = [&] { return game().host().audio().timesPlayed(soundFile(Sfx::SlicesError)); };
    const int before = errors();
    std::map<const engine::Node*, float> turned;
    // Keeps the resting rotation of every node under the layer, so the test need not know which
    // node shows the waiting slice. A node added later would be compared with 0, the map's default
    // value.
    layer.forEachNode([&](engine::Node& node) { turned[&node] = node.rotation(); });
    const auto turning = [&] {
        bool any = false;
        layer.forEachNode([&](engine::Node& node) { any = any || node.rotation() != turned[&node]; });
        return any;
    };
    game().tap(layer.target(0).layout().worldPosition());
    bool spun = false;
    // Looks four times within 0.1 s, since a single look could fall on a moment when the rotation
    // matches the one at rest.
    for (int tick = 0; tick < 4; ++tick) {
        game().wait(0.025f);
        spun = spun || turning();
    }
    game().wait(0.5f);
    EXPECT_FALSE(turning()) << "the slice comes to rest as it was";
    EXPECT_TRUE(spun) << "the slice is seen refused where it waits";
    EXPECT_EQ(errors(), before + 1);
    EXPECT_EQ(layer.rules().target(0).filled, 0b000111u);
}

TEST_F(SlicesScreen, AFullTargetBurstsWithItsNeighbours) {
    // Target 0 lacks sector 5, target 5 holds two sectors and target 1 three.
    SlicesGameLayer& layer = open("111110,111000,000000,000000,000000,110000,1,300,1,0,10");
    tap(layer, 0, 1.2f);
    // The saved 10, plus 1 for the dropped slice, 6 for the full target, and 2 and 3 for the
    // sectors its neighbours held, makes 22. Targets 5 and 1 lie on either side of target 0, so
    // the ring closes, and they are emptied without being full.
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
    // The message holds the score and the best, parted by a comma. They are equal here because the
    // best rises with the score during the run.
    EXPECT_EQ(overs.front(), std::to_string(score) + "," + std::to_string(score));
    EXPECT_EQ(core::store().get(key::kSlicesBest), score);
    EXPECT_EQ(core::store().get(key::kSlicesRun), "");
    EXPECT_FALSE(hub().m_canClick);

    layer.Revive();
    hub().m_canClick = true;
    game().wait(0.3f);
    EXPECT_EQ(sectorsShown(layer), 0);
    // Read before any tap follows the revive, so the revive itself must have stored the run.
    // Opening a layer from this text then shows that the score outlives the screen.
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
    // Longer than the flight and the burst it would have caused, so a landing that was not
    // cancelled would show up in the checks below.
    game().wait(1.5f);
    EXPECT_FALSE(layer.isMoving());
    EXPECT_EQ(sectorsShown(layer), 0);
    EXPECT_EQ(layer.rules().score(), 0);
    EXPECT_EQ(layer.scoreText().text(), "0");
    EXPECT_EQ(core::store().get(key::kSlicesRun), "");
    EXPECT_TRUE(hub().m_canClick);

    playToTheEnd(layer);
    // The run just played left one message here, which would hide whether the next ending is told.
    overs.clear();
    hub().m_canClick = true;
    // Ended again, and replayed within the moment before the end is told: it is never told.
    SlicesGameLayer& ending = open();
    for (int move = 0; move < 2000 && ending.rules().canGoOn(); ++move) {
        // Takes the first target that fits. The search has no bound of its own and relies on
        // canGoOn() meaning that some target takes the slice.
        int t = 0;
        while (!ending.rules().target(t).fits(ending.rules().current())) ++t;
        // A wait of 0.25 s covers the flight but returns before the end is told, which leaves room
        // for the Replay below.
        tap(ending, t, 0.25f);
    }
    ASSERT_FALSE(ending.rules().canGoOn());
    ending.Replay();
    game().wait(1);
    EXPECT_TRUE(overs.empty());
    EXPECT_TRUE(ending.rules().canGoOn());
}

TEST_F(SlicesScreen, TheTutorialTakesTwoTapsOnItsTarget) {
    // With the tutorial not done, the saved run is set aside: the score shows 0 instead of 10, and
    // the slices are two singles at 0 and 60 degrees. Together they fill sectors 0 and 1 of target
    // 2, hence 0b11. A tap on target 0 is ignored until both have landed.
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
    // Each row breaks one rule: a target already full, a slice of size 4, an angle that is no
    // multiple of 60, a missing last field, a target of five sectors, and a board where each
    // target lacks only sector 5 while the slice needs sectors 0 and 1.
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
        // Opening a fresh run does not by itself overwrite the rejected text.
        EXPECT_EQ(core::store().get(key::kSlicesRun), text);
    }
}

TEST_F(SlicesScreen, AThemeChangeRedrawsEverySliceAndKeepsItsSectors) {
    // Sectors 0 and 2 of target 0 do not touch and are drawn as two slices, so the count of 2 must
    // survive the redraw.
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

TEST_F(SlicesScreen, EachFrameOfAFlightAndABurstPaintsWhatAWholeRepaintPaintsInBoxesOfItsOwn) {
    // Over an opaque ground, as the host shows it; target 0 lacks sector 5, which the slice fills, so it bursts.
    const Size screen = engine::Stage::get().size();
    game().mainLayer().addChild(engine::ColorRect::create(Color::rgb(230, 220, 200), screen), 29);
    SlicesGameLayer& layer = open("111110,111000,000000,000000,000000,110000,1,300,1,0,10");
    const Result<engine::Device*> device = engine::device();
    ASSERT_TRUE(device);
    engine::HeadlessHost& host = game().host();
    // A picture of the whole list, painted apart from the frames' own.
    const auto wholeRepaint = [&] {
        Result<engine::Image> image = (*device)->takePicture(host.recordFrame());
        EXPECT_TRUE(image) << image.error();
        // After a failed picture the empty image makes the size check in the loop stop the test
        // before pixels are compared.
        return image ? std::move(*image) : engine::Image();
    };
    (*device)->releaseOffscreen();
    // Forces one complete frame, so the offscreen picture and the list in shown agree before
    // differences are measured.
    engine::Stage::get().requestRedraw();
    ASSERT_TRUE(host.drawFrame());
    engine::DrawList shown = host.recordFrame();
    // The area of the whole frame, against which the repainted area of a flight frame is measured
    // at the end.
    const long pixels = static_cast<long>(shown.width) * shown.height;
    // A slice's mask, turned, lies within a box of this side.
    const float sliceBox = kSliceSide * 1.4f * static_cast<float>(shown.width) / screen.width;
    int masked = 0;

    game().tap(layer.target(0).layout().worldPosition());
    ASSERT_TRUE(layer.isMoving());
    long mostInFlight = 0;
    int flightFrames = 0, compared = 0;
    // The flight of 0.2 s, the landing, and the burst with its counts, a frame each tick.
    for (int frame = 0; frame < 60; ++frame) {
        // Recorded before the frame is drawn, so it can be compared with the list of the frame
        // before. shown moves on only after drawing.
        const engine::DrawList now = host.recordFrame();
        long painted = 0;
        for (const engine::PixelBox& box : engine::changedAreas(shown, now))
            painted += long{box.width()} * box.height();
        // What a stencil clips is drawn, and the stencil written, within the box of its slice alone.
        for (const engine::Batch& batch : now.batches) {
            if (batch.clip.mask == engine::kNoMask) continue;
            ++masked;
            EXPECT_LE(batch.clip.box.width(), sliceBox);
            EXPECT_LE(batch.clip.box.height(), sliceBox);
        }
        if (layer.isMoving()) {
            mostInFlight = std::max(mostInFlight, painted);
            ++flightFrames;
        }
        ASSERT_TRUE(host.drawFrame());
        shown = now;
        // True at frames 5, 11 and so on up to 59, which gives the ten comparisons expected below.
        // Reading back and repainting in every frame would add nothing but time.
        if (frame % 6 == 5) {
            // The offscreen picture, built up from partial repaints, is read before the whole
            // repaint is made for comparison.
            const engine::Image drawn = (*device)->readOffscreen();
            const engine::Image repainted = wholeRepaint();
            ASSERT_EQ(drawn.pixels().size(), repainted.pixels().size());
            EXPECT_EQ(pixelsChanged(drawn, repainted), 0) << "frame " << frame;
            ++compared;
        }
        game().wait(0.025f);
    }
    EXPECT_EQ(layer.rules().target(0).filled, 0u);
    // A flight of 0.2 s at 0.025 s a tick spans about eight frames. The lower bound of six allows
    // for the edges and still proves that the flight was measured.
    EXPECT_GE(flightFrames, 6);
    EXPECT_EQ(compared, 10);
    EXPECT_GT(masked, 60);
    // A frame of the flight repaints the slice where it was and is, not the plates around it.
    EXPECT_LT(mostInFlight * 6, pixels) << mostInFlight << " of " << pixels;
}

}  // namespace
}  // namespace minigames::slices
