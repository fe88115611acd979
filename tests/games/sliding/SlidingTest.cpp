/*
 * Plays the crate puzzle and the block escape puzzle through the running game, with swipes, drags
 * and taps in place of direct calls on the rules. The fixture opens levels, swaps level records
 * for small known boards and turns moves into strokes; the tests then read the layer's model, its
 * position text, its marks and its sprites. Hints and solver runs take game time, so tests wait
 * for a condition before they check the outcome. Continuing a level goes through resume, followed
 * by opening the same level again.
 */
#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/data/LevelRecords.h"
#include "core/sound/SoundFiles.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "frame/hud/UndoTab.h"
#include "games/sliding/escape/UnblockLayer.h"
#include "games/sliding/sokoban/SokobanLayer.h"
#include "games/sliding/sokoban/SokobanView.h"
#include "support/LogCapture.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PictureColour.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;
using sliding::Direction;

// A room of five by three: the crate two cells left of its goal, the hero left of the crate.
//   row 3:  . . . . .   cells 22-26
//   row 2:  @ $ . * .   cells 15-19, the goal at 18
//   row 1:  . . . . .   cells 8-12
constexpr char kRoomCells[] = "0^0^0^0^0^0^0^0^1^1^1^1^1^0^0^1^1^1^1^1^0^0^1^1^1^1^1^0^0^0^0^0^0^0^0";
// The board is seven columns by five rows, so a cell is row * 7 + column. The crate starts at 16,
// the goal is 18 and the hero stands at 15; the stored solution "rr" pushes the crate from 16 to
// 17 and on to 18.
const SokobanData kRoom{7, "7^5", kRoomCells, "16", "18", 15, "rr"};

// The key at the left of its row and one block across its way, in column 3.
const UnblockData kCrossing{7, 6, "18^15", "1^0", "2^2", "1^0"};

// Gives the tests typed access to the open puzzle and the strokes to play it. Replaced level
// records stay in place for as long as the fixture lives.
class Sliding : public GameTest {
protected:
    // Looks the puzzle up afresh on each call, so it stays right after another level is opened. If
    // the open puzzle is of another type, the cast throws std::bad_cast.
    SokobanLayer& sokoban() { return dynamic_cast<SokobanLayer&>(*game().puzzle()); }
    UnblockLayer& escape() { return dynamic_cast<UnblockLayer&>(*game().puzzle()); }

    template <class Record>
    void change(std::string_view file, const Record& record) {
        // The object is kept in the fixture because a local one would end with this call, before
        // the test opens the level.
        m_changed.emplace_back(std::make_unique<ChangedLevel>(file, record));
    }

    // A failed ASSERT in a helper leaves the helper, not the test, so the test runs on after the
    // failure is recorded.
    void openSokoban(int package, int index) { ASSERT_TRUE(game().level("SOKOBAN", 0, package, index)); }
    void openEscape(int mode, int package, int index) { ASSERT_TRUE(game().level("UNBLOCK", mode, package, index)); }

    void openRoom() {
        ASSERT_TRUE(game().home());
        // The record is swapped before the level opens, and the index 7 opened below is the number
        // kRoom carries.
        change("data/SokobanData.csv", kRoom);
        openSokoban(0, 7);
    }

    /// A swipe from the middle of the board.
    void swipe(Direction direction) {
        // Cell 17 is row 2, column 3, the centre of a board of seven by five. On a board of
        // another width it lies elsewhere, but it must exist there, as the result is dereferenced
        // unchecked.
        const Vec2 from = *sokoban().whereIs("cell/17");
        const Vec2 way = direction == Direction::Up     ? Vec2{0, 90}
                         : direction == Direction::Down ? Vec2{0, -90}
                         : direction == Direction::Left ? Vec2{-90, 0}
                                                        : Vec2{90, 0};
        // The point at 0.3 of the way, 27 of the 90 units, makes this a moving drag and not a jump
        // from start to end.
        game().drag({from, from + way * 0.3f, from + way});
        game().wait(0.2f);
    }

