/*
 * Plays the connect game through its real screen with simulated touches, and checks the drawn
 * paths, the marks, the sounds and the saved line. A test opens a level, turns node numbers into
 * screen points through the puzzle's whereIs, drags through them and reads the result back as
 * text. In that text the nodes of a path are joined by ^ and each path ends with |. Some tests
 * first swap in a level record of their own, and the swap has to be in place before the level
 * opens. The package tests at the middle of the file win whole packages by touches alone.
 */
#include <functional>

#include <gmock/gmock.h>

#include "base/ColorDistance.h"
#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/sound/SoundFiles.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/text/Localization.h"
#include "core/theme/Theme.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Widget.h"
#include "frame/TutorialHand.h"
#include "games/connect/FlowLayer.h"
#include "games/connect/rules/Boards.h"
#include "games/connect/view/Palette.h"
#include "support/LogCapture.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

namespace rows = flow::test;
using drive::Driver;
using flow::BoardKind;
using flow::Path;
using testing::ElementsAre;

constexpr std::string_view kGame = "FLOW";

// The three numbers are the mode, the package in it and the level in the package, all counted from
// zero. The hexagon, bridge, warp and cube boards below use level 1, because level 0 of those
// packages opens with a lesson that limits which strokes are taken.
constexpr LevelSpot kFirstLevel{0, 0, 0};
/// Its dots are 21^0, 19^8, 1^16 and 2^18.
constexpr LevelSpot kFifthLevel{0, 0, 4};
constexpr LevelSpot kHexagons{1, 0, 1};
constexpr LevelSpot kBridges{1, 2, 1};
constexpr LevelSpot kWarps{1, 3, 1};
constexpr LevelSpot kCube{1, 5, 1};

/// Draws the paths of the answer with these indices as the probe plans them.
void drawAnswer(Driver& game, std::initializer_list<int> paths) {
    // The strokes are played in the order the puzzle lists them, whatever the order of the given
    // indices, and a path that takes more than one stroke gets all of them.
    for (const frame::ProbeStroke& stroke : game.puzzle()->solvingStrokes()) {
        if (std::ranges::count(paths, stroke.part) > 0) game.play(stroke);
    }
}

Vec2 at(Driver& game, std::string_view thing) {
    // An unknown name fails the test but does not stop it: the caller gets the origin instead of
    // reading an empty optional.
    const std::optional<Vec2> point = game.puzzle()->whereIs(thing);
    EXPECT_TRUE(point) << thing;
    return point.value_or(Vec2());
}

void swipe(Driver& game, const Path& nodes) {
    std::vector<Vec2> points;
    // Only the centres of the listed nodes become points of the drag. Nodes that are not
    // neighbours may be listed on purpose, as in {2, 4}; the board then has to find the cells
    // between.
    for (const flow::NodeId node : nodes) points.push_back(at(game, fmt::format("cell/{}", node)));
    game.drag(points);
}

void drawAll(Driver& game, const std::vector<Path>& paths) {
    for (const Path& path : paths) swipe(game, path);
}

// Gives the tests short access to the open puzzle. These helpers look the puzzle up again at each
// call, so they follow a change of level, but they need an open level: the driver's puzzle() is
// null when none could be opened.
class Connect : public GameTest {
protected:
    IGameBase& screen() { return *game().puzzle(); }
    // The cast to a reference throws if the open puzzle is not a FlowLayer, which ends the test at
    // once.
    const flow::Puzzle& puzzle() { return dynamic_cast<FlowLayer&>(screen()).puzzle(); }
    const std::vector<Path>& answer() { return puzzle().level().answer; }
    std::string drawn() { return screen().positionText(); }
    // The member hides the free function of the same name, so the leading :: is needed to reach
    // it; the same goes for swipe.
    Vec2 at(flow::NodeId node) { return ::at(game(), fmt::format("cell/{}", node)); }
    Vec2 warpCell(int index) { return ::at(game(), fmt::format("warp/{}", index)); }
    void swipe(const Path& nodes) { ::swipe(game(), nodes); }

    /// Opens a place whose level reads `record` in the file of its table.
    template <class Record>
    void openWith(std::string_view file, const Record& record, LevelSpot place) {
        // Going home first leaves a level that is still open. A failed assertion returns from this
        // helper only, so the test itself goes on.
        ASSERT_TRUE(game().home());
        // The change is held by the fixture, so it lasts beyond this call until the test ends or
        // another record takes its place; emplace destroys the earlier change before it makes the
        // new one.
        m_changed.emplace(file, record);
        openLevel(game(), kGame, place);
    }

