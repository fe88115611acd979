/*
 * Plays the ball-rolling game through its open screen with drags and taps, then compares the
 * puzzle's state with the marks drawn on the screen. A swipe is asked of the screen as points in
 * its own space, turned into world points and dragged. Tests that need a known maze first put a
 * row into the level table and then open that level, because the row has to be in place when the
 * level is read.
 */
#include <gmock/gmock.h>

#include "core/data/LevelTables.h"
#include "core/state/UIGlobalData.h"
#include "games/splat/SplatLayer.h"
#include "support/LogCapture.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

constexpr std::string_view kGame = "SPLAT";

using namespace splat;

/// A ring around a block of walls, painted by up, right, down and left from its bottom left corner.
const SplatData kRing{3, "4^4", "1^1^1^1^1^0^0^1^1^0^0^1^1^1^1^1", "0", "0^12^15^3^0"};
constexpr char kTable[] = "data/Splat_Data.csv";

class Splat : public GameTest {
protected:
    // A cast to a reference throws when the open puzzle is of another type, so a level of this
    // game has to be open before this or the accessor below is used.
    SplatLayer& screen() { return dynamic_cast<SplatLayer&>(*game().puzzle()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    // Goes home before the table is touched and ends the earlier change before the next one is
    // made, so two changes never overlap. Call it before opening the level.
    void change(const SplatData& row) {
        ASSERT_TRUE(game().home());
        m_changed.reset();
        m_changed.emplace(kTable, row);
    }

    /// Swipes from the ball that way, and lets the roll end.
    void swipe(Direction way) {
        swipeOnly(way);
        game().wait(1);
    }
    // Returns without waiting, for tests that look at the screen soon after the drag.
    void swipeOnly(Direction way) {
        const std::vector<Vec2> points = screen().swipe(way);
        std::vector<Vec2> world;
        for (const Vec2& point : points) world.push_back(screen().toWorld(point));
        game().drag(world);
    }

private:
    std::optional<ChangedLevel> m_changed;
};

TEST_F(Splat, TheLessonTakesOnlyItsSwipesAndEndsOnTheResult) {
    openLevel(game(), kGame, {0, 0, 0});
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    EXPECT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
    const int ball = puzzle().ball();
    const int refused = timesRefused(game());
    // Neither Right nor, further down, Down is the swipe that the lesson waits for first, so both
    // must leave the ball in place.
    swipeOnly(Direction::Right);
    EXPECT_TRUE(lessonShowsItsMoveAgain(game(), refused, *screen().whereIs("ball")));
    swipe(Direction::Down);
    EXPECT_EQ(puzzle().ball(), ball) << "only the lesson's swipe rolls";
    const auto* hand = game().find<frame::TutorialHand>("TutorialHand");
    for (std::size_t step = 0; step < std::size(kLessonSwipes); ++step) {
        // Checked before each swipe, so the maze may be solved by the last swipe and by none
        // before it.
        EXPECT_FALSE(puzzle().solved());
        swipeOnly(kLessonSwipes[step]);
        if (step + 1 == std::size(kLessonSwipes)) break;
        // The next swipe is shown from where the ball has come to rest.
        game().wait(0.05f);
        ASSERT_TRUE(game().waitUntil("the hand", [&] { return hand->isVisible(); }));
        EXPECT_LT(glm::distance(hand->fingertip(), *screen().whereIs("ball")), 2);
        game().wait(1);
    }
    game().wait(1);
    EXPECT_TRUE(puzzle().solved());
    EXPECT_TRUE(resultOpens(game()));
}

TEST_F(Splat, TheExtensionsFirstLevelHasNoLesson) {
    openLevel(game(), kGame, {1, 0, 0});
    EXPECT_FALSE(screen().isInTutorial());
    ASSERT_TRUE(game().solve());
}

TEST_F(Splat, ALevelOfEveryPackageIsWonBySwipes) {
    for (int package = 0; package < 7; ++package) {
        openLevel(game(), kGame, {0, package, 49});
        ASSERT_TRUE(game().solve()) << package;
        EXPECT_TRUE(resultOpens(game()));
    }
    openLevel(game(), kGame, {1, 0, 149});
    ASSERT_TRUE(game().solve());
    EXPECT_TRUE(resultOpens(game()));
}

TEST_F(Splat, ARollStopsAtTheWallPaintsWhatItCrossesAndABumpPaintsNothing) {
    change(kRing);
    openLevel(game(), kGame, {0, 0, 3});
    swipe(Direction::Left);
    EXPECT_EQ(puzzle().ball(), 0) << "the edge is a wall";
    EXPECT_EQ(screen().marksShown("paint"), 0);
    swipe(Direction::Right);
    EXPECT_EQ(puzzle().ball(), 3);
    // The start counts as painted: cell 0 and the crossed cells 1, 2 and 3 make 4.
    EXPECT_EQ(screen().marksShown("painted"), 4);
    EXPECT_EQ(screen().marksShown("paint"), 1);
    // A short touch is no swipe.
    const Vec2 at = screen().toWorld(screen().shownCentreOf(3));
    // From cell 3 the way up to 15 is open, so a drag this short misread as a swipe up would show
    // in the ball's place.
    game().drag({at, at + Vec2(6, 6)});
    game().wait(1);
    EXPECT_EQ(puzzle().ball(), 3);
}

TEST_F(Splat, AHintMidLevelWipesThePaintCostsOnceAndPlaysTheAnswerToTheEnd) {
    change(kRing);
    openLevel(game(), kGame, {0, 0, 3});
    swipe(Direction::Right);
    ASSERT_EQ(screen().marksShown("painted"), 4);
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    // The wait is short so that the hint is still playing during the next three checks. The answer
    // begins again from cell 0 and has not yet painted 4 cells.
    game().wait(0.05f);
    EXPECT_EQ(screen().marksShown("hint"), 1);
    EXPECT_LT(screen().marksShown("painted"), 4) << "the player's paint is gone";
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused) << "while the hint plays";
    EXPECT_TRUE(resultOpens(game()));
    EXPECT_TRUE(puzzle().solved());
    EXPECT_LT(game().coins(), coins);
}

TEST_F(Splat, ContinuingStartsTheMazeAfresh) {
    change(kRing);
    openLevel(game(), kGame, {0, 0, 3});
    swipe(Direction::Right);
    continueLevel(game(), kGame, {0, 0, 3});
    game().wait(0.2f);
    EXPECT_EQ(puzzle().ball(), 0);
    // Before the level was left the ball stood on 3 with 4 cells painted; afresh, the start alone
    // is painted.
    EXPECT_EQ(screen().marksShown("painted"), 1);
}

TEST_F(Splat, ABadLevelIsLoggedAndCostsNothing) {
    // Each row breaks one rule. On 4 columns, cell 5 is row 1, column 1, a wall of the ring. The
    // stops 0, 12, 15 paint 7 of the 12 floor cells, and a roll up from 0 passes cell 8 and ends
    // on 12.
    const std::pair<SplatData, const char*> cases[] = {
        {{3, "4^4", "1^1^1", "0", "0"}, "3 cells for a board of 16"},
        {{3, "30^4", kRing.cells, "0", "0"}, "30x4 is not 1 to 25 a side"},
        {{3, "4^4", kRing.cells, "5", "5"}, "on a wall"},
        {{3, "4^4", kRing.cells, "0", "0^12^15"}, "unpainted"},
        {{3, "4^4", kRing.cells, "0", "0^8"}, "does not stop"},
    };
    for (const auto& [row, reason] : cases) {
        change(row);
        const LogCapture log;
        game().level("SPLAT", 0, 0, 3);
        EXPECT_TRUE(log.contains(reason)) << reason;
        expectHintCostsNothing(game());
    }
}

}  // namespace
