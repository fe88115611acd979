/*
 * Plays rope levels in the real layer with simulated touches and checks the rules, the saved line
 * and what the screen shows. The fixture finds the open WeaveLayer and turns peg ids into world
 * points, so a test can pull a segment by naming its ends and a peg. Pulls change the layer's
 * Puzzle, which the tests read back, together with lastpath.txt for what must outlive a quit. Some
 * tests replace rows in the global level tables and open the level again. Tests wait kSwing where
 * the board must settle before it takes another touch.
 */
#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/text/Localization.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "frame/hud/UndoTab.h"
#include "frame/skin/SkinRows.h"
#include "games/weave/WeaveLayer.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using namespace weave;
using drive::Driver;

constexpr std::string_view kGame = "ROPE";

constexpr LevelSpot kLesson{0, 0, 0};
// Package 5 begins at level id 50, so index 10 is row 60 of its table. Packages 2 and 4 are offset
// alike, which makes kMirror row 62 and kTwo row 70, while packages 3 and 6 use the index itself
// as the id.
constexpr LevelSpot kPlain{0, 5, 10};
constexpr LevelSpot kMirrorLesson{0, 6, 0};
constexpr LevelSpot kMirror{0, 2, 12};
constexpr LevelSpot kTwoLesson{0, 3, 0};
constexpr LevelSpot kTwo{0, 4, 20};
// Seconds to wait until the board takes touches again after a refused pull or a change of rope.
constexpr float kSwing = 1.1f;

class Weave : public GameTest {
protected:
    // Looks the layer up afresh on each call, so the helpers follow along when a test opens
    // another level. The cast throws if the open puzzle is of another game.
    WeaveLayer& screen() { return dynamic_cast<WeaveLayer&>(*game().puzzle()); }
    const Puzzle& puzzle() { return screen().puzzle(); }
    const Layout& layout() { return screen().layout(); }
    // Ids run row by row from the bottom left: with N = 5, peg 13 is column 3 of row 2. The layout
    // works in the layer's own coordinates, but touches need world ones.
    Vec2 at(int id) { return screen().toWorld(layout().board(id)); }
    Vec2 middleOf(int a, int b) { return screen().toWorld((layout().board(a) + layout().board(b)) / 2.f); }
    std::string resumeLine() {
        const auto line = file::read(folder / "lastpath.txt");
        // A file that cannot be read gives an empty line, so a test can compare before anything
        // has been saved.
        return line ? *line : std::string();
    }

    /// Presses the segment a–b at its middle, moves through the points and lets go at the last.
    void pull(int a, int b, std::vector<Vec2> through) {
        // The list of points must not be empty, since its last point is where the finger lets go.
        input().touchBegan(0, middleOf(a, b));
        for (const Vec2& point : through) input().touchMoved(0, point);
        input().touchEnded(0, through.back());
    }
    // Goes by way of the point halfway to the peg, so the layer sees a drag in two moves and not
    // one jump.
    void pull(int a, int b, int peg) { pull(a, b, {(middleOf(a, b) + at(peg)) / 2.f, at(peg)}); }
    void pull(const Step& step) { pull(step.a, step.b, step.peg); }

    void doubleTap() {
        // The spot must be clear of the ropes, or the first tap could lift a segment. No time
        // passes between the two taps.
        const Vec2 spot = screen().toWorld(screen().clearSpot());
        for (int tap = 0; tap < 2; ++tap) {
            input().touchBegan(0, spot);
            input().touchEnded(0, spot);
        }
    }

    /// A peg that the line may be pulled over, other than `not`.
    int freePeg(int line, int notThis) {
        const Segment& held = puzzle().position().lines[line];
        for (int id = 0; id < puzzle().size() * puzzle().size(); ++id) {
            // The held segment's own ends are no target, and a peg with marks would be refused as
            // a crossing or a fold. The result is -1 if no peg is left.
            if (id != notThis && id != held.a && id != held.b && puzzle().marks(line, id).empty()) return id;
        }
        return -1;
    }

