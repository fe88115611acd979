/*
 * Drives the sliding-track game as a player would, with drags, taps and waits, and reads back both
 * the rules' Puzzle and the marks and nodes on the screen. Most tests open a level through the
 * fixture, some with a row of their own put into g_mapUnrollData, and compare the tiles' cells
 * before and after. Others sample the track pictures, damage the saved line, end a run while the
 * ball rolls, change the theme or open a broken level. The puzzle is solved as soon as the track
 * is joined, but the screen counts the level as won only when the ball has arrived.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "games/unroll/UnrollItem.h"
#include "games/unroll/UnrollLayer.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PictureColour.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;
using namespace unroll;

constexpr std::string_view kGame = "UNROLL";

constexpr LevelSpot kLesson{0, 0, 0};
constexpr LevelSpot kFirst{0, 0, 1};
/// Its ball rolls for some seconds.
constexpr LevelSpot kLongTrack{0, 4, 49};

/// 4 by 4: down from the cap in cell 12 and along the bottom row to the cap in cell 3. The tile in 9 slides left and
/// the one in 5 down; the tile in cell 2 is fixed.
const UnrollData kTwoSlides{1, 4, "13^9^5^1^2^3^4", "3", "4^99^2^73^1^2^0^3^99^1^5^6^74^0^1^2"};

// Takes the Driver as an argument so that the killed run, which is handed its own Driver, can use
// it as well as the fixture. The cast to a reference throws if another game is open.
UnrollLayer& screenOf(Driver& game) {
    return dynamic_cast<UnrollLayer&>(*game.puzzle());
}

class Unroll : public GameTest {
protected:
    UnrollLayer& screen() { return screenOf(game()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    // The row goes into the table between two openings, and the second one builds the board from
    // it. The row's id must be the level that kFirst opens, as with id 1 in kTwoSlides.
    void openWith(const UnrollData& row) {
        openLevel(game(), kGame, kFirst);
        g_mapUnrollData[row.id] = row;
        openLevel(game(), kGame, kFirst);
    }

    /// Drags from the middle of a cell by a share of a cell, and lifts.
    void drag(int cell, Vec2 cells) {
        const Vec2 from = screen().centreOf(cell);
        const float size = RuntimeParam::getInstance()->getUnRollItemSize().width;
        std::vector<Vec2> points;
        // The finger goes down on the centre and moves in four equal steps, so a drag of {-1, 0}
        // passes -0.25, -0.5 and -0.75 of a cell before it lifts at -1.
        for (int step = 0; step <= 4; ++step) points.push_back(screen().toWorld(from + cells * (size * step / 4.0f)));
        game().drag(points);
        game().wait(0.2f);
    }

    // Listed by tile rather than by cell, so two lists differ as soon as one tile has moved, even
    // among tiles of the same kind.
    std::vector<int> cells() {
        std::vector<int> where;
        for (int tile = 0; tile < std::ssize(puzzle().level().tileCells); ++tile)
            where.push_back(puzzle().cellOf(tile));
        return where;
    }
};

TEST_F(Unroll, TheLessonTakesTwoSlidesAndTheBallRollsBeforeTheResult) {
    openLevel(game(), kGame, kLesson);
    EXPECT_TRUE(screen().isInTutorial());
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    const std::vector<int> before = cells();
    // The first drag takes a tile that the lesson does not ask for, the second takes the right
    // tile the wrong way.
    drag(4, {0, 1});
    drag(9, {0, -1});
    EXPECT_EQ(cells(), before) << "only the lesson's tile, and only its way";
    ASSERT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));

    drag(9, {-1, 0});
    EXPECT_EQ(puzzle().tileAt(8), 7) << "the tile from cell 9";
    drag(5, {0, -1});
    // The rules call the track joined at once, while the screen's own isSolved stays false until
    // the ball has rolled to the end.
    EXPECT_TRUE(puzzle().solved());
    EXPECT_EQ(screen().marksShown("rolling"), 1);
    EXPECT_FALSE(screen().isSolved()) << "the level is won when the ball arrives";
    EXPECT_FALSE(game().isOpen("GameOverLayer"));
    ASSERT_TRUE(game().waitUntil(
        "the ball", [&] { return screen().isSolved(); }, 5));
    EXPECT_EQ(*screen().whereIs("ball"), *screen().whereIs("cell/3"));
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

/// Whether a tile's track picture is solid at a point given as a share of its side from its bottom left. Where the
/// sheet trimmed the picture's clear margin there is nothing.
std::vector<bool> solidAt(const std::string& picture, const std::vector<Vec2>& shares) {
    const engine::SpriteFrame frame = engine::spriteFrames().get(picture);
    std::vector<bool> solid(shares.size(), false);
    std::vector<Vec2> inside;
    for (const Vec2& share : shares) {
        // Points in the trimmed margin are left out here and stay false in the result, because the
        // picture has no pixels there to read.
        if (frame.trimmed.contains(share * frame.size.corner())) inside.push_back(share);
    }
    const std::vector<Color> colours = pictureColours(picture, inside);
    for (std::size_t each = 0, next = 0; each < shares.size(); ++each) {
        // colours holds only the points that were kept, so next moves on only for those. This test
        // must match the one in the loop above: with the middle one of three points trimmed away,
        // the third takes colours[1].
        if (frame.trimmed.contains(shares[each] * frame.size.corner())) solid[each] = colours[next++].a > 128;
    }
    return solid;
}

TEST_F(Unroll, EveryPieceOfTrackMeetsItsSidesAtTheirMiddlesAndCarriesTheBallAlongItsMiddle) {
    openLevel(game(), kGame, kFirst);
    const int kinds[] = {kind::kUpDown,   kind::kLeftRight, kind::kUpLeft, kind::kUpRight, kind::kDownRight,
                         kind::kDownLeft, kind::kCapRight,  kind::kCapUp,  kind::kCapLeft, kind::kCapDown};
    const auto outward = [](Side side) {
        switch (side) {
            case Side::Up: return Vec2(0, 1);
            case Side::Down: return Vec2(0, -1);
            case Side::Left: return Vec2(-1, 0);
            default: return Vec2(1, 0);
        }
    };
    for (const int each : kinds) {
        const std::string picture = UnrollItem::trackPicture(each);
        for (const Side side : kSides) {
            // A cap opens on one side only and is asked through capOpening; the other pieces are
            // asked side by side through reaches.
            const bool open = isCap(each) ? capOpening(each) == side : reaches(each, side);
            // Just inside the edge, from one end of it to the other.
            const Vec2 middle = Vec2(0.5f) + outward(side) * 0.49f;
            // Swapping the two parts of the outward direction gives the direction along the edge:
            // for Up, (0, 1) becomes (1, 0). The 101 samples then run from corner to corner, with
            // number 50 in the middle.
            const Vec2 along(std::abs(outward(side).y), std::abs(outward(side).x));
            std::vector<Vec2> edge;
            for (int step = 0; step <= 100; ++step) edge.push_back(middle + along * (step / 100.0f - 0.5f));
            const std::vector<bool> solid = solidAt(picture, edge);
            const auto first = std::ranges::find(solid, true) - solid.begin();
            // Searches from the far end for the last solid sample. If samples 40 to 60 are solid,
            // the reversed search stops at 40, so last is 100 - 40 = 60 and the middle is (40 +
            // 60) / 2 = 50.
            const auto last =
                std::ssize(solid) - 1 -
                (std::ranges::find(solid | std::views::reverse, true) - (solid | std::views::reverse).begin());
            if (!open) {
                // A search that finds nothing ends at the size of the list, so a first of 101
                // means that the whole edge is clear.
                EXPECT_EQ(first, std::ssize(solid)) << picture << " is closed on side " << static_cast<int>(side);
                continue;
            }
            ASSERT_LT(first, std::ssize(solid)) << picture << " reaches side " << static_cast<int>(side);
            EXPECT_NEAR((first + last) / 2.0, 50, 2) << picture << " on side " << static_cast<int>(side);
        }
        if (isCap(each)) continue;
        // The ball rolls through a bend on a quarter circle about the corner that its two sides share.
        Side sides[2]{};
        int found = 0;
        for (const Side side : kSides) {
            if (reaches(each, side)) sides[found++] = side;
        }
        // A straight piece joins opposite sides, which share no corner to roll about.
        if (sides[0] == opposite(sides[1])) continue;
        // For a bend between up and left this is (0.5, 0.5) + (-0.5, 0.5) = (0, 1), the top left
        // corner.
        const Vec2 corner = Vec2(0.5f) + (outward(sides[0]) + outward(sides[1])) * 0.5f;
        std::vector<Vec2> path;
        // Steps 0 and 16 would lie exactly on the picture's edge, so only the 15 points between
        // them are sampled.
        for (int step = 1; step < 16; ++step) {
            const float angle = 3.14159265f / 2 * step / 16;
            const Vec2 from = outward(sides[0]) * -0.5f;
            const Vec2 to = outward(sides[1]) * -0.5f;
            // At angle 0 the point is the middle of the second side, and at a quarter turn the
            // middle of the first. For up and left it runs from (0, 0.5) to (0.5, 1).
            path.push_back(corner + from * std::cos(angle) + to * std::sin(angle));
        }
        const std::vector<bool> solid = solidAt(picture, path);
        EXPECT_EQ(std::ranges::count(solid, true), std::ssize(path)) << picture;
    }
}

TEST_F(Unroll, ALevelOfEveryPackageIsWonByDrags) {
    std::vector<LevelSpot> spots;
    for (int package = 0; package < 5; ++package) spots.push_back({0, package, 49});
    spots.push_back({1, 0, 0});
    spots.push_back({1, 0, 149});
    for (const LevelSpot spot : spots) {
        openLevel(game(), kGame, spot);
        EXPECT_FALSE(screen().isInTutorial());
        ASSERT_TRUE(game().solve()) << spot.mode << " " << spot.package;
        EXPECT_TRUE(resultOpens(game()));
    }
}

TEST_F(Unroll, ADragSlidesOneCellOnceAFingerAndOnlyPastHalfACell) {
    openWith(kTwoSlides);
    // Tiles are numbered in cell order with the empty cells 1 and 8 left out: tile 0 lies in cell
    // 0, tile 1 in cell 2 and tile 7 in cell 9.
    const std::vector<int> start = cells();
    drag(9, {-0.4f, 0});
    EXPECT_EQ(cells(), start) << "less than half a cell";
    drag(0, {3, 0});
    EXPECT_EQ(puzzle().tileAt(1), 0) << "a long drag slides one cell";
    EXPECT_EQ(puzzle().tileAt(0), -1);
    drag(1, {-0.4f, 0.8f});
    EXPECT_EQ(puzzle().tileAt(1), 0) << "up is blocked and left too short";
    drag(1, {-0.8f, 0.8f});
    EXPECT_EQ(puzzle().tileAt(0), 0) << "a diagonal drag tries left first";
    const LogCapture quiet;
    drag(2, {-1, 0});
    EXPECT_EQ(puzzle().tileAt(2), 1) << "a fixed tile stays";
    // The refused drag of the fixed tile left no step behind, so this undo reaches the slide from
    // cell 1 to cell 0.
    screen().runRollBack();
    EXPECT_EQ(puzzle().tileAt(1), 0) << "undo slides the last tile back";
}

TEST_F(Unroll, AHintLaysTheTrackUntilTheNextSlideAndReturnsOnReplay) {
    openWith(kTwoSlides);
    ASSERT_EQ(screen().showHint(), IGameBase::kHintApplied);
    // One mark for each cell of the track, which the row lists as seven cells counted from 1.
    EXPECT_EQ(screen().marksShown("hint"), 7);
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused) << "one at a time";
    drag(9, {0.2f, 0});
    EXPECT_EQ(screen().marksShown("hint"), 7) << "a drag that slides nothing keeps it";

    // A finger that is down when the hint comes slides nothing until it comes down again.
    engine::Input& input = engine::Stage::get().input();
    // The touches are sent one by one because drag would lift the finger before showHint could
    // come in between. The move covers a whole cell, enough for a slide at any other time.
    input.touchBegan(0, screen().toWorld(screen().centreOf(9)));
    screen().showHint();
    input.touchMoved(0, screen().toWorld(screen().centreOf(8)));
    input.touchEnded(0, screen().toWorld(screen().centreOf(8)));
    game().wait(0.2f);
    EXPECT_EQ(puzzle().tileAt(9), 7);
    EXPECT_EQ(screen().marksShown("hint"), 7);

    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    game().wait(0.3f);
    EXPECT_EQ(screen().marksShown("hint"), 7) << "laid again on replay";
    drag(9, {-1, 0});
    EXPECT_EQ(screen().marksShown("hint"), 0);
    // The slide that clears the marks also drops the level from the used hints. Otherwise the
    // replay would lay the hint again and the next one would be refused.
    EXPECT_TRUE(RuntimeParam::getInstance()->m_vecUseHintIds.empty());
    EXPECT_EQ(screen().showHint(), IGameBase::kHintApplied) << "and it can be bought again";
}

TEST_F(Unroll, ContinuingBringsTheBoardBackAndADamagedLineStartsFresh) {
    openWith(kTwoSlides);
    drag(9, {-1, 0});
    const std::vector<int> played = cells();
    continueLevel(game(), kGame, kFirst);
    game().wait(0.2f);
    EXPECT_EQ(cells(), played);

    const std::string line = *file::read(folder / "lastpath.txt");
    const std::vector<int> fresh = puzzle().level().tileCells;
    // Two tiles in one cell, a fixed tile moved, a short line, and a number out of the board.
    const std::string damaged[] = {"1^0^0^0^0" + line.substr(9), "1^0^0^0^1" + line.substr(9), line + "^1^1",
                                   "1^0^0^0^9" + line.substr(9)};
    for (const std::string& each : damaged) {
        // The level is left before the file is written, so that nothing saved on the way out
        // replaces the damaged line.
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", each));
        const LogCapture log;
        continueLevel(game(), kGame, kFirst);
        game().wait(0.2f);
        EXPECT_TRUE(log.contains("cannot be restored")) << each;
        EXPECT_EQ(cells(), fresh) << each;
    }
}

TEST_F(Unroll, AQuitWhileTheBallRunsRollsItAgainAndWinsOnContinuing) {
    earlierKilledRun([](Driver& game) {
        openLevel(game, kGame, kLongTrack);
        core::store().saveNow();
        for (const frame::ProbeStroke& stroke : screenOf(game).solvingStrokes()) {
            game.play(stroke);
            game.wait(0.2f);
        }
        // The run must end while the ball is still on its way, which is why it plays a level with
        // a long track.
        ASSERT_EQ(screenOf(game).marksShown("rolling"), 1);
    });
    ASSERT_TRUE(game().home());
    // Set before the level opens, so that it takes up the saved board instead of a fresh one.
    game_ui::globalData().setGameContinue(true);
    {
        // The buttons rest while the ball runs, so the level never waits for a touch.
        const LogCapture log;
        game().level("UNROLL", kLongTrack.mode, kLongTrack.package, kLongTrack.index);
    }
    EXPECT_TRUE(resultOpens(game()));
    EXPECT_TRUE(screen().isSolved());
}

TEST_F(Unroll, EveryThemeRecoloursTheBoardAndWoodSwapsItsGround) {
    openLevel(game(), kGame, kFirst);
    const auto board = [&] { return game().find<engine::Node>("unrollBoard")->color(); };
    const Color before = board();
    game().useTheme(static_cast<int>(Theme::Dark));
    engine::notify(msg::kThemeChange);
    // The colour is read only after both steps, the change of theme and the message that tells the
    // open screen about it.
    EXPECT_NE(board(), before);
    game().useTheme(static_cast<int>(Theme::Wood));
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(screen().marksShown("wood"), 1);
    EXPECT_FALSE(game().shows("unrollBoard"));
}

TEST_F(Unroll, ABadLevelIsLoggedAndCostsNothing) {
    // The first row gives 4 kinds where a side of 4 needs 4 * 4 = 16. The second is the board of
    // kTwoSlides with the cap in cell 3 replaced by another kind, so the track no longer ends in a
    // cap.
    const std::pair<UnrollData, const char*> cases[] = {
        {{1, 4, "13^9^5^1^2^3^4", "", "4^99^2^73"}, "UnrollData level 1: 4 kinds for a board of 16"},
        {{1, 4, "13^9^5^1^2^3^4", "", "4^99^2^2^1^2^0^3^99^1^5^6^74^0^1^2"}, "UnrollData level 1: the end cap"},
    };
    for (const auto& [row, logged] : cases) {
        ASSERT_TRUE(game().home());
        // The broken row is put in while no level is open, and opening level 1 right after it
        // reads it.
        g_mapUnrollData[1] = row;
        const LogCapture log;
        game().level("UNROLL", 0, 0, 1);
        EXPECT_TRUE(log.contains(logged)) << logged;
        expectHintCostsNothing(game());
    }
}

}  // namespace
