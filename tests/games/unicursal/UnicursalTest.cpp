/*
 * Plays the one-stroke game on its real screen with simulated touches, then reads the puzzle
 * behind the screen to see what the stroke did. The fixture turns cell numbers into world
 * positions, so a test names the points that the finger visits and asks the puzzle for the current
 * point, the passes left on each line and the lines that are reversed. Tests that need special
 * lines put their own row into the global level table and open the level again. Others compare
 * drawn frames, or leave the level and come back, to check repainting and the saved stroke.
 */
#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "frame/hud/UndoTab.h"
#include "games/unicursal/UnicursalLayer.h"
#include "games/unicursal/UnicursalPoint.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;
using namespace unicursal;

// Level indices as open takes them: 0 opens as the tutorial, and 1 is the level whose table row
// has the id 1.
constexpr int kLesson = 0;
constexpr int kFirst = 1;

/// 3 by 3, counted from the bottom left. A one-way line from 0 to 1; a switch in 1 whose reversible line runs from 2
/// towards it until the switch is reached; on from 2 to 5, then double lines from 5 to the portal in 4 and from the
/// portal in 6 to 7.
const UnicursalData kEveryKind{
    1, "3^3", "0^1^2^4^5^6^7", "0^1|2^1|2^5|5^4|6^7", "0^2^0^1^0^1^0", "2^3^0^1^1", "0^1^2^5^4^7^6^5"};

UnicursalLayer& screenOf(Driver& game) {
    // The cast to a reference throws if the screen that is up belongs to another game.
    return dynamic_cast<UnicursalLayer&>(*game.puzzle());
}

// Splits a running index into package and level, 50 to a package: 60 is level 10 of package 1. A
// failed ASSERT here ends this function only, and the calling test goes on.
void open(Driver& game, int index) {
    ASSERT_TRUE(game.level("UNICURSAL", 0, index / 50, index % 50));
}

class Unicursal : public GameTest {
protected:
    UnicursalLayer& screen() { return screenOf(game()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    // The row's id has to be the one that kFirst opens, which is 1 in kEveryKind. The second
    // opening is what brings the replaced row onto the screen.
    void openWith(const UnicursalData& row) {
        open(game(), kFirst);
        g_mapUnicursalData[row.id] = row;
        open(game(), kFirst);
    }

    // Taken from the screen as it is now, so a position is good only for the level that is open.
    Vec2 at(int cell) { return screen().toWorld(screen().centreOf(cell)); }

    /// One finger from point to point.
    void draw(const std::vector<int>& cells) {
        // A point half way is put between every two, so the finger moves along the line instead of
        // leaping: 0, 1, 2 becomes five positions.
        std::vector<Vec2> points;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) points.push_back((at(cells[i - 1]) + at(cells[i])) / 2.0f);
            points.push_back(at(cells[i]));
        }
        game().drag(points);
        game().wait(0.1f);
    }

    // One tap takes back one step. The start counts as a step too, so a stroke over four points
    // needs four taps until nothing is started.
    void tapUndo() {
        game().tap(*screen().whereIs("undo"));
        game().wait(0.1f);
    }
};

TEST_F(Unicursal, TheLessonFollowsTheAnswerAndEndsOnTheResult) {
    open(game(), kLesson);
    EXPECT_TRUE(screen().isInTutorial());
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    const std::vector<int>& answer = puzzle().level().answer;
    // Some point that is not the start of the answer; the lesson must not let a stroke begin
    // there.
    const int other = *std::ranges::find_if(puzzle().level().points, [&](int cell) { return cell != answer[0]; });
    game().tap(at(other));
    EXPECT_FALSE(puzzle().started()) << "only the answer's start is taken";
    ASSERT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
    ASSERT_TRUE(game().solve());
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Unicursal, ALevelOfEveryPackageIsWonByStrokes) {
    for (int package = 0; package < 7; ++package) {
        // The last level of each package: 49, 99 and so on up to 349.
        open(game(), package * 50 + 49);
        EXPECT_FALSE(screen().isInTutorial());
        ASSERT_TRUE(game().solve()) << package;
        EXPECT_TRUE(resultOpens(game())) << package;
    }
}