    // Reads the marks at this instant, without the half second that shown() waits, because the
    // tests of the unfilled marks depend on when they vanish.
    int marks() { return screen().marksShown("unfilled"); }
    /// Once they have come to rest.
    int shown(std::string_view kind) {
        game().wait(0.5f);
        return screen().marksShown(kind);
    }
    int stars() { return shown("hint"); }

    int timesRefused() { return game().host().audio().timesPlayed(soundFile(Sfx::Refused)); }
    /// The line of text above the board during a lesson.
    std::string lessonLine() { return game().text("InGameLayer/title"); }

private:
    std::optional<ChangedLevel> m_changed;
};

TEST_F(Connect, TheFirstLevelTakesItsPathsInAnyOrderAndRefusesAnother) {
    openLevel(game(), kGame, kFirstLevel);
    const Path& first = answer().front();
    ASSERT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
    // The fingertip rests within one unit of the first dot, so the hand points at where the stroke
    // has to begin.
    EXPECT_LT(glm::distance(game().find<frame::TutorialHand>("TutorialHand")->fingertip(), at(first.front())), 1);
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);

    EXPECT_EQ(lessonLine(), game_ui::localized("help_connect_1"));

    // A stroke that draws no path of the answer springs back with the refusal sound, as does a touch where no path
    // begins, and the hand starts the lesson again; a path of the answer is taken in any order, and the hand stays on
    // the first not drawn.
    const int refusedBefore = timesRefused();
    // The counters are read before the strokes and compared as differences, so sounds played while
    // the level opened do not matter.
    const int toldBefore = screen().refusalsTold();
    swipe({first[0], first[1]});
    EXPECT_EQ(drawn(), "");
    EXPECT_EQ(timesRefused() - refusedBefore, 1);
    EXPECT_EQ(screen().refusalsTold() - toldBefore, 1) << "told as every refusal is";
    game().tap(at(first[1]));
    EXPECT_EQ(drawn(), "");
    EXPECT_EQ(timesRefused() - refusedBefore, 2);
    EXPECT_EQ(screen().refusalsTold() - toldBefore, 2) << "a touch where no path begins";
    swipe(answer()[1]);
    EXPECT_NE(drawn(), "") << "the second path before the first";
    EXPECT_EQ(timesRefused() - refusedBefore, 2);
    game().wait(0.3f);
    EXPECT_LT(glm::distance(game().find<frame::TutorialHand>("TutorialHand")->fingertip(), at(first.front())), 1);

    swipe(Path(first.rbegin(), first.rend()));
    EXPECT_TRUE(puzzle().paths().isLocked(first.front())) << "the first path, drawn from its other end";
    EXPECT_EQ(timesRefused() - refusedBefore, 2);
    // Draws all paths but the last: the first two are done, and the last would end the level
    // before the title of the lesson can be read.
    for (std::size_t i = 2; i + 1 < answer().size(); ++i) swipe(answer()[i]);
    EXPECT_EQ(lessonLine(), game_ui::localized("help_connect_2")) << "filling every cell is taught in the last lesson";
    ASSERT_TRUE(game().solve());
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Connect, SkipInTheMiddleOfAWarpLessonFreesTheBoard) {
    openLevel(game(), kGame, {1, 3, 3});
    const Path& first = answer().front();
    swipe({first[0], first[1], first[2]});
    // The lesson has already locked the first path when skip is tapped, so the solve below starts
    // from a partly drawn board.
    ASSERT_TRUE(puzzle().paths().isLocked(first[0]));
    ASSERT_TRUE(game().tap("skip"));
    game().wait(1);
    EXPECT_FALSE(game().shows("TutorialHand"));
    // A single node makes a plain touch, here on the far end of the path that the lesson locked.
    swipe({first.back()});
    EXPECT_TRUE(game().solve());
}