    std::vector<Vec2> pegPositions() {
        std::vector<Vec2> positions;
        // Kept in child order, so two lists taken at different times can be compared peg by peg.
        for (const auto& peg : screen().get("pegs").children()) positions.push_back(peg->worldPosition());
        return positions;
    }
};

TEST_F(Weave, TheLessonLiftsOnlyItsStepAndEndsOnTheResult) {
    openLevel(game(), kGame, kLesson);
    const Step step = puzzle().level().steps[0].front();
    const Position start = puzzle().position();
    const std::string saved = resumeLine();
    // The lesson already guides the player, so a hint is refused.
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    // Another segment does not lift, and the step's segment over another peg swings back unsaved.
    const Segment other = puzzle().position().lines[puzzle().lineOf(step.a, step.b, 0) == 0 ? 1 : 0];
    pull(other.a, other.b, step.peg);
    game().wait(kSwing);
    // The right segment over a wrong but otherwise legal peg: freePeg rules out the step's own peg
    // and those the rope could not reach, so only the lesson can refuse this pull.
    pull(step.a, step.b, freePeg(puzzle().lineOf(step.a, step.b, 0), step.peg));
    EXPECT_EQ(puzzle().position(), start);
    EXPECT_EQ(resumeLine(), saved);
    EXPECT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
    // The hand may show while the rope still swings, and a pull made then would be lost.
    game().wait(kSwing);
    pull(step);
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Weave, TheMirrorAndTwoRopeLessonsGuideBothRopes) {
    openLevel(game(), kGame, kMirrorLesson);
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));

    openLevel(game(), kGame, kTwoLesson);
    pull(puzzle().level().steps[0].front());
    // The first rope is done, and the lesson now waits for the player to change to the second.
    ASSERT_TRUE(puzzle().awaitingSwitch());
    // A switch is refused before its time, and touches stay refused for the rest of the window.
    game().wait(kSwing);
    doubleTap();
    EXPECT_EQ(puzzle().activeRope(), 1);
    // The guide moves on to the second rope's own list of steps once that rope is active.
    EXPECT_EQ(puzzle().guideStep(), puzzle().level().steps[1].front());
    game().wait(kSwing);
    pull(puzzle().level().steps[1].front());
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Weave, SkipFreesTheBoard) {
    openLevel(game(), kGame, kLesson);
    ASSERT_TRUE(skipLesson(game()));
    EXPECT_FALSE(puzzle().guided() || game().shows("TutorialHand"));
    const Step step = puzzle().level().steps[0].front();
    const int elsewhere = freePeg(puzzle().lineOf(step.a, step.b, 0), step.peg);
    // The same kind of pull that the lesson refuses. Here it must split the segment at the peg.
    pull(step.a, step.b, elsewhere);
    EXPECT_GE(puzzle().lineOf(elsewhere, step.a, 0), 0);
}

TEST_F(Weave, ACrossingAFoldOrNoPegSwingsTheRopeBackAndChangesNothing) {
    // N = 5: a rope along the bottom row and up the middle column.
    openLevel(game(), kGame, kPlain);
    // The table must hold row 60 before at() can replace it, and the new row shows only once the
    // level is opened again.
    g_mapWeaveData.at(60) = {60, 5, "0^2|2^12", "13^2|13^12|0^2", "2^12^13"};
    openLevel(game(), kGame, kPlain);
    const Position start = puzzle().position();
    // Peg 3 lies in line beyond the end at 2, so the rope would fold back. Peg 13 takes the piece
    // from 0 across the segment 2–12 at column 2, a third of the way from row 1 to row 2. Peg 7
    // lies on 2–12 itself, so a piece would overlap it. The last point is too far from peg 6 to
    // take it.
    for (const std::vector<Vec2>& way :
         std::vector<std::vector<Vec2>>{{at(3)}, {at(13)}, {at(7)}, {at(6) + Vec2(62, 0)}}) {
        pull(0, 2, way);
        EXPECT_EQ(puzzle().position(), start);
        // While it swings, the board takes no touch.
        pull(0, 2, {at(1)});
        game().wait(kSwing);
        EXPECT_EQ(puzzle().position(), start);
        EXPECT_EQ(resumeLine(), fmt::format("60|{}", puzzle().resume()));
    }
    input().touchBegan(0, middleOf(0, 2));
    input().touchMoved(0, at(10));
    // Peg 10 is a legal goal, as the pull below shows, so it is the cancelled touch that leaves
    // the rope as it was.
    input().touchCancelled(0);
    game().wait(kSwing);
    EXPECT_EQ(puzzle().position(), start);
    pull(0, 2, 10);
    EXPECT_GE(puzzle().lineOf(10, 0, 0), 0);
}