TEST_F(Unicursal, ASolvedBoardStopsPulsingUnderTheResult) {
    open(game(), kFirst + 1);
    // Counts over the whole scene, so a second point left pulsing would show as well.
    const auto pulsing = [&] {
        int count = 0;
        screen().forEachNode([&count](engine::Node& node) {
            if (const auto* point = dynamic_cast<UnicursalPoint*>(&node); point && point->isCurrent()) ++count;
        });
        return count;
    };
    game().tap(at(puzzle().level().answer[0]));
    game().wait(0.1f);
    EXPECT_EQ(pulsing(), 1) << "the point that the stroke stands on pulses";
    ASSERT_TRUE(game().solve());
    ASSERT_TRUE(resultOpens(game()));
    EXPECT_EQ(pulsing(), 0) << "the board under the result rests";
}

TEST_F(Unicursal, ReachingAPointRepaintsOnlyAroundTheStepThatReachedIt) {
    // The finger's line ends where the next line begins, alike in colour and width: a frame that compared them
    // wrongly painted every line of the board anew.
    open(game(), 49);
    const Level& level = puzzle().level();
    // The box around all points, which is the measure for how much of the board a frame may
    // repaint.
    Vec2 low = at(level.points.front()), high = low;
    for (const int cell : level.points) {
        low = glm::min(low, at(cell));
        high = glm::max(high, at(cell));
    }
    const std::vector<int>& answer = level.answer;
    // The first line drawn also changes the buttons around the board, which then rest.
    game().drag({at(answer[0]), at(answer[1])});
    game().wait(2);
    // The finger comes down where the first line ended and stays down through the loop, so each
    // move carries on the same stroke.
    input().touchBegan(0, at(answer[1]));
    // Drawn, so that the texts' pages are with the driver and count as changed no more.
    const auto frame = [this]() -> const engine::DrawList& {
        game().host().tick();
        EXPECT_TRUE(game().host().drawFrame());
        return game().host().recordFrame();
    };
    // A copy, because frame hands out a reference and the list has to be kept for comparison with
    // the next frame.
    engine::DrawList shown = frame();
    // In pixels, as the changed areas are.
    const Vec2 board = (high - low) * shown.pixelsPerUnit;
    // Short of the last point, whose line solves the level.
    for (std::size_t i = 2; i + 1 < answer.size(); ++i) {
        // Reaching a portal moves the stroke on to the other one, so the next line would not start
        // at the point before it in the answer.
        if (level.kindAt(answer[i - 1]) == PointKind::Portal) break;
        const Vec2 from = at(answer[i - 1]), to = at(answer[i]);
        // Two frames for each step: the finger on its way, and the finger on the point, where its
        // line gives way to the drawn one.
        for (const Vec2& finger : {(from + to) / 2.0f, to}) {
            input().touchMoved(0, finger);
            const engine::DrawList& now = frame();
            long changed = 0;
            for (const engine::PixelBox& box : engine::changedAreas(shown, now))
                changed += long{box.width()} * box.height();
            EXPECT_LT(static_cast<float>(changed), board.x * board.y / 2) << "step " << i;
            shown = now;
        }
    }
    input().touchEnded(0, at(answer[answer.size() - 2]));
}