TEST_F(Connect, EveryLessonCanBeFollowedToItsEndAndRefusesHints) {
    // These are the opening lessons of the hexagon, bridge, warp and cube packages and two later
    // ones among the warps.
    for (const LevelSpot place : {LevelSpot{1, 0, 0}, {1, 2, 0}, {1, 3, 0}, {1, 3, 3}, {1, 3, 4}, {1, 5, 0}}) {
        openLevel(game(), kGame, place);
        EXPECT_TRUE(screen().isInTutorial() && game().shows("skip"));
        EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
        EXPECT_TRUE(game().solve());
    }
}

TEST_F(Connect, EveryLessonsHandStaysWithinTheWindow) {
    const float right = engine::Stage::get().size().width;
    for (const LevelSpot place : {LevelSpot{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {1, 3, 0}, {1, 3, 3}, {1, 5, 0}}) {
        openLevel(game(), kGame, place);
        for (const frame::ProbeStroke& stroke : game().puzzle()->solvingStrokes()) {
            // Follows the hand for three seconds, in 30 steps of 0.1 s, before each stroke,
            // because it moves and a single look could miss the point where it reaches furthest.
            for (int frame = 0; frame < 30; ++frame) {
                game().wait(0.1f);
                engine::Node* hand = game().find("TutorialHand");
                // The hand may be gone or hidden for part of the time, and such a moment is
                // skipped.
                if (!hand || !hand->isShown()) continue;
                hand->forEachNode([&](engine::Node& node) {
                    // Only sprites that are shown are measured, and only their left and right
                    // sides.
                    if (!dynamic_cast<const engine::Sprite*>(&node) || !node.isShown()) return;
                    const Rect seen = node.worldBounds();
                    EXPECT_TRUE(seen.x >= 0 && seen.right() <= right)
                        << place.package << "/" << place.index << " " << seen.x << " to " << seen.right();
                });
            }
            // Playing the stroke takes the lesson to its next step, so the hand is watched at each
            // one.
            game().play(stroke);
        }
    }
}

TEST_F(Connect, InEveryThemeACellOnAPathShowsItsTintOnTheCube) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        game().useTheme(theme);
        openLevel(game(), kGame, kCube);
        const auto& answer = puzzle().level().answer;
        // Every path but the last, which would end the level.
        const int drawn = static_cast<int>(answer.size()) - 1;
        for (const frame::ProbeStroke& stroke : screen().solvingStrokes()) {
            // The part of a stroke is the index of its path in the answer, so this leaves out just
            // the strokes of the last path.
            if (stroke.part < drawn) game().play(stroke);
        }
        game().wait(1);
        const Color empty = flow::groundsOf(flow::BoardKind::Cube)[1];
        for (int path = 0; path < drawn; ++path) {
            // The dots' own cells lie under the dots; the cells between them show the tint.
            for (std::size_t i = 1; i + 1 < answer[path].size(); ++i) {
                const auto* floor = game().find<engine::Sprite>(fmt::format("board/floor{}", answer[path][i]));
                ASSERT_TRUE(floor);
                // The floor is a translucent tint over the empty ground, so the colour the player
                // sees is a mix: an opacity of 51, for example, moves the ground 51 / 255 = 0.2 of
                // the way to the tint.
                const Color shown = empty.mixed(floor->color(), static_cast<float>(floor->opacity()) / 255);
                // As far as the darkest path's cells stand on the light boards, where they read as filled.
                EXPECT_GE(colors::deltaE(shown, empty), 10) << "theme " << theme << " path " << path;
            }
        }
    }
}

TEST_F(Connect, TheHexagonAndCubeLessonsTakeTheirFirstPathFromItsOtherDot) {
    for (const LevelSpot place : {LevelSpot{1, 0, 0}, {1, 5, 0}}) {
        openLevel(game(), kGame, place);
        const Path& first = answer().front();
        const int refused = timesRefused();
        // Reversed, the stroke begins at the dot where the answer's path ends. The lesson must
        // take it without a refusal and lock the path at both dots.
        swipe(Path(first.rbegin(), first.rend()));
        game().wait(0.3f);
        EXPECT_EQ(timesRefused(), refused) << place.package;
        EXPECT_TRUE(puzzle().paths().isLocked(first.front()) && puzzle().paths().isLocked(first.back()))
            << place.package;
        EXPECT_TRUE(game().solve());
    }
}

// One row of the package table: which package to open, the kind of board expected in it, and the
// number of columns its last level must have.
struct Package {
    int mode;
    int number;
    BoardKind kind;
    int largestSize;
};