    /// Drags block `block` by `cells` along its line.
    void slide(int block, int cells) {
        const Vec2 from = *escape().whereIs(fmt::format("block/{}", block));
        // The drag counts 134 units to a cell whatever the board, so it relies on cells drawn
        // about that size. Positive counts go right or up, negative ones left or down.
        const float cell = 134;
        const Vec2 way = escape().game().blocks()[block].horizontal ? Vec2{cells * cell, 0} : Vec2{0, cells * cell};
        game().drag({from, from + way * 0.5f, from + way});
        game().wait(0.2f);
    }

    void resume() {
        ASSERT_TRUE(game().home());
        // Set after going home and before the level is opened again, so that the opening takes up
        // the saved position.
        game_ui::globalData().setGameContinue(true);
    }

private:
    std::vector<std::unique_ptr<ChangedLevel>> m_changed;
};

TEST_F(Sliding, TheFirstSokobanLessonWalksItsSolutionAndTheSecondAsksForUpThenUndo) {
    openSokoban(0, 0);
    EXPECT_TRUE(sokoban().isInTutorial());
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));

    openSokoban(0, 1);
    const std::string start = sokoban().positionText();
    swipe(Direction::Down);
    swipe(Direction::Left);
    EXPECT_EQ(sokoban().positionText(), start) << "only the step up is taken first";
    swipe(Direction::Up);
    EXPECT_NE(sokoban().positionText(), start);
    swipe(Direction::Down);
    EXPECT_NE(sokoban().positionText(), start) << "then only the undo button";
    game().tap(*sokoban().whereIs("undo"));
    game().wait(0.2f);
    EXPECT_EQ(sokoban().positionText(), start);
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
}

TEST_F(Sliding, SkipFreesBothSokobanLessons) {
    for (const int index : {0, 1}) {
        openSokoban(0, index);
        ASSERT_TRUE(skipLesson(game()));
        EXPECT_FALSE(sokoban().isInTutorial());
        bool moved = false;
        // One accepted swipe is enough, since walls or crates may block some directions. The
        // comparison is with the position just before the swipe: a step left and then right could
        // otherwise look like no move.
        for (const Direction direction : {Direction::Down, Direction::Left, Direction::Right, Direction::Up}) {
            const std::string before = sokoban().positionText();
            swipe(direction);
            moved = moved || sokoban().positionText() != before;
        }
        EXPECT_TRUE(moved) << "a swipe off the lesson's way is taken";
    }
}

TEST_F(Sliding, AGoalUnderTheHeroShowsAroundItAndTheWallHasNoStrayCorners) {
    // The room of kRoom with cells 18 and 26 taken out, so that 19 and 25 touch only at a corner, where no corner
    // piece belongs; the hero starts on the goal.
    //   row 3:  . . . . #
    //   row 2:  @ $ . # .
    //   row 1:  . . . . .
    std::string cells = kRoomCells;
    // Cells are one digit with a '^' between them, so the digit of cell n is character 2 * n: cell
    // 18 is at 36.
    cells[2 * 18] = '0';
    cells[2 * 26] = '0';
    const SokobanData room{7, "7^5", cells, "16", "15", 15, "l"};
    ASSERT_TRUE(game().home());
    change("data/SokobanData.csv", room);
    openSokoban(0, 7);
    // The mark must be there on opening, before any move has had a chance to set it.
    EXPECT_EQ(sokoban().marksShown("goalUnderHero"), 1);
    // Three at the room's corners, and the top right of 19 and of 25.
    EXPECT_EQ(sokoban().marksShown("wallCorner"), 5);
    swipe(Direction::Up);
    // One row up adds the board's width: 15 + 7 = 22.
    EXPECT_EQ(sokoban().game().hero(), 22);
    EXPECT_EQ(sokoban().marksShown("goalUnderHero"), 0) << "the goal it left is back to its own size";
}