TEST_F(Unicursal, TheFingersLineGrowingStraightOnRepaintsAroundTheFingerOnly) {
    // From the point furthest down and left, the finger goes on down and left, away from every other point, and the
    // line from the point to the finger grows at its far end only.
    open(game(), 49);
    const Level& level = puzzle().level();
    // The smallest sum of x and y is the point furthest down and left.
    const int corner = *std::ranges::min_element(level.points, {}, [&](int cell) { return at(cell).x + at(cell).y; });
    game().tap(at(corner));
    game().wait(2);
    ASSERT_TRUE(puzzle().started());
    // Of length 1, so that the reach below is the true distance from the point to the finger.
    const Vec2 away = Vec2(-1, -1) / std::sqrt(2.f);
    // The finger starts well away from the point, so the first frame already holds a long line and
    // the later ones merely lengthen it by 20.
    input().touchBegan(0, at(corner) + away * 360.f);
    const auto frame = [this]() -> const engine::DrawList& {
        game().host().tick();
        EXPECT_TRUE(game().host().drawFrame());
        return game().host().recordFrame();
    };
    engine::DrawList shown = frame();
    for (const float reach : {380.f, 400.f, 420.f}) {
        input().touchMoved(0, at(corner) + away * reach);
        const engine::DrawList& now = frame();
        long changed = 0;
        for (const engine::PixelBox& box : engine::changedAreas(shown, now))
            changed += long{box.width()} * box.height();
        // The box around the whole line, from the point to the finger.
        const float side = reach / std::sqrt(2.f) * shown.pixelsPerUnit;
        // The line runs along the diagonal of its box. At a reach of 400 the box is about 283
        // units a side, or 80000 square units, and less than half of that may be painted anew.
        EXPECT_LT(static_cast<float>(changed), side * side / 2) << reach;
        shown = now;
    }
    input().touchEnded(0, at(corner) + away * 420.f);
}

TEST_F(Unicursal, TheUndoTabLeavesTheScreenWhollyOnceTheLevelIsWon) {
    open(game(), kFirst + 1);
    const auto undoBounds = [&] {
        engine::Node* undo = nullptr;
        screen().forEachNode([&undo](engine::Node& node) {
            if (dynamic_cast<frame::UndoTab*>(&node)) undo = &node;
        });
        return undo ? undo->worldBounds() : Rect{};
    };
    // The tab is compared with the right edge of the stage: its left side is inside while playing
    // and must be at the edge or beyond after the win.
    const float edge = engine::Stage::get().size().width;
    game().wait(0.5f);
    const Rect playing = undoBounds();
    EXPECT_LT(playing.x, edge) << "the tab shows while the level is played";
    EXPECT_GT(playing.right(), edge) << "and reaches past the right edge";
    ASSERT_TRUE(game().solve());
    ASSERT_TRUE(resultOpens(game()));
    EXPECT_GE(undoBounds().x, edge) << "no sliver of the tab is left at the edge under the result";
}

TEST_F(Unicursal, TheUndoTabNodsAgainOnlyForAPlayerWhoTouchedTheScreen) {
    open(game(), kFirst + 1);
    engine::Skeleton* icon = nullptr;
    screen().forEachNode([&icon](engine::Node& node) {
        if (dynamic_cast<frame::UndoTab*>(&node)) icon = node.child<engine::Skeleton>("icon");
    });
    ASSERT_NE(icon, nullptr);
    const auto nodding = [icon] { return icon->isPlaying(); };
    // The first nod comes without any touch, so it has to be over before the quiet time is
    // measured.
    ASSERT_TRUE(game().waitUntil(
        "the first nod to end", [&] { return !nodding(); }, 20));
    // Here running out of time is the result wanted.
    EXPECT_FALSE(game().host().waitUntil(nodding, 40)) << "a board left alone rests";
    game().tap(at(puzzle().level().answer[0]));
    EXPECT_TRUE(game().waitUntil("a nod", nodding, 20)) << "a touch earns the next nod";
}