/// How many nodes of the running scene ask for a kept picture beneath them.
int nodesKeepingBackdrop(const engine::Node& node) {
    int keeping = node.keepsBackdrop() ? 1 : 0;
    // Counts the node itself and then everything below it, so calling it on the scene covers the
    // whole screen. The tests expect exactly one: none would mean no kept picture, and two would
    // mean that another node keeps one as well.
    for (const engine::Ref<engine::Node>& child : node.children()) keeping += nodesKeepingBackdrop(*child);
    return keeping;
}

TEST_F(Connect, TheBoardKeepsItsPictureBeneathThePathsWhilePlayedAndLetsItGoOnceSolved) {
    // Level 149 is the last of the package, with hexagons 9 columns wide.
    ASSERT_TRUE(game().level("FLOW", 1, 8, 149));
    EXPECT_EQ(nodesKeepingBackdrop(*engine::Stage::get().scene()), 1) << "kept from the start, for every stroke";
    swipe(answer().front());
    EXPECT_EQ(nodesKeepingBackdrop(*engine::Stage::get().scene()), 1) << "kept between strokes";
    ASSERT_TRUE(game().solve());
    EXPECT_EQ(nodesKeepingBackdrop(*engine::Stage::get().scene()), 0) << "held under the panel that follows";
}

class ConnectPackage : public Connect, public testing::WithParamInterface<Package> {};

TEST_P(ConnectPackage, OpensItsBoardAndEveryLevelIsWonByTouches) {
    const Package package = GetParam();
    int size = 0;
    // Packages of mode 0 hold 50 levels and the others 150, so the whole table plays 7 * 50 + 9 *
    // 150 = 1700 levels.
    for (int index = 0; index < (package.mode == 0 ? 50 : 150); ++index) {
        ASSERT_TRUE(game().level("FLOW", package.mode, package.number, index));
        EXPECT_EQ(puzzle().board().kind(), package.kind);
        // Overwritten by each level, so the value compared after the loop is the width of the last
        // one.
        size = puzzle().board().columns();
        ASSERT_TRUE(game().solve()) << "level " << index;
    }
    EXPECT_EQ(size, package.largestSize);
}

using enum BoardKind;
// Each row holds mode, number, kind and columns. The numbers do not follow the sizes: in mode 0,
// package 5 is 6 wide and comes between package 0 with 5 and package 1 with 7.
constexpr Package kPackages[] = {
    {0, 0, Square, 5},  {0, 5, Square, 6},  {0, 1, Square, 7},  {0, 6, Square, 8},
    {0, 2, Square, 9},  {0, 3, Square, 10}, {0, 4, Square, 11}, {1, 0, Hexagon, 6},
    {1, 1, Hexagon, 8}, {1, 8, Hexagon, 9}, {1, 2, Bridge, 7},  {1, 7, Bridge, 9},
    {1, 3, Warps, 7},   {1, 4, Warps, 9},   {1, 5, Cube, 4},    {1, 6, Cube, 6},
};
INSTANTIATE_TEST_SUITE_P(All, ConnectPackage, testing::ValuesIn(kPackages));

TEST_F(Connect, ASwipeFromBeyondTheEdgeIsRoutedAndSounds) {
    openLevel(game(), kGame, kFifthLevel);
    engine::RecordingAudio& audio = game().host().audio();
    // Drops the sounds of opening the level, since the check below wants exactly three sounds in
    // this order.
    audio.clearPlayed();
    // The drag starts 190 units below the bottom row and heads straight for 18. The path still
    // starts on the dot 2 and goes through neighbouring cells only: up the column 7, 12, 17 and
    // then right to 18.
    game().drag({at(2) - Vec2(0, 190), at(18)});
    EXPECT_EQ(drawn(), "2^7^12^17^18|");
    swipe({19, 8});
    // A touch on the dot of a joined path gives the third sound, the one for cancelling a
    // connection.
    swipe({18});
    EXPECT_THAT(audio.played(), ElementsAre("gameOgg/audio_colour1.ogg", "gameOgg/audio_colour2.ogg",
                                            "gameOgg/audio_Cancel_connection.ogg"));
}