TEST_F(Weave, ASegmentPressedOverItsOwnMiddlePegAndLetGoThereSplitsAtIt) {
    // N = 5: the first rope's segment 14–2 has its middle on point 8, which its first step pulls it over.
    openLevel(game(), kGame, {0, 3, 37});
    ASSERT_EQ(puzzle().level().steps[0].front(), (Step{14, 2, 8}));
    game().wait(kSwing);
    // There is no move between press and release, so the press alone must find the peg under the
    // finger. Peg 14 is (4, 2) and peg 2 is (2, 0), which puts their middle at (3, 1), peg 8.
    input().touchBegan(0, at(8));
    input().touchEnded(0, at(8));
    EXPECT_GE(puzzle().lineOf(8, 14, 0), 0);
    EXPECT_GE(puzzle().lineOf(8, 2, 0), 0);
}

TEST_F(Weave, TheFirstLevelWhoseRopeCatchesOnAPegSaysSoAndEveryCatchIsShown) {
    // N = 5: the segment 2–7 stands on the bottom row 0–4, and its mirror 22–17 on the top row; pulled aside, both
    // rows catch on the pegs at 2 and 22.
    const WeaveData_Mirror catching{0,      5, "0^4|2^7", "20^24|22^17", "8^2|8^7|2^0|2^4", "18^22|18^17|22^20|22^24",
                                    "2^7^8"};
    openLevel(game(), kGame, kMirror);
    // Both ids get the same row, so the second opening differs only in that the message has been
    // shown before.
    for (const int id : {1, 2}) {
        g_mapWeaveData_Mirror.at(id) = catching;
        g_mapWeaveData_Mirror.at(id).id = id;
    }
    openLevel(game(), kGame, {0, 6, 1});
    const auto* line = game().find<engine::Label>("puzzle/title");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "The rope catches on pegs it runs over.");
    game().wait(kSwing);
    pull(2, 7, 8);
    // A caught peg carries its rope: peg 2 for the player's rope and its reflection 22 for the
    // mirror rope.
    EXPECT_EQ(puzzle().caught(), (std::vector<Peg>{{2, 0}, {22, 1}}));
    EXPECT_EQ(screen().get("flashes").children().size(), 2u);
    EXPECT_TRUE(game().waitFor("GameOverLayer"));

    // The next such level says nothing more, but still shows where the rope caught.
    openLevel(game(), kGame, {0, 6, 2});
    EXPECT_FALSE(game().shows("puzzle/title"));
    game().wait(kSwing);
    pull(2, 7, 8);
    EXPECT_EQ(screen().get("flashes").children().size(), 2u);
}