TEST_F(Unicursal, EveryKindWorksAndUndoTakesBackAJumpAndASwitch) {
    openWith(kEveryKind);
    draw({1, 0});
    // Passes count down: the line still has its one pass, so the finger's way from 1 to 0 was not
    // taken and the stroke merely stands on 1.
    EXPECT_EQ(puzzle().stroke().passes[0], 1) << "the one-way line runs from 0";
    tapUndo();
    EXPECT_FALSE(puzzle().started());
    draw({0, 1});
    EXPECT_TRUE(puzzle().stroke().reversed[1]) << "the switch turned its line";
    tapUndo();
    EXPECT_FALSE(puzzle().stroke().reversed[1]);
    EXPECT_EQ(puzzle().stroke().current, 0);
    draw({0, 1, 2, 5, 4});
    EXPECT_EQ(puzzle().stroke().current, 6) << "through the portal";
    // The step to 4 and the jump to 6 are one step for undo, which returns to 5 and gives the
    // double line its pass back.
    tapUndo();
    EXPECT_EQ(puzzle().stroke().current, 5) << "back on the near side";
    EXPECT_EQ(puzzle().stroke().passes[3], 2);
    // A new touch anywhere goes on from where the stroke stands.
    draw({4, 7, 6, 5});
    // From 5 to 4 takes one pass and comes out at 6. Then 7 and back to 6 use up both passes of
    // the other double line, and the jump to 4 leaves the last pass back to 5.
    EXPECT_EQ(puzzle().stroke().passes[3], 0) << "the double line twice, the second time out of the portal";
    EXPECT_TRUE(screen().isSolved());
    EXPECT_TRUE(resultOpens(game()));
}

TEST_F(Unicursal, AStrokeAtADeadEndIsToldAndTheUndoTabNods) {
    openWith(kEveryKind);
    const int refused = timesRefused(game());
    const int told = screen().refusalsTold();
    draw({0, 1, 2, 5});
    EXPECT_EQ(timesRefused(game()), refused) << "a stroke that can go on";
    EXPECT_EQ(screen().refusalsTold(), told);
    // Four taps for the points 0, 1, 2 and 5, the last of them taking back the start.
    tapUndo();
    tapUndo();
    tapUndo();
    tapUndo();
    ASSERT_FALSE(puzzle().started());
    // From 1 the one-way line leads in and the reversible one has not turned yet.
    engine::Skeleton* icon = nullptr;
    screen().forEachNode([&icon](engine::Node& node) {
        if (dynamic_cast<frame::UndoTab*>(&node)) icon = node.child<engine::Skeleton>("icon");
    });
    ASSERT_NE(icon, nullptr);
    // The nod has to be at rest first, or the check at the end could see the old one still
    // playing.
    game().waitUntil(
        "the first nod to end", [&] { return !icon->isPlaying(); }, 20);
    game().tap(at(1));
    ASSERT_TRUE(puzzle().started());
    EXPECT_GT(timesRefused(game()), refused);
    EXPECT_GT(screen().refusalsTold(), told) << "told as every refusal is";
    EXPECT_TRUE(icon->isPlaying()) << "the undo tab nods at once";
}

TEST_F(Unicursal, TheHintEndsTheStrokeRestartsAndLeadsAndIsOneALevel) {
    open(game(), 60);
    const std::vector<int>& answer = puzzle().level().answer;
    // Three points are two lines, enough of a stroke for the hint to have something to end.
    const std::vector<int> first(answer.begin(), answer.begin() + 3);
    draw(first);
    ASSERT_EQ(screen().showHint(), IGameBase::kHintApplied);
    EXPECT_FALSE(puzzle().started());
    // Nothing is started, yet one point is marked: the hint shows where to begin.
    EXPECT_EQ(screen().marksShown("current"), 1);
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    const int wrong = *std::ranges::find_if(puzzle().level().points, [&](int cell) { return cell != answer[0]; });
    const int refused = timesRefused(game());
    const int told = screen().refusalsTold();
    game().tap(at(wrong));
    EXPECT_FALSE(puzzle().started()) << "only the answer leads";
    EXPECT_GT(timesRefused(game()), refused) << "and a start elsewhere is told";
    EXPECT_GT(screen().refusalsTold(), told);
    // With no stroke to take back, an undo must not spoil the hint, and the level is still solved
    // after it.
    tapUndo();
    ASSERT_TRUE(game().solve());
    EXPECT_TRUE(screen().isSolved());
}

