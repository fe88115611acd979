#include <gmock/gmock.h>

#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "frame/hud/Hud.h"
#include "games/folding/FoldingBlocks.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

constexpr std::string_view kGame = "FOLDING";

using namespace folding;

/// A floor of three cells: a piece on the left whose fold right takes the middle, and a piece of one cell on the
/// right whose fold left would take it too.
constexpr int kRace = 77;
/// Twenty frames of a fold and a few more.
constexpr float kFoldSeconds = 24 * engine::kTickSeconds;

class Folding : public GameTest {
protected:
    FoldingBlocks& screen() { return dynamic_cast<FoldingBlocks&>(*game().puzzle()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    /// Presses the cell where it shows on the tilted board and swipes a cell's width that way, in one frame.
    void swipe(int cell, Vec2 way) {
        const auto at = screen().whereIs("cell/" + std::to_string(cell));
        ASSERT_TRUE(at);
        swipeAt(*at, way);
    }
    void swipeAt(Vec2 at, Vec2 way) {
        input().touchBegan(0, at);
        input().touchMoved(0, at + way * 40.f);
        input().touchEnded(0, at + way * 40.f);
    }
};

TEST_F(Folding, TheLessonTakesRightThenDownOnly) {
    openLevel(game(), kGame, {0, 0, 0});
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    // Up, left and down lead off the board or break the lesson's order; each lifts half-way and falls back.
    for (const Vec2& way : {Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        swipe(2, way);
        game().wait(0.05f);
        EXPECT_EQ(screen().marksShown("refused"), 1);
        game().wait(kFoldSeconds);
        EXPECT_EQ(screen().marksShown("refused"), 0);
        EXPECT_EQ(screen().marksShown("cube"), 1);
    }
    swipe(2, {1, 0});
    game().wait(0.05f);
    EXPECT_EQ(screen().marksShown("fold"), 1);
    EXPECT_EQ(screen().marksShown("cube"), 1) << "the mirror shows once it has turned over";
    game().wait(kFoldSeconds);
    EXPECT_EQ(screen().marksShown("cube"), 2);
    swipe(3, {0, -1});
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Folding, TheLessonsSmallBoardIsDrawnLargeEnoughToReadAndTouch) {
    openLevel(game(), kGame, {0, 0, 0});
    ASSERT_EQ(puzzle().level().columns, 2);
    // A cell of the two by two board as wide as one of a board of six drawn 600 wide, the tilt taking a little.
    const Vec2 left = *screen().whereIs("cell/0");
    const Vec2 right = *screen().whereIs("cell/1");
    EXPECT_GT(std::abs(right.x - left.x), 250);
}

TEST_F(Folding, OfTwoQuickFoldsOntoTheSameCellsTheSecondIsRefused) {
    ASSERT_TRUE(game().home());
    g_mapFoldingBlocks_Data[kRace] = {kRace, "3^2", "1^1^2^0^0^0", "0|2", 0};
    openLevel(game(), kGame, {0, 1, kRace - 50});
    swipe(0, {1, 0});
    // Before the first has turned over, the other piece tries to fold onto the same cell.
    swipe(2, {-1, 0});
    game().wait(0.05f);
    EXPECT_EQ(screen().marksShown("fold"), 1);
    EXPECT_EQ(screen().marksShown("refused"), 1);
    EXPECT_EQ(puzzle().ownerOf(1), 0);
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Folding, TheHintBuildsTheLevelAfreshAndPaintsTheRegionsInTheirPiecesColours) {
    openLevel(game(), kGame, {0, 2, 10});
    const Level& level = puzzle().level();
    std::vector<int> textures;
    for (int piece = 0; piece < static_cast<int>(level.pieces.size()); ++piece) {
        textures.push_back(screen().textureOf(level.regionOf(piece)));
    }
    swipe(level.pieces.front().front(), {1, 0});
    game().wait(kFoldSeconds);
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(0.5f);
    EXPECT_LT(game().coins(), coins);
    EXPECT_GT(screen().marksShown("hint"), 0);
    for (int piece = 0; piece < static_cast<int>(textures.size()); ++piece) {
        EXPECT_EQ(screen().textureOf(screen().puzzle().level().regionOf(piece)), textures[piece]);
    }
    // The board starts again from its pieces, and the next press is paid again.
    int starting = 0;
    for (const auto& piece : screen().puzzle().level().pieces) starting += static_cast<int>(piece.size());
    EXPECT_EQ(screen().marksShown("cube"), starting);
    ASSERT_TRUE(game().solve());
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Folding, TheResultPictureHoldsTheWholeTopsOfTheFarBlocks) {
    // The lesson's block stands in the far row, whose tops show above the far edge of the plate.
    openLevel(game(), kGame, {0, 0, 0});
    const Rect area = screen().pictureArea();
    const int columns = puzzle().level().columns;
    const int farCell = puzzle().level().cells() - columns;
    ASSERT_GE(puzzle().ownerOf(farCell), 0);
    const Vec2 centre = screen().centreOf(farCell);
    for (const float side : {-50.f, 50.f}) {
        const Vec2 corner = screen().shownAt(centre + Vec2(side, 50), 60);
        EXPECT_TRUE(area.contains(corner))
            << "the far corner " << corner.x << ", " << corner.y << " is cut, the area's top at " << area.top();
    }
}

TEST_F(Folding, ATouchPicksTheBlockSeenUnderItOnTheTiltedBoard) {
    openLevel(game(), kGame, {0, 4, 40});
    const Level& level = puzzle().level();
    const Rect seen = screen().pictureArea();
    EXPECT_GE(seen.x, 0);
    EXPECT_LE(seen.right(), 1080);
    for (int piece = 0; piece < static_cast<int>(level.pieces.size()); ++piece) {
        const int cell = level.pieces[piece].front();
        const Vec2 centre = screen().centreOf(cell);
        // Its top, a point of its top close to the far edge, and the middle of its near side where nothing stands
        // in front of it.
        std::vector<std::pair<Vec2, float>> points{{centre, 60.f}, {centre + Vec2(0, 45), 60.f}};
        if (cell < level.columns) points.emplace_back(centre - Vec2(0, 49), 30.f);
        for (const auto& [point, height] : points) {
            const auto picked = screen().pieceCellAt(screen().shownAt(point, height));
            ASSERT_TRUE(picked);
            EXPECT_EQ(puzzle().ownerOf(*picked), piece) << "cell " << cell;
        }
    }
}

TEST_F(Folding, ItsOwnPlateFillsTheScreenUnderTheBarsInTheThemesColour) {
    openLevel(game(), kGame, {0, 2, 10});
    const auto plateColour = [&] {
        const auto* plate = game().find<engine::Node>("background");
        return plate ? plate->color() : Color::rgb(1, 2, 3);
    };
    const auto themeColour = [] {
        const Color colour = game_ui::globalData().getThemeColor(frame::Hud::kGroundColor);
        return Color::rgb(colour.r, colour.g, colour.b);
    };
    EXPECT_EQ(plateColour(), themeColour());
    const Color before = plateColour();
    game().useTheme(static_cast<int>(Theme::Dark));
    engine::notify(msg::kThemeChange);
    EXPECT_NE(plateColour(), before);
    EXPECT_EQ(plateColour(), themeColour());
    // The hint's fresh layer brings its own plate.
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(0.5f);
    EXPECT_EQ(plateColour(), themeColour());
}

TEST_F(Folding, ABadLevelIsLoggedAndHasNoPuzzle) {
    ASSERT_TRUE(game().home());
    const std::pair<FoldingBlocks_Data, const char*> cases[] = {
        {{51, "2^2", "0^1^1^1", "0", 0}, "FoldingBlocks_Data level 51: a piece lies on cell 0"},
        {{51, "2^2", "1^1^1^1", "0|1", 0}, "FoldingBlocks_Data level 51: a region has two pieces"},
    };
    for (const auto& [row, logged] : cases) {
        g_mapFoldingBlocks_Data[51] = row;
        const LogCapture log;
        game().level("FOLDING", 0, 1, 1);
        EXPECT_TRUE(log.contains(logged)) << logged;
        EXPECT_EQ(game().puzzle(), nullptr);
    }
}

}  // namespace
