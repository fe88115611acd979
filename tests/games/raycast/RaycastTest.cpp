/*
 * Plays the ray puzzle through the running game: levels are opened, blocks dragged by touch and
 * buttons tapped, and the outcome is read from the puzzle's state, the scene's nodes and
 * screenshots. Tests that need a known board call change before openLevel, so that the replaced
 * row is in place when the level is read. The list from cells() has one entry for each block,
 * holding its cell: kNailed starts as 4, 8, 0, and its answer is 1, 8, 5. World coordinates grow
 * upwards, which the comparisons of rectangles rely on.
 */
#include <gmock/gmock.h>

#include "base/ColorDistance.h"
#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "drive/driver/screens/Screens.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "frame/skin/SkinRows.h"
#include "games/raycast/RaycastLayer.h"
#include "support/LogCapture.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;
using namespace raycast;

constexpr std::string_view kGame = "RARUZU";

constexpr char kTable[] = "data/RaycastData.csv";
// The last number matches the 2 that opens each row passed to change.
constexpr LevelSpot kFirst{0, 0, 2};

/// Two mirrors, one of them nailed in its place, and a black block that stops the ray where it starts.
const RaycastData kNailed{2, "3^3", "1^1^1^1^1^1^1^0^1", "4^1|8^1|0^2", "8", "3^l", "0^d^ru", "1^1|8^1|5^2"};

// A level must be open. The cast to a reference throws std::bad_cast if the open puzzle is of
// another type, so the test stops here and not at some later call.
RaycastLayer& screenOf(Driver& game) {
    return dynamic_cast<RaycastLayer&>(*game.puzzle());
}