TEST_F(Weave, ATouchOnTheMirrorRopePointsAtTheRopeThatMovesIt) {
    openLevel(game(), kGame, kMirror);
    game().wait(kSwing);
    const int twin = puzzle().twinOf(0);
    ASSERT_GE(twin, 0);
    const Segment mirrored = puzzle().position().lines[twin];
    // If a segment of the player's were in reach here, the touch would lift it and the tip would
    // never be tested.
    ASSERT_LT(layout().pick(puzzle(), layout().board(mirrored.a) / 2.f + layout().board(mirrored.b) / 2.f), 0)
        << "the mirror rope lies within reach of the player's";
    const Position before = puzzle().position();
    input().touchBegan(0, middleOf(mirrored.a, mirrored.b));
    input().touchEnded(0, middleOf(mirrored.a, mirrored.b));
    EXPECT_EQ(puzzle().position(), before);
    EXPECT_GE(screen().get("flashes").children().size(), 2u);
    // It says what to do, and all the while it rises and fades it stays clear of the board's pegs.
    const engine::Node* tip = game().find("floatingTip");
    ASSERT_TRUE(tip);
    EXPECT_TRUE(game().shows("floatingTip/text"));
    EXPECT_EQ(game().find<engine::Label>("floatingTip/text")->text(), game_ui::localized("rope_tip_mirror"));
    // The last id is the top right peg, so its height is that of the top row. Half an item more
    // clears the peg's picture.
    const float pegsTop = screen().toWorld(layout().board(puzzle().size() * puzzle().size() - 1)).y;
    // Looks every 10 frames for at most two seconds, and ends early when the tip has gone.
    for (int frame = 0; frame < 120 && game().shows("floatingTip"); frame += 10) {
        EXPECT_GT(game().find("floatingTip")->worldBounds().y, pegsTop + layout().item() / 2) << frame;
        game().wait(10 / 60.f);
    }
}

TEST_F(Weave, OnceTwoRopesCoverTheFigureNeitherWaitsSoThePictureShowsBothWhole) {
    openLevel(game(), kGame, kTwo);
    const Color waiting[] = {frame::skinColor("rope_double_cha1"), frame::skinColor("rope_double_cha4")};
    const auto waitingPegs = [&] {
        int count = 0;
        // Adds one for each peg drawn in either waiting colour, so 0 means that neither rope looks
        // as if it waits.
        for (const auto& peg : screen().get("pegs").children()) count += std::ranges::count(waiting, peg->color());
        return count;
    };
    EXPECT_GT(waitingPegs(), 0) << "while played, the rope that does not answer waits";
    ASSERT_TRUE(game().solve());
    EXPECT_EQ(waitingPegs(), 0);
}