TEST_F(Sliding, EachWallCornerMeetsItsBarsWholeAndIsRoundedOnlyOutside) {
    openRoom();
    // Cell 17 is the middle of the floor too, which spans columns 1 to 5 and rows 1 to 3. Distance
    // from it therefore tells the inner end of a piece from the outer one at all four corners
    // alike.
    const Vec2 middle = *sokoban().whereIs("cell/17");
    std::vector<engine::Sprite*> corners;
    game().puzzle()->forEachNode([&](engine::Node& node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        if (sprite && sprite->picture() == "sokobanCorner.png") corners.push_back(sprite);
    });
    ASSERT_EQ(corners.size(), 4U) << "one at each corner of the room";
    const auto distance = [&](Vec2 point) { return glm::distance(point, middle); };
    for (const engine::Sprite* corner : corners) {
        // The point of the piece nearest the floor is where both bars end; the farthest is the room's very corner.
        const std::vector<Vec2> square = inkOf(*corner, 8, 0);
        const std::vector<Vec2> ink = inkOf(*corner, 8, 128);
        const auto byDistance = [&](Vec2 a, Vec2 b) { return distance(a) < distance(b); };
        const Vec2 inner = *std::ranges::min_element(square, byDistance);
        const Vec2 outer = *std::ranges::max_element(square, byDistance);
        const auto inked = [&](Vec2 point) {
            // The two point lists come from separate calls, so points are matched within 0.01 and
            // not by exact equality.
            return std::ranges::any_of(ink, [&](Vec2 each) { return glm::distance(each, point) < 0.01f; });
        };
        EXPECT_TRUE(inked(inner)) << "a notch where the corner meets its bars, at " << inner.x << ", " << inner.y;
        EXPECT_FALSE(inked(outer)) << "a square corner outside, at " << outer.x << ", " << outer.y;
    }
}

TEST_F(Sliding, SwipesStepAndPushAndAnUndoStaysUndoneAfterContinuing) {
    openRoom();
    EXPECT_EQ(sokoban().marksShown("home"), 0);
    swipe(Direction::Right);
    // The push takes the crate from 16 to 17 and the hero to 16. Up and down then lead to 23 and
    // back to 16, so the undo has to land on 23.
    EXPECT_EQ(sokoban().game().boxes()[0], 17);
    swipe(Direction::Up);
    swipe(Direction::Down);
    EXPECT_EQ(sokoban().game().hero(), 16);
    game().tap(*sokoban().whereIs("undo"));
    game().wait(0.2f);
    EXPECT_EQ(sokoban().game().hero(), 23) << "the step down is taken back";
    // Taken after the undo, so a save that still held the step down would show up as a different
    // position on return.
    const std::string undone = sokoban().positionText();

    resume();
    openSokoban(0, 7);
    EXPECT_EQ(sokoban().positionText(), undone);
}

TEST_F(Sliding, AStepIntoNoFloorBumpsButACrateThatCannotGoStaysSilent) {
    openRoom();
    const auto bumps = [&] { return game().host().audio().timesPlayed(soundFile(Sfx::Prohibit)); };
    // The sound may have played before this point, so the test counts from here.
    const int before = bumps();
    swipe(Direction::Down);
    swipe(Direction::Down);
    EXPECT_EQ(sokoban().game().hero(), 8);
    EXPECT_EQ(bumps(), before + 1) << "the row below has no floor";
    // The hero goes from 8 to 9 and then up to 16, which pushes the crate from 16 to 23. The next
    // push would need cell 30, where there is no floor, so nothing moves and no sound is added.
    swipe(Direction::Right);
    swipe(Direction::Up);
    EXPECT_EQ(sokoban().game().boxes()[0], 23);
    swipe(Direction::Up);
    EXPECT_EQ(sokoban().game().boxes()[0], 23) << "no floor beyond the crate";
    EXPECT_EQ(sokoban().game().hero(), 16);
    EXPECT_EQ(bumps(), before + 1);
}