class Raycast : public GameTest {
protected:
    // Looked up on each call, so that a test which opens several levels reads the layer now on
    // screen.
    RaycastLayer& screen() { return screenOf(game()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    /// For the rest of the test, the level of kFirst reads as `row`.
    void change(const RaycastData& row) {
        ASSERT_TRUE(game().home());
        // The change lasts as long as this member, which goes with the fixture at the end of the
        // test. A second call ends the earlier change before it makes its own.
        m_changed.reset();
        m_changed.emplace(kTable, row);
    }

    /// Takes a block up and lets it go over a cell.
    void drag(int block, int cell) {
        const Vec2 from = screen().toWorld(screen().centreOf(puzzle().cellOf(block)));
        // The carried block rides above the finger, so the finger has to stop at dropPointFor, not
        // at the cell's centre, for the block to land in the cell.
        const Vec2 to = screen().toWorld(screen().dropPointFor(cell));
        game().drag({from, glm::mix(from, to, 0.5f), to});
        // The drop gets time to settle before the caller reads the cells.
        game().wait(0.2f);
    }

private:
    std::optional<ChangedLevel> m_changed;
};

TEST_F(Raycast, BothLessonsTakeTheirBlocksInAnyOrderRefuseAMissAndEndOnTheResult) {
    for (const int index : {0, 1}) {
        openLevel(game(), kGame, {0, 0, index});
        EXPECT_TRUE(screen().isInTutorial());
        EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
        // One copy serves both drags: the refused one must leave the cells as they were, so it is
        // still the right state to compare the second with.
        const std::vector<int> before = puzzle().cells();
        const int goal = *puzzle().tutorialCell(0);
        // Cell 0 is the wrong cell to try, or cell 2 when 0 is the goal. The trial is skipped if
        // that cell is a hole, holds a block or would be accepted by the lesson, since then no
        // refusal is due.
        const int wrong = goal == 0 ? 2 : 0;
        if (puzzle().level().isCell(wrong) && !puzzle().blockOn(wrong) && !puzzle().lessonTakes(0, wrong)) {
            const int refused = timesRefused(game());
            drag(0, wrong);
            EXPECT_EQ(puzzle().cells(), before) << "the lesson takes a block only where the answer has its kind";
            EXPECT_GT(timesRefused(game()), refused);
        }
        if (puzzle().level().blocks.size() > 1) {
            // Asked before the drag changes the board. The lesson goes by kind, so a second block
            // like the first may fill the goal that was shown for block 0.
            const bool takes = puzzle().lessonTakes(1, goal);
            drag(1, goal);
            EXPECT_EQ(puzzle().cells() != before, takes) << "another block, in any order";
        }
        ASSERT_TRUE(game().solve());
        EXPECT_TRUE(resultOpens(game()));
    }
}

TEST_F(Raycast, ALevelOfEveryKindIsWonByDrags) {
    const std::pair<LevelSpot, Kind> cases[] = {
        {{0, 0, 24}, Kind::Black},     {{0, 5, 0}, Kind::Transparency}, {{0, 1, 0}, Kind::Transfer},
        {{0, 6, 0}, Kind::Refraction}, {{1, 0, 10}, Kind::Reflect},
    };
    for (const auto& [spot, kind] : cases) {
        openLevel(game(), kGame, spot);
        // Without a block of the kind the level could be won and the case would show nothing about
        // that kind.
        EXPECT_GT(std::ranges::count(puzzle().level().blocks, kind, &Block::kind), 0) << static_cast<int>(kind);
        ASSERT_TRUE(game().solve()) << spot.package;
        EXPECT_TRUE(resultOpens(game()));
    }
}

TEST_F(Raycast, ANailedBlockRefusesADropAndASwapAndTheOthersTradePlaces) {
    change(kNailed);
    openLevel(game(), kGame, kFirst);
    drag(0, 8);
    EXPECT_THAT(puzzle().cells(), testing::ElementsAre(4, 8, 0)) << "the nailed mirror stays";
    EXPECT_FALSE(puzzle().canLift(1));
    // Cell 1 is this mirror's answer, yet no target is lit while the black block still stands in
    // cell 0.
    drag(0, 1);
    EXPECT_THAT(puzzle().cells(), testing::ElementsAre(1, 8, 0));
    EXPECT_EQ(screen().marksShown("lit"), 0) << "the black block stops the ray";
    // A drop on a movable block swaps the two: the black block goes from 0 to 1 and the mirror
    // from 1 to 0.
    drag(2, 1);
    EXPECT_THAT(puzzle().cells(), testing::ElementsAre(0, 8, 1)) << "the mirror goes to the black block's cell";
    ASSERT_TRUE(game().solve());
}

TEST_F(Raycast, ABlockThatMayBeTakenStandsTallerThanANailedOrAHintedOne) {
    change(kNailed);
    for (int theme = 0; theme < kThemeCount; ++theme) {
        game().useTheme(theme);
        openLevel(game(), kGame, kFirst);
        EXPECT_FALSE(game().shows("block1/raise")) << "the nailed mirror lies flat, theme " << theme;
        for (const char* block : {"block0/raise", "block2/raise"}) {
            const engine::Node* side = game().find(block);
            // Being present is not enough, since a side in the colour of the ground could not be
            // seen; the distance of 10 is asked of each theme.
            ASSERT_TRUE(side) << block << " theme " << theme;
            // Its side shows under its foot, on the ground between the cells.
            EXPECT_GE(colors::deltaE(side->color(), frame::skinColor("Lasers_gamebg")), 10)
                << block << " theme " << theme;
        }
    }
    // The hint puts block 0 in its answer cell and locks it, which must lower it just as a nail
    // does, while block 2 stays raised.
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(0.5f);
    ASSERT_FALSE(puzzle().canLift(0));
    EXPECT_FALSE(game().shows("block0/raise")) << "a block that a hint has set lies flat";
    EXPECT_TRUE(game().shows("block2/raise"));
}

TEST_F(Raycast, ACancelledDragMovesNothingAndLeavesNoHighlight) {
    change(kNailed);
    openLevel(game(), kGame, kFirst);
    const Vec2 from = screen().toWorld(screen().centreOf(4));
    // Cell 4 holds block 0 and cell 5 is free, so the drag would be a valid move if it were let
    // go.
    input().touchBegan(0, from);
    input().touchMoved(0, screen().toWorld(screen().dropPointFor(5)));
    game().wait(0.1f);
    EXPECT_EQ(screen().marksShown("preview"), 1);
    input().touchCancelled(0);
    game().wait(0.2f);
    EXPECT_EQ(screen().marksShown("preview"), 0);
    // A block still held after the cancel would give itself away here: a plain tap at the old
    // place must not move it.
    game().tap(from);
    EXPECT_THAT(puzzle().cells(), testing::ElementsAre(4, 8, 0));
}

TEST_F(Raycast, WhileABlockIsCarriedOnlyTheCellThatItWouldLandInIsLitAndASkippedLessonLeavesNoMark) {
    openLevel(game(), kGame, {0, 0, 1});
    const int goal = *puzzle().tutorialCell(0);
    EXPECT_EQ(screen().marksShown("lesson"), 1) << "the lesson's cell blinks";
    const Vec2 from = screen().toWorld(screen().centreOf(puzzle().cellOf(0)));
    // The finger on the lesson's cell carries the block over the cell above it.
    input().touchBegan(0, from);
    input().touchMoved(0, screen().toWorld(screen().centreOf(goal)));
    game().wait(0.1f);
    EXPECT_EQ(screen().marksShown("lesson"), 0) << "the lesson's cell rests while a block is carried";
    // The cell above the goal may be a hole or off the board, so there may be no preview at all,
    // but not two.
    EXPECT_LE(screen().marksShown("preview"), 1);
    input().touchMoved(0, screen().toWorld(screen().dropPointFor(goal)));
    game().wait(0.1f);
    EXPECT_EQ(screen().marksShown("preview"), 1);
    input().touchCancelled(0);
    game().wait(0.1f);
    EXPECT_EQ(screen().marksShown("lesson"), 1) << "and blinks again once it is let go";

    // The lesson's cell is blinking again at this point, so skipping has a mark to clear.
    ASSERT_TRUE(skipLesson(game()));
    EXPECT_FALSE(screen().isInTutorial());
    EXPECT_EQ(screen().marksShown("lesson"), 0) << "no cell stays lit for a lesson that has gone";
}

TEST_F(Raycast, TheLevelsThatBringInAKindTellOfIt) {
    // Index 24 is where the black block comes in, and index 23 just before it must stay silent.
    openLevel(game(), kGame, {0, 0, 24});
    EXPECT_EQ(screen().marksShown("note"), 1);
    EXPECT_TRUE(game().shows("raruzu_item_1"));
    openLevel(game(), kGame, {0, 0, 23});
    EXPECT_EQ(screen().marksShown("note"), 0);
    // The extension's first level holds every kind at once, and tells of them all in its one note.
    openLevel(game(), kGame, {1, 0, 0});
    EXPECT_EQ(screen().marksShown("note"), 1);
    EXPECT_TRUE(game().shows("raruzu_item_5"));
    EXPECT_FALSE(game().shows("raruzu_item_1"));
    // The same index 24 has a note in the first set but none in the extension, so the index alone
    // does not decide.
    openLevel(game(), kGame, {1, 0, 24});
    EXPECT_EQ(screen().marksShown("note"), 0);
}

TEST_F(Raycast, ANoteUnderATallBoardLiesOnItsOwnCardBetweenTheBoardAndTheButtons) {
    openLevel(game(), kGame, {0, 0, 24});
    EXPECT_FALSE(game().shows("plate")) << "above a board the words need no card";
    // Run once after opening and once after a change of theme, as the card has to be placed
    // correctly both ways.
    const auto expectClear = [&](Theme theme) {
        const engine::Node* plate = game().find("plate");
        ASSERT_TRUE(plate) << static_cast<int>(theme);
        const Rect card = plate->worldBounds();
        const auto* label = game().find<engine::Label>("raruzu_item_5");
        // The text's bounds are in the label's own coordinates and have to be brought into the
        // world before they are compared with the card.
        const Rect words = label->worldTransform().apply(label->textBounds());
        EXPECT_TRUE(card.x <= words.x && words.right() <= card.right() && card.y <= words.y &&
                    words.top() <= card.top());
        // The wood's frame reaches less far below the board than the ground does.
        const Rect board = game().find(theme == Theme::Wood ? "puzzle/wood" : "puzzle/raycastBoard")->worldBounds();
        // The card's upper edge must lie under the board's lower edge, which is y.
        EXPECT_LT(card.top(), board.y) << static_cast<int>(theme);
        for (const char* button : {"home/1", "set/1", "replay/1", "video/1", "hit/1"}) {
            // And its lower edge must lie over the upper edge of every button in the row below.
            EXPECT_GT(card.y, game().find(button)->worldBounds().top()) << button << " " << static_cast<int>(theme);
        }
    };
    // Wood is once the theme changed to and once the theme opened with, so its different frame is
    // met in both situations.
    for (const auto& [opened, changed] : {std::pair{Theme::Christmas, Theme::Wood}, {Theme::Wood, Theme::Normal}}) {
        game().useTheme(static_cast<int>(opened));
        openLevel(game(), kGame, {1, 0, 0});
        expectClear(opened);
        game().useTheme(static_cast<int>(changed));
        engine::notify(msg::kThemeChange);
        expectClear(changed);
    }
}

TEST_F(Raycast, AHintCostsOnceAndIsKeptOnReplayAndTheBlackBlockGetsOneToo) {
    change(kNailed);
    openLevel(game(), kGame, kFirst);
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(0.5f);
    // The price is measured, not written down, so the test holds if it changes; what matters is
    // that replay adds no second charge.
    const int price = coins - game().coins();
    EXPECT_GT(price, 0);
    // The hint has moved block 0 from 4 to its answer 1 and left the other two alone.
    EXPECT_THAT(puzzle().cells(), testing::ElementsAre(1, 8, 0));
    EXPECT_FALSE(puzzle().canLift(0));
    // Replay normally returns blocks to their start, but the hinted one must stay in cell 1 with
    // its mark.
    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    game().wait(0.5f);
    EXPECT_THAT(puzzle().cells(), testing::ElementsAre(1, 8, 0));
    EXPECT_EQ(screen().marksShown("hint"), 1);
    EXPECT_EQ(game().coins(), coins - price);
    // With every mirror in place, a hint still sets the black block.
    EXPECT_EQ(screen().showHint(), IGameBase::kHintApplied);
    EXPECT_TRUE(screen().isSolved());
}

TEST_F(Raycast, ContinuingBringsTheBlocksBackAndADamagedLineStartsFresh) {
    change(kNailed);
    openLevel(game(), kGame, kFirst);
    drag(0, 1);
    continueLevel(game(), kGame, kFirst);
    EXPECT_THAT(puzzle().cells(), testing::ElementsAre(1, 8, 0));
    for (const char* damaged : {"2^1^1^2^2", "2^1^1^2^1^0^0", "2^1^1^1^2^0^0", "2^1^1^2^2^0^7"}) {
        // The level is left before the file is written, and continueLevel then reads the damaged
        // line in place of the saved one.
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", damaged));
        // A new capture for each case keeps the message of one line from passing for that of the
        // next.
        const LogCapture log;
        continueLevel(game(), kGame, kFirst);
        EXPECT_TRUE(log.contains("cannot be restored")) << damaged;
        // These are the starting cells: nothing of the damaged line may be applied.
        EXPECT_THAT(puzzle().cells(), testing::ElementsAre(4, 8, 0)) << damaged;
    }
}

TEST_F(Raycast, EveryThemeRecoloursTheBoardAndWoodSwapsItsGround) {
    openLevel(game(), kGame, kFirst);
    const Color before = game().find("raycastBoard")->color();
    game().useTheme(static_cast<int>(Theme::Dark));
    // The open screen hears of the new theme through this message.
    engine::notify(msg::kThemeChange);
    EXPECT_NE(game().find("raycastBoard")->color(), before);
    game().useTheme(static_cast<int>(Theme::Wood));
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(screen().marksShown("wood"), 1);
    EXPECT_FALSE(game().shows("raycastBoard"));
}

TEST_F(Raycast, NoRayShowsPastTheGround) {
    // Boards of each width and height, whose rays leave them on every side; that of package 2 leaves by a corner.
    for (const LevelSpot spot : {kFirst, LevelSpot{0, 4, 40}, LevelSpot{1, 0, 120}, LevelSpot{0, 2, 42}}) {
        openLevel(game(), kGame, spot);
        engine::Node* rays = game().find("puzzle/rays");
        // A level without rays would give two equal pictures and pass without testing anything.
        ASSERT_TRUE(rays && !rays->children().empty());
        // The two pictures are taken with and without the rays and nothing else changed, so a
        // pixel that differs was touched by a ray.
        rays->setVisible(false);
        const Result<engine::Image> without = game().host().screenshot();
        rays->setVisible(true);
        const Result<engine::Image> with = game().host().screenshot();
        ASSERT_TRUE(without && with);
        // The page around the ground is pale and the ground dark: a ray may change only what the ground covers.
        int past = 0;
        for (std::size_t pixel = 0; pixel < with->pixels().size(); ++pixel) {
            const Color before = without->pixels()[pixel];
            const Color after = with->pixels()[pixel];
            // A pixel counts as page when its darkest channel is above 200 in the picture without
            // rays.
            const bool page = std::min({before.r, before.g, before.b}) > 200;
            if (page && colors::deltaE(before, after) > 10) ++past;
        }
        EXPECT_EQ(past, 0) << "package " << spot.package;
    }
}

TEST_F(Raycast, NoRayShowsPastTheWoodsPanel) {
    game().useTheme(static_cast<int>(Theme::Wood));
    for (const LevelSpot spot : {kFirst, LevelSpot{0, 4, 40}, LevelSpot{1, 0, 120}, LevelSpot{0, 2, 42}}) {
        openLevel(game(), kGame, spot);
        engine::Node* rays = game().find("puzzle/rays");
        const engine::Node* wood = game().find("puzzle/wood");
        ASSERT_TRUE(rays && !rays->children().empty() && wood && wood->isShown());
        rays->setVisible(false);
        const Result<engine::Image> without = game().host().screenshot();
        rays->setVisible(true);
        const Result<engine::Image> with = game().host().screenshot();
        ASSERT_TRUE(without && with);
        // The picture may have another scale than the stage, so pixels are turned into stage units
        // by these two factors.
        const Size seen = engine::Stage::get().size();
        const float across = static_cast<float>(with->width()) / seen.width;
        const float up = static_cast<float>(with->height()) / seen.height;
        const Rect panel = wood->worldBounds();
        int past = 0;
        for (int y = 0; y < with->height(); ++y) {
            for (int x = 0; x < with->width(); ++x) {
                const std::size_t pixel = static_cast<std::size_t>(y) * with->width() + x;
                // The half takes the centre of the pixel. Picture rows run down and the stage runs
                // up, so y is flipped: with 100 rows at 2 pixels a unit, row 0 lies at 99.5 / 2 =
                // 49.75.
                const Vec2 at{(static_cast<float>(x) + 0.5f) / across,
                              (static_cast<float>(with->height() - y) - 0.5f) / up};
                // The panel is shrunk by 2 on each side, so a ray that reaches its outermost rim
                // already counts as past it.
                if (panel.grown(-2).contains(at)) continue;
                if (colors::deltaE(without->pixels()[pixel], with->pixels()[pixel]) > 10) ++past;
            }
        }
        EXPECT_EQ(past, 0) << "package " << spot.package;
    }
}

/// Whether `top` is painted after `below`, neither holding the other: the tree's order, parents first.
bool paintedAfter(engine::Node& root, const engine::Node& top, const engine::Node& below) {
    // An index of -1 marks a node that was not met. A missing `below` is refused explicitly, and a
    // missing `top` fails the comparison, as -1 exceeds no index.
    int index = 0, topIndex = -1, belowIndex = -1;
    root.forEachNode([&](engine::Node& node) {
        if (&node == &top) topIndex = index;
        if (&node == &below) belowIndex = index;
        ++index;
    });
    return topIndex > belowIndex && belowIndex >= 0;
}

TEST_F(Raycast, ATargetShowsOverTheBlocksAroundIt) {
    change(kNailed);
    openLevel(game(), kGame, kFirst);
    const engine::Node* target = game().find("puzzle/target0");
    ASSERT_TRUE(target);
    for (int block = 0; block < 3; ++block) {
        const engine::Node* item = game().find(fmt::format("puzzle/block{}", block));
        ASSERT_TRUE(item);
        // The order is taken over the whole main layer, because the target and the blocks need not
        // be neighbours in the tree.
        EXPECT_TRUE(paintedAfter(game().mainLayer(), *target, *item)) << block;
    }
}

TEST_F(Raycast, TheTallestBoardLeavesTheStarterPacksTimeReadable) {
    ASSERT_TRUE(game().home());
    // The packs are offered from home, before the level opens, so that the time is on the page
    // when it is looked up.
    drive::offerPacks();
    openLevel(game(), kGame, {1, 0, 120});
    // The test relies on this being a seven-row board; another level in this place would prove
    // little.
    ASSERT_EQ(puzzle().level().rows, 7);
    const auto* time = game().find<engine::Label>("InGameLayer/time");
    const engine::Node* board = game().find("raycastBoard");
    ASSERT_TRUE(time && board && time->isShown());
    const Rect letters = time->worldTransform().apply(time->textBounds());
    // The time stands beside its present, clear of the board; wherever a board reaches up to it, it is painted above.
    if (letters.intersects(board->worldBounds())) {
        EXPECT_TRUE(paintedAfter(game().mainLayer(), *time, *board));
    }
    const engine::Node* plate = time->parent();
    const Rect ground = plate->worldBounds();
    // Two opposite corners inside a rectangle put the whole text inside it.
    EXPECT_TRUE(ground.contains({letters.right(), letters.top()}) && ground.contains({letters.x, letters.y}))
        << "the time stands on its own plate, not on the board";
}

TEST_F(Raycast, ABadLevelIsLoggedAndCostsNothing) {
    // Each row has one flaw: a block of kind 5 without a second one, a block that starts in the
    // hole at cell 7, and an answer with the mirror in cell 2, where the ray misses the target.
    const std::pair<RaycastData, const char*> cases[] = {
        {{2, "3^3", "1^1^1^1^1^1^1^1^1", "4^1|5^5", "null", "3^l", "0^d^ru", "1^1|5^5"},
         "transfer block has no partner"},
        {{2, "3^3", "1^1^1^1^1^1^1^0^1", "7^1", "null", "3^l", "0^d^ru", "1^1"}, "the cell 7 is a hole"},
        {{2, "3^3", "1^1^1^1^1^1^1^1^1", "4^1", "null", "3^l", "0^d^ru", "2^1"}, "lights not every target"},
    };
    for (const auto& [row, reason] : cases) {
        change(row);
        const LogCapture log;
        // The same place as kFirst, opened directly because the level is expected to be refused.
        game().level("RARUZU", 0, 0, 2);
        EXPECT_TRUE(log.contains(reason)) << reason;
        expectHintCostsNothing(game());
    }
}

}  // namespace