TEST_F(Unicursal, AHintWhileTheFingerIsDownSpendsNoLineOfTheAnswer) {
    open(game(), 60);
    const std::vector<int>& answer = puzzle().level().answer;
    engine::Input& input = engine::Stage::get().input();
    input.touchBegan(0, at(answer[0]));
    input.touchMoved(0, at(answer[1]));
    ASSERT_TRUE(puzzle().started());
    ASSERT_EQ(screen().showHint(), IGameBase::kHintApplied);
    // The same finger, never lifted, passes over the answer's first line once more. It belongs to
    // the stroke that the hint ended and must not draw.
    input.touchMoved(0, at(answer[0]));
    input.touchMoved(0, at(answer[1]));
    input.touchEnded(0, at(answer[1]));
    game().wait(0.1f);
    EXPECT_FALSE(puzzle().started());
    // A new puzzle of the same level shows what the passes are before anything is drawn.
    EXPECT_EQ(puzzle().stroke().passes, Puzzle(puzzle().level()).stroke().passes);
    ASSERT_TRUE(game().solve());
}

TEST_F(Unicursal, ContinuingBringsTheStrokeBackAndADamagedLineStartsFresh) {
    openWith(kEveryKind);
    draw({0, 1, 2, 5, 4});
    // A copy, since the puzzle it comes from goes away with the screen.
    const Stroke played = puzzle().stroke();
    ASSERT_TRUE(game().home());
    // Set before each opening that should resume.
    game_ui::globalData().setGameContinue(true);
    open(game(), kFirst);
    game().wait(0.2f);
    EXPECT_EQ(puzzle().stroke(), played);
    EXPECT_EQ(screen().marksShown("current"), 1);

    const std::string line = *file::read(folder / "lastpath.txt");
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = line;
        // If the saved text no longer held the part looked for, replace would throw, so a changed
        // format cannot pass unnoticed.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    for (const std::string& damaged : {replaced("1^6^", "1^3^"), replaced("|0^0^0^1^2|", "|0^0^0^3^2|"),
                                       replaced("|0^1^0^0^0|", "|0^1^1^0^0|"), line.substr(0, line.rfind('|'))}) {
        // Home comes before the write, so that nothing saved on leaving can replace the damaged
        // line.
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", damaged));
        const LogCapture log;
        game_ui::globalData().setGameContinue(true);
        open(game(), kFirst);
        game().wait(0.2f);
        EXPECT_TRUE(log.contains("cannot be restored")) << damaged;
        EXPECT_FALSE(puzzle().started()) << damaged;
    }
}

TEST_F(Unicursal, TheNoticesShowOnTheirLevelsOnly) {
    // 26 is the level between that must show no notice.
    for (const int level : {25, 50, 75, 100, 26}) {
        open(game(), level);
        EXPECT_EQ(screen().marksShown("notice"), level == 26 ? 0 : 1) << level;
    }
}

TEST_F(Unicursal, EveryThemeRecoloursAndWoodShowsItsGround) {
    open(game(), kFirst);
    game().useTheme(static_cast<int>(Theme::Wood));
    // The level stays open, so this message is what makes the screen take up the new theme.
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(screen().marksShown("wood"), 1);
    game().useTheme(static_cast<int>(Theme::Dark));
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(screen().marksShown("wood"), 0);
}

TEST_F(Unicursal, ABadLevelIsLoggedAndCostsNothing) {
    // The first row has a single portal, with no other to come out of. In the second, points 0 and
    // 2 are in the same row with cell 1 between them, so they are not neighbours.
    const std::pair<UnicursalData, const char*> cases[] = {
        {{1, "3^3", "0^1", "0^1", "0^1", "0", "0^1"}, "UnicursalData level 1: 1 portals"},
        {{1, "3^3", "0^2", "0^2", "0^0", "0", "0^2"}, "UnicursalData level 1: line 0 joins points that are not"},
    };
    for (const auto& [row, logged] : cases) {
        ASSERT_TRUE(game().home());
        g_mapUnicursalData[1] = row;
        const LogCapture log;
        // Whether the level opens is not asserted; what counts is the reason in the log and that
        // no hint is spent.
        game().level("UNICURSAL", 0, 0, 1);
        EXPECT_TRUE(log.contains(logged)) << logged;
        expectHintCostsNothing(game());
    }
}

}  // namespace