TEST_F(Connect, ASecondFingerIsIgnoredAndACancelledTouchEndsItsStroke) {
    openLevel(game(), kGame, kFifthLevel);
    // This path is joined before the two fingers come down; the first finger's move to 6 cuts it
    // back to its dot, which is why it is absent from the saved line.
    swipe({1, 6, 11, 16});
    input().touchBegan(0, at(2));
    input().touchMoved(0, at(7));
    // The second finger starts on the dot 19 and moves to 14. If it were followed, a path 19^14
    // would appear in the text.
    input().touchBegan(1, at(19));
    input().touchMoved(1, at(14));
    input().touchEnded(1, at(14));
    input().touchMoved(0, at(6));
    input().touchCancelled(0);
    EXPECT_EQ(resumeLine(), "4|2^7^6|");
    // The cancelled stroke counts as finished: its end on 6 can be picked up and backed off to 7.
    // The path through 6 does not come back, because it was cut by the earlier stroke.
    swipe({6, 7});
    EXPECT_EQ(drawn(), "2^7|");
}

TEST_F(Connect, AScreenThatOpensOverAHeldStrokeEndsItAsALift) {
    // Two ways to open a screen while the finger is still down: the back key, and a tap on the
    // coins, which leads to the shop.
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"PauseLayer", [this] { game().back(); }},
        {"otherToShop", [this] { game().tap("money/panel"); }},
    };
    for (const auto& [layer, openOver] : openers) {
        SCOPED_TRACE(layer);
        openLevel(game(), kGame, kFifthLevel);
        input().touchBegan(1, at(2));
        input().touchMoved(1, at(7));
        openOver();
        // Checked before waiting for the new screen, so the stroke has to be ended and saved as
        // soon as the other screen is asked for.
        EXPECT_EQ(resumeLine(), "4|2^7|");
        ASSERT_TRUE(game().waitFor(layer));
        // The same finger goes on moving and lifts further up the board. Its stroke has ended, so
        // 12 and 17 must not be added to the path.
        input().touchMoved(1, at(12));
        input().touchEnded(1, at(17));
        game().back();
        ASSERT_TRUE(game().waitFor("InGameLayer"));
        EXPECT_EQ(drawn(), "2^7|");
        // The path is then taken up from 7, where it was left, which shows that the board accepts
        // touches again after the return.
        swipe({7, 12, 17, 18});
        EXPECT_EQ(drawn(), "2^7^12^17^18|");
    }
}

TEST_F(Connect, ALayerThatSlidesOverAHeldStrokeEndsItAsALift) {
    openLevel(game(), kGame, kFifthLevel);
    input().touchBegan(1, at(2));
    input().touchMoved(1, at(7));
    const Size screen = engine::Stage::get().size();
    const engine::Ref<engine::Widget> layer = engine::make<engine::Widget>();
    layer->setSize(screen);
    layer->setAnchor({0.5f, 0.5f});
    // With its anchor in the middle, the layer starts two screen widths to the right, clear of the
    // board, so the move to 12 still counts.
    layer->setPosition(screen.center() + Vec2(screen.width * 2, 0));
    layer->setTouchEnabled(true);
    game().mainLayer().addChild(layer, 100);
    input().touchMoved(1, at(12));
    // Now the layer covers the whole screen under the resting finger. The next move ends the
    // stroke and saves it, and 17 is not added.
    layer->setPosition(screen.center());
    input().touchMoved(1, at(17));
    input().touchEnded(1, at(17));
    EXPECT_EQ(drawn(), "2^7^12|");
    EXPECT_EQ(resumeLine(), "4|2^7^12|");

    // With the cover gone, a new stroke can go on from 12 to the dot on 18.
    layer->removeFromParent();
    swipe({12, 17, 18});
    EXPECT_EQ(drawn(), "2^7^12^17^18|");
}

TEST_F(Connect, CrossingAPathCutsItAndBackingOffRestoresIt) {
    openLevel(game(), kGame, kFifthLevel);
    swipe({1, 6, 11, 16});
    // One stroke goes onto 6, which belongs to the first path, and back to 7. Since the finger is
    // not lifted in between, the cut is undone and the first path is whole again.
    swipe({2, 7, 6, 7});
    EXPECT_EQ(drawn(), "1^6^11^16|2^7|");
    // This time the stroke ends on 6 and the cut stays. The first path is left with its dot 1
    // alone, and a single dot is not listed.
    swipe({7, 6});
    EXPECT_EQ(drawn(), "2^7^6|");
}