TEST_F(Sliding, TheSokobanUndoTabSlidesInAtTheRightEdgeNodsEverySeventeenSecondsOfPlayAndLeavesWhenWon) {
    openRoom();
    const auto* tab = sokoban().find<frame::UndoTab>("undo");
    ASSERT_NE(tab, nullptr);
    const float edge = engine::Stage::get().size().width;
    // Gives the tab time to slide in, so that its resting place is measured and not a point on the
    // way.
    game().wait(0.5f);
    const Rect resting = tab->worldBounds();
    EXPECT_LT(resting.x, edge) << "the tab shows while the level is played";
    EXPECT_GT(resting.right(), edge) << "and reaches past the right edge";
    const float cell = RuntimeParam::getInstance()->getSokobanItemSize().height;
    EXPECT_LT(resting.top(), sokoban().whereIs("cell/0")->y - cell / 2) << "below the board";

    const auto* icon = tab->child<engine::Skeleton>("icon");
    ASSERT_NE(icon, nullptr);
    const auto nodding = [icon] { return icon->isPlaying(); };
    // The nod at the opening has to be over first, or the check below would see it and take it for
    // a new one.
    ASSERT_TRUE(game().waitUntil(
        "the first nod to end", [&] { return !nodding(); }, 5));
    // Twenty seconds is longer than the seventeen between nods, so a timer that ran on an idle
    // board would be caught.
    EXPECT_FALSE(game().host().waitUntil(nodding, 20)) << "a board left alone rests";
    // A move sets the play time going again.
    swipe(Direction::Up);
    EXPECT_TRUE(game().waitUntil("the next nod", nodding, 17)) << "a player who plays sees it nod again";

    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
    EXPECT_GE(tab->worldBounds().x, edge) << "no sliver of the tab is left at the edge under the result";
}

TEST_F(Sliding, AHintBeforeAnyMovePlaysTheStoredSolutionAfterAPauseAndCostsOnce) {
    openRoom();
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    // The price is 15 coins, paid as the hint starts and not when its solution ends.
    EXPECT_EQ(game().coins(), coins - 15);
    EXPECT_EQ(sokoban().showHint(), IGameBase::kHintRefused);
    EXPECT_EQ(game().coins(), coins - 15) << "a second hint costs nothing";
    // Stops just short of the one second pause; a longer wait would let the first step play and
    // fail the next check.
    game().wait(0.9f);
    EXPECT_TRUE(sokoban().game().atStart()) << "a pause of a second first";
    ASSERT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Sliding, AHintAfterMovesPlaysTheSolversAnswerFromThere) {
    openRoom();
    // After this move the stored solution no longer fits from its beginning, so the hint has to
    // work from where the crate is now.
    swipe(Direction::Right);
    bool reset = false;
    ASSERT_EQ(sokoban().showHint(), IGameBase::kHintApplied);
    EXPECT_TRUE(game().waitUntil("the level to be solved", [&] {
        // The condition also remembers whether the start position was seen at any check. A hint
        // that reset the board and replayed it would end solved as well, and this tells the two
        // apart.
        reset = reset || sokoban().game().atStart();
        return sokoban().isSolved();
    }));
    EXPECT_FALSE(reset);
}

TEST_F(Sliding, FromADeadPositionTheHintResetsTheBoardAndPlaysTheStoredSolution) {
    openRoom();
    swipe(Direction::Down);
    swipe(Direction::Right);
    swipe(Direction::Up);
    // To push the crate back down, the hero would have to stand at cell 30 above it, which has no
    // floor, so the goal in the row below is out of reach.
    ASSERT_EQ(sokoban().game().boxes()[0], 23) << "the crate is stuck on the top row";
    ASSERT_EQ(sokoban().showHint(), IGameBase::kHintApplied);
    EXPECT_TRUE(game().waitUntil("the board to start again", [&] { return sokoban().game().atStart(); }));
    ASSERT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Sliding, LeavingWhileTheSolverRunsStopsItAndLosesNothing) {
    openSokoban(4, 49);
    const std::vector<frame::ProbeStroke> strokes = sokoban().solvingStrokes();
    // Three moves take the board off its start, which makes the hint turn to the solver in place
    // of the stored solution.
    for (int i = 0; i < 3; ++i) game().play(strokes[i]);
    ASSERT_EQ(sokoban().showHint(), IGameBase::kHintApplied);
    // Leaving proves something only while the solver is at work, so the test stops here if it has
    // already finished.
    ASSERT_EQ(sokoban().marksShown("solving"), 1);
    ASSERT_TRUE(game().home());
    openSokoban(4, 48);
    EXPECT_EQ(sokoban().marksShown("hint"), 0);
    EXPECT_TRUE(game_ui::globalData().m_ifClick) << "the buttons work again";
}

