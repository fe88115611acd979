/*
 * Drives the bridge game through its real screen: the tests open levels, drag between islands, tap
 * lines and press buttons, then read the result from the rules object or from the marks and nodes
 * on screen. They cover the lessons, free play, hints, saved positions, theme colours and the
 * layout of the board. Islands and lines are named by their index in the level, and the screen
 * turns these into points to touch. A level is picked by mode, package and index, all counted from
 * 0.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "base/ColorDistance.h"
#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Notifications.h"
#include "frame/skin/SkinRows.h"
#include "games/bridge/BridgeLayer.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PictureColour.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;
using namespace bridge;

constexpr std::string_view kGame = "BRIDGE";

constexpr LevelSpot kFirstLesson{0, 0, 0};
constexpr LevelSpot kSecondLesson{0, 0, 2};
constexpr LevelSpot kPlain{0, 5, 12};
/// Twelve by twelve, the most cells of any board, with islands in two of its corners.
constexpr LevelSpot kCornered{1, 2, 76};

// The cast to a reference throws std::bad_cast if the open puzzle is of another game, so a wrong
// screen stops the test at once.
BridgeLayer& screenOf(Driver& game) {
    return dynamic_cast<BridgeLayer&>(*game.puzzle());
}

// The helpers ask the game for its current screen on each call, so they can be used again after a
// level is reopened. A reference taken from puzzle() belongs to the level open at that moment.
class Bridges : public GameTest {
protected:
    BridgeLayer& screen() { return screenOf(game()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    // Takes island indexes, not cells. The order of the two sets the direction of the drag, which
    // the tests use to reach a bridge from either end.
    void dragBetween(int from, int to) {
        game().drag({screen().toWorld(screen().centreOf(from)), screen().toWorld(screen().centreOf(to))});
        game().wait(0.2f);
    }

    // Entry i is the number of bridges on line i, so comparing two of these lists shows a change
    // anywhere on the board.
    std::vector<int> counts() {
        std::vector<int> each;
        for (int line = 0; line < std::ssize(puzzle().level().lines); ++line) each.push_back(puzzle().bridges(line));
        return each;
    }

    void resume(LevelSpot spot) {
        continueLevel(game(), kGame, spot);
        game().wait(0.2f);
    }
};

TEST_F(Bridges, TheFirstLessonTakesItsBridgeFromEitherIslandAndShowsItAgainAfterAMiss) {
    openLevel(game(), kGame, kFirstLesson);
    EXPECT_TRUE(screen().isInTutorial());
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    // The count is taken before the miss, so that lessonShowsItsMoveAgain can tell a new refusal
    // from earlier ones.
    const int refused = timesRefused(game());
    // The drag ends 5 units right and up of where it began, still beside island 0, so it names no
    // second island.
    game().drag({screen().toWorld(screen().centreOf(0)), screen().toWorld(screen().centreOf(0)) + Vec2(5, 5)});
    EXPECT_EQ(counts(), std::vector<int>{0});
    EXPECT_TRUE(lessonShowsItsMoveAgain(game(), refused, screen().toWorld(screen().centreOf(0))))
        << "a drag that reaches no island";
    dragBetween(1, 0);
    EXPECT_TRUE(screen().isSolved()) << "the same bridge, dragged from its other end";
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Bridges, TheSecondLessonTakesItsDragAndTapInEitherOrderAndOtherDragsLayNothing) {
    openLevel(game(), kGame, kSecondLesson);
    const std::vector<int> laid = counts();
    EXPECT_EQ(laid[0], 2) << "the lesson starts with a double bridge too many";
    EXPECT_EQ(screen().marksShown("above"), 1);
    dragBetween(2, 1);
    EXPECT_EQ(counts()[1], laid[1] + 1) << "the lesson's drag before its tap, from its far island";
    EXPECT_FALSE(screen().isSolved());
    int refused = timesRefused(game());
    dragBetween(1, 0);
    EXPECT_EQ(puzzle().bridges(0), 2) << "a bridge that the lesson does not teach is not laid";
    EXPECT_TRUE(lessonShowsItsMoveAgain(game(), refused, screen().toWorld(screen().lineCentre(0))));
    refused = timesRefused(game());
    game().tap(screen().toWorld(screen().lineCentre(1)));
    game().wait(0.2f);
    EXPECT_EQ(counts()[1], laid[1] + 1) << "the bridge that the lesson laid stays";
    EXPECT_TRUE(lessonShowsItsMoveAgain(game(), refused, screen().toWorld(screen().lineCentre(0))));
    game().tap(screen().toWorld(screen().lineCentre(0)));
    EXPECT_TRUE(screen().isSolved());
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Bridges, SkippingTheSecondLessonFreesTheBoard) {
    openLevel(game(), kGame, kSecondLesson);
    ASSERT_TRUE(game().tap("skip"));
    game().wait(1);
    EXPECT_FALSE(screen().isInTutorial());
    EXPECT_EQ(puzzle().bridges(0), 2);
    dragBetween(1, 0);
    EXPECT_EQ(puzzle().bridges(0), 0) << "after the lesson a left drag counts: a third bridge takes both";
    game().tap(screen().toWorld(screen().lineCentre(*puzzle().level().lineBetween(1, 2))));
    game().wait(0.2f);
    EXPECT_EQ(screen().marksShown("bridge"), 0) << "and any bridge takes a tap";
}

// Plays ten levels, index 49 in seven packages of mode 0 and index 149 in three of mode 1. A level
// that cannot be solved ends the whole test, since the checks after it need a finished board.
TEST_F(Bridges, ALevelOfEveryPackageIsWonByDrags) {
    std::vector<LevelSpot> spots;
    for (int package = 0; package < 7; ++package) spots.push_back({0, package, 49});
    for (int package = 0; package < 3; ++package) spots.push_back({1, package, 149});
    for (const LevelSpot spot : spots) {
        openLevel(game(), kGame, spot);
        EXPECT_FALSE(screen().isInTutorial());
        ASSERT_TRUE(game().solve());
        EXPECT_TRUE(screen().isSolved()) << spot.mode << " " << spot.package;
        EXPECT_TRUE(resultOpens(game()));
    }
}

TEST_F(Bridges, TheHowToPlayThatTheFourthLevelShowsOnceIsClosedOnTheWayToIt) {
    ASSERT_TRUE(game().home());
    // Index 3 is the fourth level. The level must be ready to play when this call returns, with no
    // HelpLayer left on top of it.
    ASSERT_TRUE(game().level("BRIDGE", kClassicMode, 0, 3));
    EXPECT_FALSE(game().isOpen("HelpLayer"));
    EXPECT_TRUE(game().solve());
}

TEST_F(Bridges, DragsAddOneTwoThenNoneAndCrossingsAreRefused) {
    openLevel(game(), kGame, {0, 4, 30});
    const Level& level = puzzle().level();
    const Line& line = level.lines.front();
    // The line is back at no bridges after the third drag, so it cannot block the crossing pair
    // tried next.
    for (const int expected : {1, 2, 0}) {
        dragBetween(line.first, line.second);
        EXPECT_EQ(puzzle().bridges(0), expected);
    }
    // A bridge laid across the way of another line stops a drag along it.
    for (int a = 0; a < std::ssize(level.lines); ++a) {
        // Looks for the first line a that has a crossing line b. With 1 bridge on a, dragging
        // along b must leave b at 0. One pair is enough, and the failure after the loop keeps a
        // level without crossings from passing unnoticed.
        if (level.crossings[a].empty()) continue;
        const int b = level.crossings[a].front();
        dragBetween(level.lines[a].first, level.lines[a].second);
        ASSERT_EQ(puzzle().bridges(a), 1);
        dragBetween(level.lines[b].first, level.lines[b].second);
        EXPECT_EQ(puzzle().bridges(b), 0);
        return;
    }
    ADD_FAILURE() << "no crossing lines in the level";
}

// The same hint is checked by its marks on screen and by the line counts, first after continuing,
// then after a replay and after opening the level again.
TEST_F(Bridges, HintedBridgesAreLockedAndComeBackAfterAContinueAndAReplay) {
    openLevel(game(), kGame, kPlain);
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(0.5f);
    EXPECT_LT(game().coins(), coins);
    const int hinted = screen().marksShown("hint");
    // Without at least one mark, the later comparisons would hold even if hints were lost, as 0
    // equals 0.
    ASSERT_GT(hinted, 0);
    std::vector<int> locked;
    for (int line = 0; line < std::ssize(puzzle().level().lines); ++line) {
        if (puzzle().isHinted(line)) locked.push_back(line);
    }
    const std::vector<int> after = counts();
    // Tapping a line normally takes a bridge off it, so unchanged counts show that the lock holds.
    game().tap(screen().toWorld(screen().lineCentre(locked.front())));
    game().wait(0.2f);
    EXPECT_EQ(counts(), after) << "a hinted bridge takes no tap";

    resume(kPlain);
    EXPECT_EQ(counts(), after);
    EXPECT_EQ(screen().marksShown("hint"), hinted);

    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    game().wait(0.5f);
    EXPECT_EQ(screen().marksShown("hint"), hinted) << "a hint that set three lines is laid again";
    openLevel(game(), kGame, kPlain);
    EXPECT_EQ(screen().marksShown("hint"), hinted) << "opened again, the level goes on with its hint";
}

TEST_F(Bridges, ContinuingBringsTheBridgesBackAndADamagedLineStartsFresh) {
    openLevel(game(), kGame, kPlain);
    const Line& line = puzzle().level().lines.front();
    dragBetween(line.first, line.second);
    const std::vector<int> played = counts();
    resume(kPlain);
    EXPECT_EQ(counts(), played);

    // The saved line starts with the level, then "^" and the counts. Skipping two characters from
    // the first "^" drops that sign and a one-digit count, so another value can take its place: 3,
    // which is above the 2 bridges a line can hold, or x, which is no number. The other two lines
    // carry extra parts at the end.
    const std::string saved = resumeLine();
    const std::string level = saved.substr(0, saved.find('^'));
    for (const std::string& damaged : {saved + "^0", level + "^3" + saved.substr(saved.find('^') + 2),
                                       level + "^x" + saved.substr(saved.find('^') + 2), saved + "|77"}) {
        // The && keeps the order: the game goes home first, and the line is written only if that
        // worked.
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", damaged));
        // A new capture in each turn keeps the message about one damaged line from counting for
        // the next.
        const LogCapture log;
        resume(kPlain);
        EXPECT_TRUE(log.contains("cannot be restored")) << damaged;
        EXPECT_EQ(screen().marksShown("bridge"), 0) << damaged;
    }
}

TEST_F(Bridges, ExactIslandsApartShowTheMessageAndTooManyTheOther) {
    openLevel(game(), kGame, {0, 0, 12});
    // Four corners: 1 and 2 along the bottom, 1 and 2 along the top; the answer leaves the left column empty.
    g_mapBridgeData[12] = {12, 5, "0^1|2^2|20^1|22^2", "0^2|2^22|22^20", "1^1^1", 0};
    openLevel(game(), kGame, {0, 0, 12});
    // Island 0 needs 1 bridge. Two drags lay a double to island 1, which is one too many and shows
    // "above"; the third drag takes both away and the message with them.
    dragBetween(0, 1);
    dragBetween(0, 1);
    EXPECT_EQ(screen().marksShown("above"), 1);
    dragBetween(0, 1);
    EXPECT_EQ(screen().marksShown("above"), 0);
    // A single joins islands 0 and 2, which need 1 each, and a double joins 1 and 3, which need 2
    // each. Each number is met, but the two pairs are not connected, so "less" shows and the level
    // is not solved.
    dragBetween(0, 2);
    dragBetween(1, 3);
    dragBetween(1, 3);
    EXPECT_EQ(screen().marksShown("less"), 1);
    EXPECT_FALSE(screen().isSolved());
}

// The level stays open while the theme changes, so the screen has to follow the notification. The
// colour is looked up afresh each time, as the node may have been built again.
TEST_F(Bridges, EveryThemeRecoloursTheIslandsAndWoodSwapsThePlates) {
    openLevel(game(), kGame, kPlain);
    const auto colour = [&] { return game().find<engine::Node>("island0")->color(); };
    const Color before = colour();
    game().useTheme(static_cast<int>(Theme::Dark));
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(screen().marksShown("wood"), 0);
    game().useTheme(static_cast<int>(Theme::Wood));
    engine::notify(msg::kThemeChange);
    EXPECT_NE(colour(), before);
    EXPECT_EQ(screen().marksShown("wood"), 1);
}

TEST_F(Bridges, InEveryThemeALaidBridgeStandsOutFromTheBoard) {
    openLevel(game(), kGame, kPlain);
    for (int theme = 0; theme < kThemeCount; ++theme) {
        game().useTheme(theme);
        engine::notify(msg::kThemeChange);
        // The notification must come before this line, because the marks on screen tell which
        // ground is in use: the middle of the wood picture, or else the skin's plain colour. The
        // bridge has to stand out from whichever one lies under it.
        const Color ground = screen().marksShown("wood") ? pictureColour(frame::kWoodPicture, {0.5f, 0.5f})
                                                         : frame::skinColor("NumberLingbg1");
        EXPECT_GE(colors::contrast(frame::skinColor("bridgeLine"), ground), colors::kPieceContrast)
            << "theme " << theme;
    }
}

// The theme is set before the level opens, so the screen is built in it and needs no notification.
// The lower edge of the words is compared with the upper edge of the rim, which is a different
// node in the wood theme.
TEST_F(Bridges, TheFirstLessonsWordsStandClearAboveTheRimInEveryTheme) {
    for (const Theme theme : {Theme::Normal, Theme::Wood}) {
        game().useTheme(static_cast<int>(theme));
        openLevel(game(), kGame, kFirstLesson);
        const auto* words = game().find<engine::Label>("puzzle/title");
        ASSERT_NE(words, nullptr);
        const engine::Node* rim = game().find<engine::Node>(theme == Theme::Wood ? "puzzle/wood" : "puzzle/plate");
        ASSERT_NE(rim, nullptr);
        EXPECT_GE(words->worldBounds().y, rim->worldBounds().top()) << static_cast<int>(theme);
    }
}

TEST_F(Bridges, TheIslandsFillTheBoardFromItsMiddleWhereverTheLevelPutThem) {
    // The first two levels keep their islands to a few rows or columns of their boards.
    for (const LevelSpot spot : {kFirstLesson, LevelSpot{0, 0, 1}, kPlain, kCornered}) {
        openLevel(game(), kGame, spot);
        const auto* plate = game().find<engine::Sprite>("puzzle/innerPlate");
        ASSERT_NE(plate, nullptr);
        // Grows one rectangle around all the islands, starting from the first.
        Rect islands = game().find("puzzle/island0")->worldBounds();
        for (int island = 1; island < std::ssize(puzzle().level().islands); ++island) {
            const Rect stone = game().find(fmt::format("puzzle/island{}", island))->worldBounds();
            // The right and top edges are worked out before x and y move, because they depend on
            // the old corner and size; the width and height are then taken from the new corner.
            const float right = std::max(islands.right(), stone.right());
            const float top = std::max(islands.top(), stone.top());
            islands.x = std::min(islands.x, stone.x);
            islands.y = std::min(islands.y, stone.y);
            islands.width = right - islands.x;
            islands.height = top - islands.y;
        }
        const Vec2 off = islands.center() - plate->worldBounds().center();
        EXPECT_LT(glm::length(off), 2) << "package " << spot.package << " level " << spot.index;
        // Only the longer side is measured, since islands that lie in a single row or column leave
        // the other side about one stone wide.
        EXPECT_GT(std::max(islands.width, islands.height), plate->worldBounds().width * 0.6f)
            << "package " << spot.package << " level " << spot.index;
    }
}

TEST_F(Bridges, TheCornersOfThePlateStandAsFarFromTheIslandsAsItsSides) {
    openLevel(game(), kGame, kCornered);
    const auto* plate = game().find<engine::Sprite>("puzzle/innerPlate");
    ASSERT_NE(plate, nullptr);
    // The check goes from world points to shares of the plate, where 0 and 1 are its edges, and
    // then to the colours of the plate's picture at those shares. This finds points over a
    // transparent corner that still lie inside the plate's rectangle.
    const Rect area = plate->worldBounds();
    // What the inner plate shows beyond the board on each side, 12.5 of its 1025.
    const float rim = area.width * (1025 - Board::kSide) / 2 / 1025;
    // Each point of an island's stone, pushed by the rim's width in each of eight directions, still lies on the plate.
    std::vector<Vec2> pushed;
    for (int island = 0; island < std::ssize(puzzle().level().islands); ++island) {
        const auto* ground = game().find<engine::Sprite>(fmt::format("puzzle/island{}", island));
        ASSERT_NE(ground, nullptr);
        for (const Vec2& ink : inkOf(*ground, 24, 128)) {
            // The directions are 45 degrees apart: eighth 0 pushes right, 1 up and to the right, 2
            // straight up. The diagonal pushes are the ones that reach towards the corners.
            for (int eighth = 0; eighth < 8; ++eighth) {
                const float turn = static_cast<float>(eighth) * std::numbers::pi_v<float> / 4;
                const Vec2 point = ink + Vec2(std::cos(turn), std::sin(turn)) * rim;
                pushed.push_back({(point.x - area.x) / area.width, (point.y - area.y) / area.height});
            }
        }
    }
    // The colours come back in the order of the points, so one index serves both lists below.
    const std::vector<Color> under = pictureColours(plate->picture(), pushed);
    int off = 0;
    for (std::size_t each = 0; each < pushed.size(); ++each) {
        const Vec2 share = pushed[each];
        const bool inside = share.x > 0 && share.x < 1 && share.y > 0 && share.y < 1;
        // A point counts as off when it lies outside the rectangle, or inside it where the picture
        // has an alpha under 128, less than about half opaque.
        if (!inside || under[each].a < 128) ++off;
    }
    EXPECT_EQ(off, 0) << "of " << pushed.size() << " points";
}

// The row gives the island on cell 2 a need of 9, which the level refuses. The capture starts
// before the level is opened, so that it hears the message.
TEST_F(Bridges, ABadLevelIsLoggedAndCostsNothing) {
    ASSERT_TRUE(game().home());
    g_mapBridgeData[11] = {11, 5, "0^1|2^9", "0^2", "1", 0};
    const LogCapture log;
    game().level("BRIDGE", 0, 0, 11);
    EXPECT_TRUE(log.contains("BridgeData level 11: the island on cell 2 needs 9"));
    const int coins = game().coins();
    // The hint button is still there to press without a playable level, but pressing it must not
    // take coins.
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(1);
    EXPECT_EQ(game().coins(), coins);
}

}  // namespace