TEST_F(Connect, TwoPathsCrossOnABridgeWithoutTurningAndAHintedOneSurvivesATouch) {
    // The last field names the bridge cells, 11 and 12. A bridge cell has two nodes: on this board
    // of 25 cells, the path up the column uses 11 itself and the one along the row uses 25, with
    // 26 doing the same for cell 12.
    openWith("data/FlowData_Bridge.csv",
             FlowData_Bridge{1, 5, rows::kBridges.dots.data(), rows::kBridges.answer.data(), "11^12"}, kBridges);
    // Both strokes try to turn on the bridge, the first from the row up to 16 and the second from
    // the column right to 12. Each path stops on the bridge, on its own node, so they cross
    // without cutting each other.
    swipe({10, 11, 16});
    swipe({1, 6, 11, 12});
    EXPECT_EQ(drawn(), "1^6^11|10^25|");
    ASSERT_TRUE(game().tap("hit/1"));
    // The path up the column goes on under or over the hinted one, and the touch on 12 then leaves
    // the hinted path as it is.
    swipe({11, 16, 21});
    swipe({12});
    EXPECT_EQ(drawn(), "1^6^11^16^21|10^25^26^13^14|");
}

TEST_F(Connect, APathThroughAWarpShowsOnBothSidesAndCanBeBackedOutButNotWhenHinted) {
    // The last field joins cells 10 and 14, the two ends of the middle row. The cells warp/0 and
    // warp/1 stand outside the board beside them.
    openWith("data/FlowData_Warps.csv",
             FlowData_Warps{1, 5, rows::kWarps.dots.data(), rows::kWarps.answer.data(), "10^14"}, kWarps);
    swipe({24, 19, 14, 9});
    // Goes out through the warp and comes back to 10 in one stroke, so the path through 14 that it
    // cut on the way is restored and no warp is marked.
    game().drag({at(11), at(10), warpCell(0), warpCell(0) + 1.f, at(10)});
    EXPECT_EQ(drawn(), "11^10|24^19^14^9|");
    EXPECT_EQ(shown("warp"), 0);
    // Ends in the warp this time: the path comes in again at 14, which cuts the other one back to
    // 24^19, and both sides of the warp are marked.
    game().drag({at(10), warpCell(0), warpCell(0) + 1.f});
    EXPECT_EQ(drawn(), "11^10^14|24^19|");
    EXPECT_EQ(shown("warp"), 2);

    ASSERT_TRUE(game().tap("hit/1"));
    // A touch on either warp cell would otherwise back the path out; on a hinted path it must
    // change nothing.
    for (const int index : {0, 1}) game().tap(warpCell(index));
    EXPECT_EQ(drawn(), "11^10^14^19^18|");
}

TEST_F(Connect, AFastSwipeIsRoutedOverHexagons) {
    openWith("data/FlowData_Hexagon.csv",
             FlowData_Hexagon{1, "5^3", rows::kHexagons.dots.data(), rows::kHexagons.answer.data()}, kHexagons);
    // The drag lists 2 and 4 only, and the cell 3 between them has to be filled in.
    swipe({2, 4});
    EXPECT_EQ(drawn(), "2^3^4|");
}

TEST_F(Connect, ATouchBetweenTwoHexagonDotsTakesOnlyTheNearer) {
    openLevel(game(), kGame, kHexagons);
    swipe({0, 5});
    swipe({1, 6});
    // The point lies 55% of the way from dot 0 to dot 1, so it is a little nearer to 1. Only the
    // path 1^6 is taken away and 0^5 stays.
    game().tap(glm::mix(at(0), at(1), 0.55f));
    EXPECT_EQ(drawn(), "0^5|");
}

