/*
 * Plays the mini-games as a player does, by touches from the hub's tiles into each game and back
 * home. A test boots the game, puts any run, best or coins it needs into the store, and only then
 * opens the game, which reads them. After that it drags pieces or taps targets, and compares the
 * screen, the rules behind it and the store. The last test spans two launches, the first of them
 * cut off in the middle of a move.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/config/Setting.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "minigames/blocks/BlockGameLayer.h"
#include "minigames/slices/SlicesGameLayer.h"
#include "support/game/GameTest.h"

namespace minigames {
namespace {

using blocks::BlockGameLayer;
using blocks::Spot;
using slices::SlicesGameLayer;

/// The three games played through the hub and its host, by touches.
class ThroughTheHub : public GameTest {
protected:
    ThroughTheHub() { core::overrideSetting("standin.language", "en"); }

    // Takes the driver as a parameter because the killed-run test boots two of them, one after the
    // other. A failed assertion leaves only this function, not the test that called it.
    void boot(drive::Driver& driver) {
        ASSERT_TRUE(driver.home());
        skipStartPopups();
        for (const auto& seen : {key::kRatingAnswered, key::kNewPlayerBoxWasOffered, key::kThemeTipShown}) {
            core::store().set(seen, true);
        }
        core::store().set(key::kMayAskCloudLogin, false);
    }

    /// Opens a game from its tile, and answers its screen.
    template <class T>
    static T* play(drive::Driver& driver, std::string_view name) {
        // The tile that leads to the hub is tapped only when the hub is not already showing, so a
        // second game can be opened straight after home(). Any failed step gives null, which
        // callers must check before using the screen.
        if (!driver.shows("SubMainLayer") && !driver.tap("sub/1")) return nullptr;
        driver.wait(1.2f);
        if (!driver.tap(fmt::format("SubMainLayer/{}", name)) || !driver.waitFor("SubGameLayer")) return nullptr;
        driver.wait(0.6f);
        return driver.find<T>(fmt::format("SubGameLayer/{}", name));
    }

    static void drop(drive::Driver& driver, const BlockGameLayer& layer, int slot, Spot corner) {
        // The slot must still hold a piece, since item() gives null for an emptied one. The corner
        // is a cell of the board, which fingerFor turns into the place where the finger has to let
        // go.
        const Vec2 from = layer.item(slot)->touchLayout().worldPosition();
        const Vec2 to = layer.fingerFor(slot, corner);
        driver.drag({from, (from + to) / 2.f, to});
        driver.wait(0.5f);
    }

    bool home() {
        if (!game().tap("SubGameLayer/home/1")) return false;
        game().wait(1.5f);
        return !game().isOpen("SubGameLayer");
    }

    // Works only while a game's screen is open, because the replay button is looked up there and
    // used at once.
    float bottomBarY() { return game().find("SubGameLayer/replay/1")->worldPosition().y; }
};

TEST_F(ThroughTheHub, EachFirstVisitPlaysItsTutorialAndThenTheBottomBarComesIn) {
    boot(game());
    auto* tens = play<BlockGameLayer>(game(), k1010);
    ASSERT_NE(tens, nullptr);
    // Read while the first tutorial is still running, with the bar out of sight. The same height
    // serves as the measure for the two later games.
    const float hidden = bottomBarY();
    drop(game(), *tens, 0, {4, 0});
    drop(game(), *tens, 1, {4, 3});
    drop(game(), *tens, 2, {4, 6});
    game().wait(1);
    EXPECT_EQ(tens->scoreText().text(), "20");
    EXPECT_GT(bottomBarY(), hidden);
    EXPECT_TRUE(core::store().get(key::k1010TutorialDone));
    ASSERT_TRUE(home());

    auto* colours = play<BlockGameLayer>(game(), k1010Color);
    ASSERT_NE(colours, nullptr);
    drop(game(), *colours, 0, {4, 3});
    drop(game(), *colours, 1, {4, 5});
    game().wait(1);
    EXPECT_EQ(colours->scoreText().text(), "3");
    EXPECT_GT(bottomBarY(), hidden);
    ASSERT_TRUE(home());

    auto* slices = play<SlicesGameLayer>(game(), kSlices);
    ASSERT_NE(slices, nullptr);
    for (int tap = 0; tap < 2; ++tap) {
        game().tap(slices->target(2).layout().worldPosition());
        game().wait(0.5f);
    }
    game().wait(1);
    // Both taps go to target 2, and each fills one more place: the two lowest bits are set.
    EXPECT_EQ(slices->rules().target(2).filled, 0b11u);
    EXPECT_GT(bottomBarY(), hidden);
    EXPECT_TRUE(core::store().get(key::kSlicesTutorialDone));
    ASSERT_TRUE(home());
    EXPECT_EQ(game().text("SubMainLayer/sub_slices/over_cup/score"), "2") << "a run left midway counts";
}

/// Two holes in every row and column: nothing larger than a line of two fits.
std::string sparseBoard() {
    std::string board(100, '5');
    for (int i = 0; i < 10; ++i) {
        board[i * 10 + i] = '0';
        // The remainder wraps the second hole round in the last row: row 0 is open at columns 0
        // and 1, row 9 at columns 9 and 0. Each column c is thus open in row c and in the row
        // before it, with column 0 open in rows 0 and 9.
        board[i * 10 + (i + 1) % 10] = '0';
    }
    return board;
}

TEST_F(ThroughTheHub, ARevivePaysAHundredCoinsToEmptyTheCentreAndTheNextEndShowsTheScores) {
    boot(game());
    for (const MiniGame& each : miniGames()) core::store().set(each.tutorialDone, true);
    core::store().set(key::k1010Run, sparseBoard() + ",1111,2137,0000,500");
    core::store().set(key::k1010Best, 300);
    core::store().set(key::kCoins, 150);
    auto* layer = play<BlockGameLayer>(game(), k1010);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->scoreText().text(), "500");
    // Fills the hole at row 0, column 0. Row 0 is still open at column 1 and column 0 still at row
    // 9, so no line clears and the score rises by just one, from 500 to 501. The piece left in the
    // tray fits nowhere, which brings up the revive offer.
    drop(game(), *layer, 0, {0, 0});
    ASSERT_TRUE(game().waitFor("SubGameReviveLayer"));
    ASSERT_TRUE(game().tap("SubGameReviveLayer/video"));
    game().wait(1);
    EXPECT_EQ(core::store().get(key::kCoins), 50);
    for (int row = 2; row < 8; ++row) {
        for (int col = 2; col < 8; ++col) EXPECT_FALSE(layer->cell({row, col}).isFilled());
    }
    // The revived board must be stored at once, so that leaving now would not bring back the
    // blocked one.
    EXPECT_EQ(core::store().get(key::k1010Run), layer->rules().saveText());
    EXPECT_EQ(layer->scoreText().text(), "501");

    // Fill the centre with what is dealt until nothing fits: that end goes straight to the scores.
    for (int move = 0; move < 200 && !game().isOpen("SubscribeGameOverLayer"); ++move) {
        bool dropped = false;
        for (int slot = 0; slot < 3 && !dropped; ++slot) {
            if (!layer->item(slot) || !layer->item(slot)->m_canTouch) continue;
            for (int cell = 0; cell < 100 && !dropped; ++cell) {
                if (!layer->rules().canDrop(slot, {cell / 10, cell % 10})) continue;
                drop(game(), *layer, slot, {cell / 10, cell % 10});
                dropped = true;
            }
        }
        if (!dropped) game().wait(0.5f);
    }
    ASSERT_TRUE(game().waitFor("SubscribeGameOverLayer"));
    // Read before replay is tapped, which sets the score to 0; the hub's tile is compared with
    // this number at the end.
    const int score = layer->rules().score();
    EXPECT_EQ(game().text("SubscribeGameOverLayer/curscore"), std::to_string(score));
    EXPECT_EQ(game().text("SubscribeGameOverLayer/bestscore"), std::to_string(std::max(score, 501)));
    EXPECT_EQ(core::store().get(key::k1010Best), score);
    ASSERT_TRUE(game().tap("SubscribeGameOverLayer/replay"));
    game().wait(1);
    EXPECT_EQ(layer->scoreText().text(), "0");
    EXPECT_EQ(layer->rules().board().filledCount(), 0);
    ASSERT_TRUE(home());
    EXPECT_EQ(game().text("SubMainLayer/sub_1010/over_cup/score"), std::to_string(score));
}

TEST_F(ThroughTheHub, ARunKilledDuringALandingContinuesWithTheSameBoardTrayAndScore) {
    // The lambda is the first launch. Its assertions leave only the lambda, and the tutorial flags
    // are set only here, so the second launch depends on finding them in the saved store.
    earlierKilledRun([&](drive::Driver& driver) {
        boot(driver);
        for (const MiniGame& each : miniGames()) core::store().set(each.tutorialDone, true);
        core::store().set(key::k1010ColorRun, std::string(100, '0') + ",1001,0,2,4001,0,1313,1001,0,4,6");
        auto* layer = play<BlockGameLayer>(driver, k1010Color);
        ASSERT_NE(layer, nullptr);
        const Vec2 from = layer->item(1)->touchLayout().worldPosition();
        // Drags directly instead of calling drop(), whose half-second wait would let time pass
        // before the landing is checked. The save has to happen while the piece is still landing.
        driver.drag({from, layer->fingerFor(1, {8, 8})});
        ASSERT_TRUE(layer->isLanding());
        ASSERT_TRUE(core::store().saveNow());
    });
    boot(game());
    auto* layer = play<BlockGameLayer>(game(), k1010Color);
    ASSERT_NE(layer, nullptr);
    std::string board(100, '0');
    // The piece was let go with its corner at row 8, column 8, so its cells are at 88 and 89 and,
    // one row down, at 98 and 99. Its slot in the tray reads 0,0,0, and the score stays at 6.
    board.replace(88, 2, "13").replace(98, 2, "13");
    EXPECT_EQ(layer->rules().saveText(), board + ",1001,0,2,0,0,0,1001,0,4,6");
    EXPECT_TRUE(layer->cell({9, 9}).isFilled());
    EXPECT_EQ(layer->item(1), nullptr);
    ASSERT_NE(layer->item(2), nullptr);
    EXPECT_EQ(layer->scoreText().text(), "6");
}

}  // namespace
}  // namespace minigames