TEST_F(Sliding, TheEscapeLessonTakesItsBlocksInTurn) {
    openEscape(0, 0, 0);
    const std::string start = escape().positionText();
    slide(0, 3);
    EXPECT_EQ(escape().positionText(), start) << "the key waits for its turn";
    slide(1, 1);
    EXPECT_EQ(escape().positionText(), start) << "a wrong move goes back";
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
}

TEST_F(Sliding, BlocksSnapNeverPassEachOtherAndTheKeyLeavesToWin) {
    ASSERT_TRUE(game().home());
    change("data/UnblockData.csv", kCrossing);
    openEscape(0, 0, 7);
    // Five cells are asked for and one is granted: at column 1 the key covers columns 1 and 2,
    // with the other block in column 3.
    slide(0, 5);
    EXPECT_EQ(escape().game().blocks()[0].column, 1) << "the key stops at the block across its way";
    // Three cells down from row 2 would pass the edge, so the block stops at row 0. It then covers
    // rows 0 and 1 and leaves row 3 free for the key.
    slide(1, -3);
    EXPECT_EQ(escape().game().blocks()[1].row, 0);
    // With the way clear, a drag of one cell is enough for the key to leave and the level to be
    // won.
    slide(0, 1);
    ASSERT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Sliding, EscapeBlocksWearTheirRowsHangATenthBelowTheirCellsAndShowMarksOutsideThePlainAndWoodThemes) {
    openEscape(0, 2, 30);
    const escape::EscapeBoard& board = *escape().board();
    const float cell = board.geometry().cell;
    // Each theme is taken twice: as the level opens in it, and as the theme changes during play.
    for (const Theme theme : {Theme::Normal, Theme::Dark, Theme::Wood, Theme::Christmas, Theme::Normal}) {
        game().useTheme(static_cast<int>(theme));
        engine::notify(msg::kThemeChange);
        // The marks show in Dark and Christmas and are hidden in Normal and Wood. Normal comes
        // last again to check that marks shown by another theme are taken away.
        const bool marked = theme != Theme::Normal && theme != Theme::Wood;
        for (int block = 0; block < std::ssize(escape().game().blocks()); ++block) {
            const escape::UnblockItem& item = board.item(block);
            for (const engine::Sprite* end : item.ends()) EXPECT_EQ(end->isVisible(), marked) << block;
            const SkinParam skin = RuntimeParam::getSkinParamByName(item.bodyRow());
            EXPECT_EQ(item.body().color(), skin.color()) << block;
            EXPECT_EQ(item.body().opacity(), skin.opacity) << block;
            EXPECT_EQ(item.body().anchor(), Vec2(0, 0));
            // The anchor is the lower left corner, so a negative y sinks the picture below its
            // cells: with cells of 130 it would be -13.
            EXPECT_FLOAT_EQ(item.body().position().y, -cell / 10) << "the lip hangs below the cells";
        }
    }
}

TEST_F(Sliding, AnEscapeHintGuidesBlockByBlockAndLeavesTheKeyToThePlayer) {
    openEscape(0, 2, 30);
    ASSERT_EQ(escape().showHint(), IGameBase::kHintApplied);
    EXPECT_EQ(escape().showHint(), IGameBase::kHintRefused);
    // The answer takes time to arrive, so the test waits for steps to show before it counts them.
    ASSERT_TRUE(game().waitUntil("the hint's steps", [&] { return escape().marksShown("steps") > 0; }));
    const int steps = escape().marksShown("steps");
    // The block under the first of the probe's drags is the hinted one; any other stays put.
    const Vec2 grip = escape().solvingStrokes().front().points.front();
    const std::string before = escape().positionText();
    int tried = 0;
    for (int block = 0; block < static_cast<int>(escape().game().blocks().size()); ++block) {
        const sliding::FreeRun run = escape().game().freeRun(block);
        // Skips the hinted block, which is found by its grip point, and blocks with no free cell
        // either way, whose drag would prove nothing.
        if (*escape().whereIs(fmt::format("block/{}", block)) == grip || run.forward + run.back == 0) continue;
        // The drag goes to a side with room, so a block that stays put was held by the hint and
        // not by a neighbour.
        slide(block, run.forward > 0 ? 1 : -1);
        ++tried;
    }
    // Without this the test would pass even if no block had been dragged at all.
    EXPECT_GT(tried, 0);
    EXPECT_EQ(escape().positionText(), before) << "only the hinted block moves";
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
    EXPECT_GT(steps, 1);
}