TEST_F(Connect, AJoinedBoardWithGapsWarnsAndThenOffersTips) {
    // In each case the four paths join all dots but cover 19 of the 25 cells, which leaves the 6
    // marks expected below. The picture's number is the level's index plus one: 4 gives Error_5
    // and 10 gives Error_11.
    const std::tuple<int, std::vector<Path>, const char*> cases[] = {
        {4, {{19, 14, 9, 8}, {2, 7, 12, 13, 18}, {21, 20, 15, 10, 5, 0}, {1, 6, 11, 16}}, "InGame/Error_5.png"},
        {10, {{23, 22, 17, 12, 7, 6}, {5, 10, 15, 16}, {24, 19, 14, 9, 4, 3}, {18, 13, 8}}, "InGame/Error_11.png"},
    };
    for (const auto& [index, pictured, picture] : cases) {
        openLevel(game(), kGame, {0, 0, index});
        drawAll(game(), pictured);
        ASSERT_TRUE(game().waitFor("ErrorLayer"));
        EXPECT_FALSE(game().shows("tips"));
        game().back();
        ASSERT_TRUE(game().waitFor("InGameLayer"));
        EXPECT_EQ(game().find<engine::Skeleton>("hit/spine")->animation(), "tips");
        // The marks outlast the popup for a while: they are still there after 1.5 s and gone after
        // one second more.
        game().wait(1.5f);
        EXPECT_EQ(marks(), 6);
        game().wait(1);
        EXPECT_EQ(marks(), 0);
        EXPECT_TRUE(game().shows("errorText"));

        ASSERT_TRUE(game().tap("tips") && game().waitFor("FlowTipsLayer"));
        EXPECT_EQ(game().find<engine::ImageView>("Image_2")->picture(), picture);
        ASSERT_TRUE(game().tap("Button_3") && game().waitFor("InGameLayer"));

        // Draws one path again, which joins the whole board a second time. The marks come back,
        // but the popup is not shown again.
        drawAll(game(), {pictured.front()});
        EXPECT_EQ(marks(), 6);
        EXPECT_FALSE(game().isOpen("ErrorLayer"));
    }
}

TEST_F(Connect, AnUnfilledBridgeLosesItsMarksWithThePopupAndTheCubeHasNoPopup) {
    openWith("data/FlowData_Bridge.csv",
             FlowData_Bridge{1, 4, "4^7|0^8|2^3|12^13|10^11", "4^5^6^7|0^1^5^9^8|2^3|12^13|10^14^15^11", "5"},
             kBridges);
    // The last path takes the short way from 10 to 11 instead of 10^14^15^11, so only 14 and 15
    // are empty and there are 2 marks.
    drawAll(game(), {{4, 5, 6, 7}, {0, 1, 5, 9, 8}, {2, 3}, {12, 13}, {10, 11}});
    ASSERT_TRUE(game().waitFor("ErrorLayer"));
    EXPECT_EQ(marks(), 2);
    game().back();
    ASSERT_TRUE(game().waitFor("InGameLayer"));
    // Unlike the square boards above, where the marks stay on after the popup, here they are gone
    // as soon as it closes.
    EXPECT_EQ(marks(), 0);

    openWith("data/FlowData_3d.csv", FlowData_3d{1, 2, "2^3|0^7|10^11", "2^8^9^6^3|0^1^4^5^7|10^11"}, kCube);
    // The three faces of 2 by 2 give 12 cells, of which the paths cover 9. Cells 6, 8 and 9 stay
    // empty, hence 3 marks.
    drawAll(game(), {{2, 3}, {0, 1, 4, 5, 7}, {10, 11}});
    // Waits long enough for a popup to appear, so that its absence below means something. A touch
    // on the empty cell 9 leaves the marks, while one on the dot 2 ends them.
    game().wait(3);
    swipe({9});
    EXPECT_EQ(marks(), 3);
    EXPECT_FALSE(game().isOpen("ErrorLayer"));
    swipe({2});
    EXPECT_EQ(marks(), 0);
}

TEST_F(Connect, ABoughtHintIsStarredLockedAndComesBackOnReplay) {
    openLevel(game(), kGame, kFifthLevel);
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    // A hinted path has a star on each of its two dots.
    EXPECT_EQ(stars(), 2);
    EXPECT_LT(game().coins(), coins);
    // This stroke starts on 23, inside the hinted path, and must not cut it. The next one, from
    // the dot 1, shows that the rest of the board can still be played.
    swipe({23, 18});
    swipe({1, 6});
    EXPECT_EQ(drawn(), "1^6|19^24^23^22^17^12^7^8|");

    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    game().wait(1);
    EXPECT_EQ(stars(), 2);
    // The replay clears the player's own path 1^6 and keeps the bought one, stars included.
    EXPECT_EQ(drawn(), "19^24^23^22^17^12^7^8|");
    EXPECT_EQ(screen().showHint(), 2);
}

