/*
 * Plays the two block games by touch on their layers and compares what the player sees with what
 * the rules and the store hold. A test usually opens a layer on a stored run text, drags pieces
 * from the tray to the board and then looks at the cells, the score and the saved run. These do
 * not change together: a drop is stored at once, while the cells fill only after the landing has
 * played. Tests therefore either wait half a second after a drop or look in between on purpose.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/sound/SoundFiles.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "minigames/base/HubState.h"
#include "minigames/blocks/Game1010Layer.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

namespace minigames::blocks {
namespace {

/// A board of 100 digits: `filled` everywhere but at the spots given, which hold `hole`.
std::string boardText(char filled, const std::vector<Spot>& holes = {}, char hole = '0') {
    std::string board(kSide * kSide, filled);
    // Cells lie row by row, so the spot {7, 3} is character 73.
    for (const Spot spot : holes) board[spot.row * kSide + spot.col] = hole;
    return board;
}

/// Two holes in every row and column, on the diagonal and beside it: nothing larger than a line of two fits, and a
/// single square dropped into one of them completes no line.
std::vector<Spot> sparseHoles() {
    std::vector<Spot> holes;
    for (int i = 0; i < kSide; ++i) {
        holes.push_back({i, i});
        // The wrap gives row 9 its second hole at column 0, which is also the second hole of that
        // column. Without it, row 9 and column 0 would have one hole each, and a single square
        // dropped there would complete a line.
        holes.push_back({i, (i + 1) % kSide});
    }
    return holes;
}

// Keeps one layer on show at a time and records the messages sent while it is played. A test that
// needs an earlier run first overrides SetUp() and calls start() itself.
class BlockScreens : public GameTest {
protected:
    void SetUp() override { start(); }

    // The subscriptions go into members, so they outlast this call; their callbacks write to this
    // fixture.
    void start() {
        ASSERT_TRUE(game().home());
        skipStartPopups();
        m_overs = engine::subscribe(msg::kSubGameOver, [this](const std::string& text) { overs.push_back(text); });
        m_bars = engine::subscribe(msg::kSubShowGameBot, [this](const std::string&) { ++bottomBars; });
    }

    /// The game on a plain ground, with its tutorial done unless asked, from the run stored for it.
    template <class T>
    T& open(const std::string& run = {}, bool tutorialDone = true) {
        // The type T picks the store keys: Game1010Layer uses those of k1010, any other layer
        // those of k1010Color.
        const MiniGame& info = *miniGameNamed(std::is_same_v<T, Game1010Layer> ? k1010 : k1010Color);
        // Both keys must be set before the layer is made, since it starts from the stored run. An
        // empty or unusable text gives a fresh deal.
        core::store().set(info.tutorialDone, tutorialDone);
        core::store().set(info.run, run);
        // The earlier layer leaves the scene here, so a reference from an earlier open() must not
        // be used after this call.
        if (m_shown) m_shown->removeFromParent();
        m_shown = game().mainLayer().addChild(engine::make<T>(), 30);
        EXPECT_NE(m_shown, nullptr);
        game().wait(0.5f);
        return static_cast<T&>(*m_shown);
    }

    /// Drags the piece of `slot` from its place in the tray to where it goes with its box's top left at `corner`,
    /// and lets go, all within one tick.
    static void dropAtOnce(const BlockGameLayer& layer, int slot, Spot corner, int finger = 0) {
        // No tick passes between these events, so the caller meets the piece while it is still
        // landing. The slot must hold a piece, as its item is read without a check. Another finger
        // number lets a test drop one piece while a second is held.
        engine::Input& input = engine::Stage::get().input();
        const Vec2 from = layer.item(slot)->touchLayout().worldPosition();
        const Vec2 to = layer.fingerFor(slot, corner);
        input.touchBegan(finger, from);
        input.touchMoved(finger, (from + to) / 2.f);
        input.touchMoved(finger, to);
        input.touchEnded(finger, to);
    }

    // Takes the same path as dropAtOnce(), but through the driver and with a wait, so the landing
    // and what follows from it are over on return.
    void drop(const BlockGameLayer& layer, int slot, Spot corner) {
        const Vec2 from = layer.item(slot)->touchLayout().worldPosition();
        const Vec2 to = layer.fingerFor(slot, corner);
        game().drag({from, (from + to) / 2.f, to});
        game().wait(0.5f);
    }

    // Counts what the layer shows, not what its rules hold; the two differ while a piece lands.
    static int filledCells(const BlockGameLayer& layer) {
        int count = 0;
        for (int row = 0; row < kSide; ++row) {
            for (int col = 0; col < kSide; ++col) count += layer.cell({row, col}).isFilled();
        }
        return count;
    }

    // Each entry is the text of one game over message, the score and then the best, as in
    // "501,501".
    std::vector<std::string> overs;
    int bottomBars = 0;

private:
    engine::Node* m_shown = nullptr;
    engine::Subscription m_overs;
    engine::Subscription m_bars;
};

TEST_F(BlockScreens, APieceDroppedByTouchTakesItsCellsScoresAndIsStored) {
    // The text holds the board, three pieces and the score. In 1133 the digits are family 1 (a
    // line), direction 1 (across), size 3 and a colour digit; 2137 is a full square of three by
    // three.
    Game1010Layer& layer = open<Game1010Layer>(boardText('0') + ",1133,1111,2137,0");
    drop(layer, 2, {3, 4});
    EXPECT_EQ(filledCells(layer), 9);
    // The nine cells run from {3, 4} to {5, 6}, so this is the far corner of the piece.
    EXPECT_TRUE(layer.cell({5, 6}).isFilled());
    EXPECT_EQ(layer.scoreText().text(), "9");
    EXPECT_EQ(layer.item(2), nullptr);
    EXPECT_EQ(core::store().get(key::k1010Run), layer.rules().saveText());

    // Not where it fits, or off the board: back to the tray.
    const Vec2 home = layer.item(0)->touchLayout().worldPosition();
    // The line of three would cover {4, 4} to {4, 6}, which the big square has taken.
    drop(layer, 0, {4, 4});
    game().drag({home, home - Vec2(0, 200)});
    game().wait(0.5f);
    EXPECT_EQ(layer.item(0)->touchLayout().worldPosition(), home);
    EXPECT_EQ(filledCells(layer), 9);
}

TEST_F(BlockScreens, APieceLetGoOffTheBoardIsToldAndSeenGoingBack) {
    const auto errors = [&] { return game().host().audio().timesPlayed(soundFile(Sfx::TenError)); };
    for (const bool colours : {false, true}) {
        SCOPED_TRACE(colours ? "the colour game" : "1010");
        // One arm is cast to the base class because the two layer types have no common type of
        // their own; the result stays a reference to the layer on show.
        BlockGameLayer& layer =
            colours ? static_cast<BlockGameLayer&>(open<Game1010ColorLayer>()) : open<Game1010Layer>();
        engine::Node& piece = layer.item(0)->touchLayout();
        const Vec2 home = piece.worldPosition();
        const int before = errors();
        bool moving = false;
        const auto look = [&] { piece.forEachNode([&](engine::Node& node) { moving = moving || node.hasActions(); }); };
        // `moving` is never reset, so this first look has to find nothing, or the look after the
        // drag would prove nothing.
        look();
        ASSERT_FALSE(moving) << "the piece rests in the tray before the drag";
        game().drag({home, home - Vec2(0, 100), home - Vec2(0, 200)});
        // Taken before any wait, since half a second later the piece is already home.
        look();
        EXPECT_TRUE(moving) << "the piece glides back where it is seen";
        EXPECT_EQ(errors(), before + 1);
        game().wait(0.5f);
        EXPECT_EQ(piece.worldPosition(), home);
        EXPECT_EQ(filledCells(layer), 0);
    }
}

TEST_F(BlockScreens, ABestCountsARunThatIsLeftOrReplayedBeforeItEnds) {
    // A best of 4 lies below the 9 points of the drop, so the stored value has to change while the
    // run is still open.
    core::store().set(key::k1010Best, 4);
    Game1010Layer& layer = open<Game1010Layer>(boardText('0') + ",1133,1111,2137,0");
    drop(layer, 2, {3, 4});
    ASSERT_EQ(layer.rules().score(), 9);
    // Leaving now keeps the run for later, and the hub's tile already shows what it reached.
    EXPECT_EQ(core::store().get(key::k1010Best), 9);
    layer.Replay();
    game().wait(0.5f);
    EXPECT_EQ(core::store().get(key::k1010Best), 9);
    EXPECT_EQ(layer.rules().score(), 0);
}

TEST_F(BlockScreens, ASecondPieceCannotLandOnTheCellsOfOneStillLanding) {
    Game1010Layer& layer = open<Game1010Layer>(boardText('0') + ",1111,1111,1133,0");
    dropAtOnce(layer, 0, {0, 0});
    ASSERT_TRUE(layer.isLanding());
    // The cell still looks empty here, so the second piece cannot be refused on the strength of
    // the visible cells.
    ASSERT_FALSE(layer.cell({0, 0}).isFilled());
    dropAtOnce(layer, 1, {0, 0});
    game().wait(0.5f);
    EXPECT_NE(layer.item(1), nullptr);
    EXPECT_EQ(filledCells(layer), 1);
    EXPECT_EQ(layer.rules().score(), 1);
    // The same piece can still go elsewhere at once.
    dropAtOnce(layer, 1, {0, 1});
    game().wait(0.5f);
    EXPECT_EQ(filledCells(layer), 2);
}

TEST_F(BlockScreens, ASecondFingerDuringADragIsIgnored) {
    Game1010ColorLayer& layer = open<Game1010ColorLayer>(boardText('0') + ",1001,0,2,1001,0,3,0,0,0,0");
    engine::Input& input = engine::Stage::get().input();
    const Vec2 first = layer.item(0)->touchLayout().worldPosition();
    input.touchBegan(0, first);
    // Finger 0 holds its piece over {2, 2} without letting go, while finger 1 tries to drop the
    // other piece on the same cell.
    input.touchMoved(0, layer.fingerFor(0, {2, 2}));
    game().wait(0.1f);
    dropAtOnce(layer, 1, {2, 2}, 1);
    game().wait(0.3f);
    EXPECT_NE(layer.item(1), nullptr);
    EXPECT_EQ(layer.item(1)->touchLayout().worldPosition(), layer.item(1)->slot());
    input.touchEnded(0, layer.fingerFor(0, {2, 2}));
    game().wait(0.5f);
    EXPECT_EQ(layer.item(0), nullptr);
    EXPECT_TRUE(layer.cell({2, 2}).isFilled());
    // Digit 2 in the run text is colour 1, the piece of finger 0. Colour 2 would mean that the
    // second finger's piece had landed.
    EXPECT_EQ(layer.cell({2, 2}).colorType(), 1);
}

TEST_F(BlockScreens, ACancelledDragSendsThePieceBack) {
    Game1010Layer& layer = open<Game1010Layer>(boardText('0') + ",1111,0000,0000,0");
    engine::Input& input = engine::Stage::get().input();
    input.touchBegan(0, layer.item(0)->touchLayout().worldPosition());
    input.touchMoved(0, layer.fingerFor(0, {5, 5}));
    game().wait(0.1f);
    input.touchCancelled(0);
    game().wait(0.5f);
    ASSERT_NE(layer.item(0), nullptr);
    EXPECT_EQ(layer.item(0)->touchLayout().worldPosition(), layer.item(0)->slot());
    EXPECT_EQ(filledCells(layer), 0);
    // The overlay on the hovered cell has to go too, not only the piece.
    EXPECT_FALSE(layer.cell({5, 5}).overlay().sprite().isVisible());
}

TEST_F(BlockScreens, ReplayDuringALandingEndsItBeforeTheNewRun) {
    // Nine cells of row 0 are filled, so the single square at {0, 9} completes the row and the
    // replay falls into a landing that also clears a line.
    const std::string plainRow = boardText('0').replace(0, 9, "111111111");
    Game1010Layer& plain = open<Game1010Layer>(plainRow + ",1111,1111,1111,40");
    dropAtOnce(plain, 0, {0, 9});
    ASSERT_TRUE(plain.isLanding());
    plain.Replay();
    // A full second gives a leftover landing time to write its cells or score into the new run,
    // had Replay() not ended it.
    game().wait(1);
    EXPECT_FALSE(plain.isLanding());
    EXPECT_EQ(filledCells(plain), 0);
    EXPECT_EQ(plain.scoreText().text(), "0");
    EXPECT_EQ(plain.rules().score(), 0);
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(plain.item(slot), nullptr);
        EXPECT_TRUE(plain.item(slot)->m_canTouch);
    }
    // A fresh deal is not stored; the text appears with the first drop.
    EXPECT_EQ(core::store().get(key::k1010Run), "");

    // Two of a colour and a third dropped beside them; the pieces that replay deals stay.
    const std::string colorRow = boardText('0').replace(0, 2, "22");
    Game1010ColorLayer& color = open<Game1010ColorLayer>(colorRow + ",1001,0,2,1001,0,3,1001,0,4,6");
    dropAtOnce(color, 0, {0, 2});
    ASSERT_TRUE(color.isLanding());
    color.Replay();
    game().wait(1);
    EXPECT_EQ(filledCells(color), 0);
    EXPECT_EQ(color.rules().score(), 0);
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(color.item(slot), nullptr);
    // The dealt shape is not known here, but on an empty board it fits at the top left.
    drop(color, 0, {0, 0});
    EXPECT_EQ(color.item(0), nullptr);
    EXPECT_EQ(core::store().get(key::k1010ColorRun), color.rules().saveText());
}

/// Starts the game in the test, after an earlier run.
class BlockScreensLater : public BlockScreens {
protected:
    void SetUp() override {}
};

TEST_F(BlockScreensLater, TheRunIsStoredAtTheDropSoAKillDuringTheLandingLosesNothing) {
    earlierKilledRun([&](drive::Driver& driver) {
        skipStartPopups();
        ASSERT_TRUE(driver.home());
        core::store().set(key::k1010TutorialDone, true);
        core::store().set(key::k1010Run, boardText('0').replace(0, 9, "555555555") + ",1111,1111,2137,40");
        auto* layer = driver.mainLayer().addChild(engine::make<Game1010Layer>(), 30);
        driver.wait(0.5f);
        dropAtOnce(*layer, 0, {0, 9});
        // The second piece is dropped while the first still lands, so the stored text has to hold
        // both.
        dropAtOnce(*layer, 1, {9, 9});
        ASSERT_TRUE(layer->isLanding());
        // The save thread may have written just now; the landing has not been shown.
        ASSERT_TRUE(core::store().saveNow());
    });
    start();
    Game1010Layer& layer = open<Game1010Layer>(core::store().get(key::k1010Run));
    // The stored 40, one for the first square, ten for the row it completes and one for the second
    // square make 52.
    EXPECT_EQ(layer.rules().score(), 40 + 1 + 10 + 1);
    EXPECT_EQ(filledCells(layer), 1);
    EXPECT_TRUE(layer.cell({9, 9}).isFilled());
    EXPECT_EQ(layer.item(0), nullptr);
    ASSERT_NE(layer.item(2), nullptr);
    EXPECT_EQ(layer.item(2)->piece().squareCount(), 9);
}

TEST_F(BlockScreens, AStoredSingleSquareComesBackFilled) {
    // A single square of the plain game has the colour type 4; "9" is its digit. An old "0" reads as empty.
    Game1010Layer& layer = open<Game1010Layer>(boardText('0') + ",1111,0000,0000,1");
    drop(layer, 0, {7, 3});
    const std::string text = core::store().get(key::k1010Run);
    EXPECT_EQ(text[7 * kSide + 3], '9');
    Game1010Layer& again = open<Game1010Layer>(text);
    EXPECT_TRUE(again.cell({7, 3}).isFilled());
    EXPECT_EQ(again.cell({7, 3}).colorType(), 4);
}

TEST_F(BlockScreens, ASavedRunThatIsNotWholeStartsAFreshOneAndChangesNothing) {
    // True marks the plain game. Its texts lack a score, hold a letter on the board, name piece
    // 9999, carry too large a score, or leave the piece no room on a full board. The colour texts
    // lack a score, put a colour where the turned hook has a hole, use a fourth turn, or have a
    // negative score.
    const std::vector<std::pair<bool, std::string>> cases = {
        {true, boardText('0') + ",1111,0000,0000"},
        {true, boardText('0').replace(4, 1, "x") + ",1111,0000,0000,3"},
        {true, boardText('0') + ",1111,9999,0000,3"},
        {true, boardText('0') + ",1111,0000,0000,10000001"},
        {true, boardText('5') + ",2137,0000,0000,3"},
        {false, boardText('0') + ",1001,0,2,1001,0,3,0,0,0"},
        {false, boardText('0') + ",1001,0,2,3001,1,1234,0,0,0,3"},
        {false, boardText('0') + ",1001,4,2,0,0,0,0,0,0,3"},
        {false, boardText('0') + ",1001,0,2,0,0,0,0,0,0,-3"},
    };
    for (const auto& [plain, text] : cases) {
        // A new capture for each text, so the one problem counted below belongs to that text.
        LogCapture log;
        BlockGameLayer& layer =
            plain ? static_cast<BlockGameLayer&>(open<Game1010Layer>(text)) : open<Game1010ColorLayer>(text);
        EXPECT_EQ(log.problems().size(), 1u) << text;
        EXPECT_EQ(filledCells(layer), 0) << text;
        EXPECT_EQ(layer.rules().score(), 0) << text;
        for (int slot = 0; slot < 3; ++slot) EXPECT_NE(layer.item(slot), nullptr) << text;
        // The refused text stays in the store; the fresh deal does not overwrite it.
        EXPECT_EQ(core::store().get(plain ? key::k1010Run : key::k1010ColorRun), text);
    }
}

TEST_F(BlockScreens, TheEndOfARunIsToldOnceLandedAndARevivePlaysOn) {
    // Opened first, so that the check below shows the end of the run closing it.
    hub().m_canClick = true;
    Game1010Layer& layer = open<Game1010Layer>(boardText('5', sparseHoles()) + ",1111,2137,0000,500");
    drop(layer, 0, {0, 0});
    // One point for the square on top of the stored 500. The piece of nine finds no room among the
    // remaining holes, which ends the run.
    EXPECT_EQ(overs, (std::vector<std::string>{"501,501"}));
    EXPECT_EQ(core::store().get(key::k1010Best), 501);
    EXPECT_EQ(core::store().get(key::k1010Run), "");
    EXPECT_FALSE(hub().m_canClick);

    layer.Revive();
    game().wait(0.5f);
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            // Rows and columns 2 to 7 are the 36 cells a revive empties. Outside them the layer
            // only has to agree with its rules.
            const bool centre = row >= 2 && row < 8 && col >= 2 && col < 8;
            EXPECT_EQ(layer.cell({row, col}).isFilled(), layer.rules().board().at({row, col}).filled);
            if (centre) {
                EXPECT_FALSE(layer.cell({row, col}).isFilled());
            }
        }
    }
    EXPECT_EQ(layer.scoreText().text(), "501");
    EXPECT_EQ(core::store().get(key::k1010Run), layer.rules().saveText());
    drop(layer, 1, {3, 3});
    // 501 and nine squares. The rows and columns through the emptied centre still have gaps, so no
    // line adds to it.
    EXPECT_EQ(layer.rules().score(), 510);
    EXPECT_EQ(overs.size(), 1u);
}

TEST_F(BlockScreens, AColourReviveEmptiesTheCommonestColourAndDealsWithoutIt) {
    // Colour 3 ("4") is the commonest, 1 ("2") lies at the holes' edges; a single square closes the run.
    std::string board = boardText('4', sparseHoles());
    // This also fills both holes of row 0, which clears nothing, as the colour game goes by groups
    // and not by lines.
    board.replace(0, 5, "22222");
    Game1010ColorLayer& layer = open<Game1010ColorLayer>(board + ",1001,0,3,4001,0,1313,0,0,0,30");
    drop(layer, 0, {9, 0});
    ASSERT_EQ(overs.size(), 1u);
    layer.Revive();
    game().wait(0.5f);
    // Of 83 filled cells the 77 of colour 3 go. The five of colour 1 and the dropped square of
    // colour 2 remain.
    EXPECT_EQ(layer.rules().board().filledCount(), 6);
    EXPECT_EQ(filledCells(layer), 6);
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(layer.item(slot), nullptr);
        for (const auto& row : layer.item(slot)->piece().squares) {
            for (const ColorType c : row) EXPECT_NE(c, 3);
        }
    }
    EXPECT_EQ(layer.item(0)->piece().type, 1001);
    EXPECT_EQ(layer.item(2)->piece().type, 3001);
    EXPECT_EQ(core::store().get(key::k1010ColorRun), layer.rules().saveText());
}

TEST_F(BlockScreens, TheTutorialOf1010IsPlayedByTouchesToTwentyPoints) {
    // The stored run and its 3 points play no part while the tutorial is open: the score ends at
    // 20, not 23.
    Game1010Layer& layer = open<Game1010Layer>(boardText('0') + ",1111,0000,0000,3", false);
    EXPECT_EQ(layer.helpStep(), 1);
    EXPECT_EQ(layer.item(1)->m_helpIndex, 0);
    // A piece of a later step does nothing at all, and the right piece in the wrong place goes back.
    drop(layer, 1, {4, 3});
    EXPECT_NE(layer.item(1), nullptr);
    drop(layer, 0, {6, 0});
    EXPECT_NE(layer.item(0), nullptr);
    EXPECT_EQ(filledCells(layer), 0);
    EXPECT_EQ(layer.helpStep(), 1);

    drop(layer, 0, {4, 0});
    drop(layer, 1, {4, 3});
    EXPECT_EQ(bottomBars, 0);
    drop(layer, 2, {4, 6});
    // Ten squares laid across row 4 give 10 points, and the full line gives 10 more.
    EXPECT_EQ(layer.scoreText().text(), "20");
    EXPECT_EQ(filledCells(layer), 0);
    EXPECT_EQ(bottomBars, 1);
    EXPECT_TRUE(core::store().get(key::k1010TutorialDone));
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(layer.item(slot), nullptr);
        EXPECT_EQ(layer.item(slot)->m_helpIndex, -1);
    }
    EXPECT_EQ(game().find("hand"), nullptr);
}

TEST_F(BlockScreens, TheTutorialOfTheColourGameEndsAtThreePoints) {
    Game1010ColorLayer& layer = open<Game1010ColorLayer>({}, false);
    drop(layer, 0, {0, 0});
    EXPECT_EQ(filledCells(layer), 0);
    drop(layer, 0, {4, 3});
    drop(layer, 1, {4, 5});
    // One cleared group of three gives these points. The three cells that stay score nothing, as
    // the colour game does not pay for placing.
    EXPECT_EQ(layer.scoreText().text(), "3");
    EXPECT_EQ(filledCells(layer), 3);
    EXPECT_EQ(bottomBars, 1);
    EXPECT_TRUE(core::store().get(key::k1010ColorTutorialDone));
    ASSERT_NE(layer.item(2), nullptr);
    EXPECT_EQ(layer.item(2)->m_helpIndex, -1);
    // The last piece plays as any other, and a fresh tray follows it.
    drop(layer, 2, {0, 0});
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(layer.item(slot), nullptr);
    EXPECT_EQ(bottomBars, 1);
}

TEST_F(BlockScreens, AThemeChangeRecoloursTheBoardAndMovesNothing) {
    Game1010Layer& layer = open<Game1010Layer>(boardText('0').replace(0, 1, "3") + ",1111,1133,0000,1");
    const Vec2 cell = layer.cell({0, 0}).background().worldPosition();
    const Vec2 piece = layer.item(1)->touchLayout().worldPosition();
    const Color before = layer.cell({5, 5}).background().color();
    // The index is set first, since the layer takes its new colours when the message arrives.
    game_ui::globalData().setThemeIndex(2);
    engine::notify(msg::kThemeChange);
    game().wait(0.2f);
    EXPECT_NE(layer.cell({5, 5}).background().color(), before);
    EXPECT_EQ(layer.cell({0, 0}).background().worldPosition(), cell);
    EXPECT_EQ(layer.item(1)->touchLayout().worldPosition(), piece);
    EXPECT_TRUE(layer.cell({0, 0}).isFilled());
}

}  // namespace
}  // namespace minigames::blocks