TEST_F(Sliding, ContinuingRestoresBothBoards) {
    openEscape(0, 3, 12);
    // A single stroke changes the position without finishing the level, which leaves something to
    // continue.
    game().play(escape().solvingStrokes().front());
    const std::string escapeLine = escape().positionText();
    resume();
    openEscape(0, 3, 12);
    EXPECT_EQ(escape().positionText(), escapeLine);

    openSokoban(2, 20);
    game().play(sokoban().solvingStrokes().front());
    const std::string sokobanLine = sokoban().positionText();
    resume();
    openSokoban(2, 20);
    EXPECT_EQ(sokoban().positionText(), sokobanLine);
}

// The demonstration's floor, goal, hero and walls look like the board's in every theme, where their fixed colours
// looked like the classic theme's alone.
TEST_F(Sliding, TheSokobanHelpShowsItsRoomInTheColoursOfTheBoardsTheme) {
    for (const int theme : {0, 1, 3, 7}) {
        SCOPED_TRACE(theme);
        // The theme is set before the level and its help open, so both are built in it.
        game().useTheme(theme);
        openSokoban(0, 3);
        engine::Skeleton* demonstration = openHelpDemonstration(game());
        ASSERT_NE(demonstration, nullptr);
        // Pairs a node of the demonstration with the skin row it must match. The two floors use
        // different rows, while both walls share one.
        for (const auto& [node, row] : {std::pair{"floor0", sokoban::kFloorRow},
                                        {"floor1", sokoban::kOtherFloorRow},
                                        {"goal", sokoban::kGoalRow},
                                        {"hero", sokoban::kHeroRow},
                                        {"wall", sokoban::kEdgeRow},
                                        {"wall2", sokoban::kEdgeRow}})
            EXPECT_EQ(demonstration->find(node)->color(), RuntimeParam::getSkinParamByName(row).color()) << node;
    }
}

TEST_F(Sliding, TheEscapeHelpClearsTheWayBeforeTheKeyLeavesThroughTheExit) {
    openEscape(0, 0, 3);
    engine::Skeleton* demonstration = openHelpDemonstration(game());
    ASSERT_NE(demonstration, nullptr);
    const engine::Node& ground = *demonstration->find("ground");
    const engine::Node& bar = *demonstration->find("bar");
    const engine::Node& key = *demonstration->find("key");
    const engine::Node& exit = *demonstration->find("exit");
    // Blocks that only touch along an edge do not cross.
    const auto inner = [](const engine::Node& node) { return node.worldBounds().grown(-2); };

    demonstration->seek(0);
    const Rect start = inner(key);
    // The lower left and upper right corners are enough: if both lie inside the ground's
    // rectangle, the whole key does.
    EXPECT_TRUE(ground.worldBounds().contains(start.origin()) &&
                ground.worldBounds().contains({start.right(), start.top()}))
        << "the key starts on the board";
    EXPECT_NEAR(key.worldPosition().y, exit.worldPosition().y, 1) << "the key stands in the exit's row";
    bool left = false;
    // seek counts in frames, sixty to the second: an animation of two seconds gives 120, and the
    // loop looks at 121 poses, the last one included.
    const int frames = static_cast<int>(demonstration->duration("help") * 60);
    for (int frame = 0; frame <= frames; ++frame) {
        demonstration->seek(static_cast<float>(frame));
        ASSERT_FALSE(inner(key).intersects(inner(bar))) << "the key crosses the bar at frame " << frame;
        // Remembers the exit from any frame, so the key need not still be outside in the last one.
        left = left || key.worldPosition().x > exit.worldPosition().x;
    }
    EXPECT_TRUE(left) << "the key goes out through the exit";
}

}  // namespace