TEST_F(Connect, AHintEndsTheStrokeAndIsSavedAtOnceOnEveryBoard) {
    for (const LevelSpot place : {kFifthLevel, kHexagons, kBridges, kWarps, kCube}) {
        openLevel(game(), kGame, place);
        EXPECT_EQ(screen().showHint(), 1);
        EXPECT_EQ(screen().showHint(), place.package == kCube.package ? 1 : 2);
        // A finger is held on a dot of the fourth path while the third hint is bought.
        input().touchBegan(1, at(answer()[3][0]));
        ASSERT_TRUE(game().tap("hit/1"));
        // Three hints with two stars each.
        EXPECT_EQ(stars(), 6);
        const std::string hinted = drawn();
        // Read while the finger is still down, so the hint must have been saved when it was bought
        // and not at the lift.
        EXPECT_EQ(resumeLine(), fmt::format("{}|{}", place.index, hinted));
        input().touchMoved(1, at(answer()[3][1]));
        input().touchEnded(1, at(answer()[3][1]));
        EXPECT_EQ(drawn(), hinted);
    }
}

TEST_F(Connect, AHintIsStillDrawnAfterTheGameWasClosed) {
    // Runs a separate earlier game that buys the hint and ends, so that only what it saved can
    // reach the game below.
    earlierRun([](Driver& game) {
        openLevel(game, kGame, kFifthLevel);
        ASSERT_TRUE(game.tap("hit/1"));
    });
    continueLevel(game(), kGame, kFifthLevel);
    EXPECT_EQ(drawn(), "19^24^23^22^17^12^7^8|");
    EXPECT_EQ(stars(), 0) << "as an ordinary path";
}

TEST_F(Connect, ContinuingRestoresEveryBoardButNoDamagedLine) {
    for (const LevelSpot place : {kFifthLevel, kHexagons, kBridges, kCube, kWarps}) {
        openLevel(game(), kGame, place);
        // Draws only the first three paths, which leaves a position that is not yet won and can be
        // continued.
        drawAnswer(game(), {0, 1, 2});
        const std::string before = drawn();
        continueLevel(game(), kGame, place);
        EXPECT_EQ(drawn(), before);
    }
    const LogCapture log;
    // The leading 1 matches the index of the warp level, so the line is really tried. Its first
    // path, 17^12, is sound, but 0 and 20 are not neighbours, and one bad path drops the whole
    // line.
    ASSERT_TRUE(file::write(folder / "lastpath.txt", "1|17^12|0^20|"));
    continueLevel(game(), kGame, kWarps);
    EXPECT_TRUE(log.contains("0^20 is not to a neighbour"));
    EXPECT_EQ(drawn(), "");
}

TEST_F(Connect, AChangeOfThemeRepaintsTheBoardAndKeepsThePaths) {
    openLevel(game(), kGame, kFifthLevel);
    // The finger lifts on 11, next to the dot 16, and the path still ends up joined to it, as the
    // text at the end shows.
    swipe({1, 6, 11});
    for (const Theme theme : {Theme::Wood, Theme::Dark}) {
        game_ui::globalData().setThemeIndex(static_cast<int>(theme));
        game_ui::globalData().LoadMapSkinDef();
        RuntimeParam::getInstance()->setColorModel(theme);
        // The screen repaints on this message, so the skin and the colour model have to be set
        // before it is sent.
        engine::notify(msg::kThemeChange);
        EXPECT_EQ(shown("wood"), theme == Theme::Wood ? 1 : 0);
    }
    EXPECT_EQ(drawn(), "1^6^11^16|");
}

TEST_F(Connect, ABadLevelIsLoggedAndCostsNothing) {
    ASSERT_TRUE(game().home());
    // The dot 99 does not exist on a board of 25 cells. The changed record has to be in place
    // before the level is opened.
    const ChangedLevel changed("data/FlowData.csv", FlowData{1, 5, "0^99", "0^1"});
    const LogCapture log;
    // The result is left unchecked because the opening is meant to fail; the log and the null
    // puzzle below are what count.
    game().level("FLOW", 0, 0, 1);
    EXPECT_TRUE(log.contains("FlowData level 1: the dot 99 is off the board"));
    EXPECT_EQ(std::ranges::count_if(log.problems(),
                                    [](const std::string& line) { return line.find("level 1") != std::string::npos; }),
              1)
        << "one line for one bad level";
    EXPECT_EQ(game().puzzle(), nullptr);
    expectHintCostsNothing(game());
}

}  // namespace