TEST_F(Weave, EveryDropIsMirroredEvenAfterAQuickDrag) {
    openLevel(game(), kGame, kMirror);
    const int n = puzzle().size();
    // Reflects the player's segments and compares them with the mirror rope's, in order. The
    // reflection swaps rows about the middle one: with N = 5, peg 8 in row 1 becomes 18 in row 3.
    // Segments that match but stand in another order count as a difference.
    const auto mirrored = [&] {
        std::vector<Span> player;
        std::vector<Span> twin;
        for (const Segment& line : puzzle().position().lines) {
            (line.rope == 0 ? player : twin)
                .push_back(line.rope == 0 ? Span{reflected(line.a, n), reflected(line.b, n)} : line.span());
        }
        return player == twin;
    };
    // No wait between the steps: a drop that is accepted must leave the board ready for the next
    // touch.
    for (const Step& step : puzzle().level().steps[0]) {
        // Straight from the segment to the peg, with no move between.
        input().touchBegan(0, middleOf(step.a, step.b));
        input().touchMoved(0, at(step.peg));
        input().touchEnded(0, at(step.peg));
        ASSERT_TRUE(mirrored());
    }
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Weave, ADoubleTapChangesTheRopeAndADragAcrossTheOtherRopeIsApplied) {
    // N = 5: the first rope along the bottom row, the second along row 2, which the first is pulled across.
    openLevel(game(), kGame, kTwo);
    // The second rope starts on its target and has no steps, so one pull of the first wins. Peg 16
    // is (1, 3), which takes both new pieces across row 2, where the second rope lies. Ropes may
    // cross each other, though not themselves.
    g_mapWeaveData_Two.at(70) = {70, 5, "0^2", "10^12|12^14", "16^0|16^2", "10^12|12^14", "0^2^16", ""};
    openLevel(game(), kGame, kTwo);
    game().wait(kSwing);
    doubleTap();
    EXPECT_EQ(puzzle().activeRope(), 1);
    game().wait(kSwing);
    // Now the first rope's segment is not taken, even where it is the nearest.
    pull(0, 2, 16);
    // -1 means that the first rope has no segment 16–0, so the pull was not taken.
    EXPECT_EQ(puzzle().lineOf(16, 0, 0), -1);
    game().wait(kSwing);
    doubleTap();
    EXPECT_EQ(puzzle().activeRope(), 0);
    game().wait(kSwing);
    pull(0, 2, 16);
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

// The first run pulls one step on each rope, takes both back and quits. The second run reads the
// saved line and must find both pulls and the second rope's turn again.
TEST_F(Weave, UndoIsExactAndTheRopeAndItsTurnComeBackAfterAQuit) {
    earlierRun([&](Driver& run) {
        openLevel(run, kGame, kTwo);
        auto& board = dynamic_cast<WeaveLayer&>(*run.puzzle());
        const Position start = board.puzzle().position();
        const auto drag = [&](const Step& step) {
            const Layout& grid = board.layout();
            // Each drag first waits out whatever the board is still doing.
            run.wait(kSwing);
            run.drag(
                {board.toWorld((grid.board(step.a) + grid.board(step.b)) / 2.f), board.toWorld(grid.board(step.peg))});
        };
        drag(board.puzzle().level().steps[0][0]);
        const Position afterFirst = board.puzzle().position();
        run.wait(kSwing);
        run.tap(board.toWorld(board.clearSpot()));
        run.tap(board.toWorld(board.clearSpot()));
        ASSERT_EQ(board.puzzle().activeRope(), 1);
        drag(board.puzzle().level().steps[1][0]);
        const std::string saved = *file::read(folder / "lastpath.txt");
        EXPECT_EQ(saved, fmt::format("70|{}", board.puzzle().resume()));
        run.tap(board.toWorld(board.undoButtonCentre()));
        EXPECT_EQ(board.puzzle().position(), afterFirst);
        run.tap(board.toWorld(board.undoButtonCentre()));
        EXPECT_EQ(board.puzzle().position(), start);
        // Undo takes back pulls only. The change of rope between them stays, and the first undo
        // steps straight past it to the first rope's pull.
        EXPECT_EQ(board.puzzle().activeRope(), 1);
        // The file still holds the state after the second pull, as undo does not write to it. That
        // is why the checks after the quit find both pulls.
        EXPECT_EQ(*file::read(folder / "lastpath.txt"), saved);
    });
    continueLevel(game(), kGame, kTwo);
    EXPECT_EQ(puzzle().activeRope(), 1);
    const Step second = puzzle().level().steps[1][0];
    EXPECT_GE(puzzle().lineOf(second.peg, second.a, 1), 0);
    const Step first = puzzle().level().steps[0][0];
    EXPECT_GE(puzzle().lineOf(first.peg, first.a, 0), 0);
}

TEST_F(Weave, TheUndoTabLeavesTheScreenWhollyOnceTheLevelIsWon) {
    openLevel(game(), kGame, kPlain);
    const auto* tab = screen().find<frame::UndoTab>("undo");
    ASSERT_NE(tab, nullptr);
    const float edge = engine::Stage::get().size().width;
    // Gives the tab time to slide in before its place is measured.
    game().wait(0.5f);
    EXPECT_LT(tab->worldBounds().x, edge) << "the tab shows while the level is played";
    EXPECT_GT(tab->worldBounds().right(), edge) << "and reaches past the right edge";
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
    EXPECT_GE(tab->worldBounds().x, edge) << "no sliver of the tab is left at the edge under the result";
}

TEST_F(Weave, ABoughtHintIsPaidOnceAndStillGuidesAfterAQuit) {
    earlierRun([&](Driver& run) {
        openLevel(run, kGame, kPlain);
        const int coins = run.coins();
        ASSERT_TRUE(run.tap("hit/1"));
        run.wait(1);
        const int afterHint = run.coins();
        EXPECT_LT(afterHint, coins);
        // Asking again while the hint still guides must not cost coins a second time.
        ASSERT_TRUE(run.tap("hit/1"));
        run.wait(1);
        EXPECT_EQ(run.coins(), afterHint);
        auto& board = dynamic_cast<WeaveLayer&>(*run.puzzle());
        const Step first = board.puzzle().level().steps[0][0];
        const Layout& grid = board.layout();
        run.drag(
            {board.toWorld((grid.board(first.a) + grid.board(first.b)) / 2.f), board.toWorld(grid.board(first.peg))});
        // Making the first hinted step moves the guide on by one, and this place must survive the
        // quit.
        EXPECT_EQ(board.puzzle().guideIndex(), 1);
    });
    ASSERT_TRUE(game().home());
    // Read at home before the level opens, so a second charge on continuing would show.
    const int coins = game().coins();
    continueLevel(game(), kGame, kPlain);
    EXPECT_EQ(game().coins(), coins);
    EXPECT_TRUE(puzzle().guided() && puzzle().hinted());
    EXPECT_EQ(puzzle().guideStep(), puzzle().level().steps[0][1]);
    EXPECT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
}

TEST_F(Weave, TheWoodThemeDrawsTheRopeTexturedAndAThemeChangeMovesNothing) {
    openLevel(game(), kGame, kPlain);
    pull(puzzle().level().steps[0].front());
    const std::vector<Vec2> pegs = pegPositions();
    const Position position = puzzle().position();
    // Removed first, so that finding it afterwards proves the theme change loaded it.
    engine::textures().remove("weave/line1.png");
    game_ui::globalData().setThemeIndex(static_cast<int>(Theme::Wood));
    game_ui::globalData().LoadMapSkinDef();
    RuntimeParam::getInstance()->setColorModel(Theme::Wood);
    // Sent last, so that whatever answers it finds the new theme in place.
    engine::notify(msg::kThemeChange);
    EXPECT_TRUE(engine::textures().contains("weave/line1.png"));
    EXPECT_EQ(pegPositions(), pegs);
    EXPECT_EQ(puzzle().position(), position);
}

TEST_F(Weave, ABadLevelIsLoggedCostsNothingAndIsNeverSolved) {
    // In the first row the step pulls 2–12 over 14 while the target turns at 13. In the second the
    // diagonals 0–12 and 2–10 cross at peg 6. The third case leaves the table without row 60.
    const std::pair<std::optional<WeaveData>, const char*> cases[] = {
        {WeaveData{60, 5, "0^2|2^12", "13^2|13^12|0^2", "2^12^14"}, "WeaveData level 60: the steps do not solve it"},
        {WeaveData{60, 5, "0^12|2^10", "0^1", "0^12^3"}, "WeaveData level 60: the first rope crosses itself"},
        {std::nullopt, "WeaveData level 60: no such level"},
    };
    for (const auto& [row, logged] : cases) {
        ASSERT_TRUE(game().home());
        // emplace keeps an existing row, so the old one must go first.
        g_mapWeaveData.erase(60);
        if (row) g_mapWeaveData.emplace(60, *row);
        const LogCapture log;
        game().level("ROPE", 0, kPlain.package, kPlain.index);
        EXPECT_TRUE(log.contains(logged)) << logged;
        expectHintCostsNothing(game());
        EXPECT_TRUE(game().home());
    }
}

TEST_F(Weave, ADamagedResumeLineStartsTheLevelAfresh) {
    openLevel(game(), kGame, kMirror);
    const Position start = puzzle().position();
    // One payload lacks its second rope, and another names three points where a segment has two.
    for (const char* payload : {"0^1|21^20", "0^1|", "0^1^2|5^6|9"}) {
        ASSERT_TRUE(game().home() &&
                    file::write(folder / "lastpath.txt", fmt::format("{}|{}", 50 + kMirror.index, payload)));
        const LogCapture log;
        continueLevel(game(), kGame, kMirror);
        EXPECT_EQ(puzzle().position(), start) << payload;
        EXPECT_FALSE(log.problems().empty()) << payload;
    }
}

}  // namespace
