/*
 * Checks the rules behind the home and selection screens as plain calculations, with no game
 * running. The grid and cell tests turn a tile or level number into a scroll offset and check what
 * is then in view, while the others compare chosen inputs with the decision or number expected. A
 * scroll offset runs from a negative value at the start of the content up to 0 at its end.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/Random.h"
#include "game_ui/home/rules/TopBarRules.h"
#include "game_ui/selection/rules/Cards.h"
#include "game_ui/selection/rules/LevelCells.h"
#include "game_ui/selection/rules/TileGrid.h"
#include "game_ui/selection/rules/TileLooks.h"

namespace {

using namespace game_ui::home;
using namespace game_ui::selection;
using testing::ElementsAre;

constexpr int kTiles = 18;
constexpr Size kView{1080, 1572};
// The second argument chooses two columns. Both grids are constant, so the tests can share them.
const TileGrid kOneColumn(kTiles, false, kView);
const TileGrid kTwoColumns(kTiles, true, kView);

TEST(TileGrid, ComesInShowingTheLastGame) {
    const float top = kOneColumn.top();
    // Tile 9 begins nine rows of 503 down, which is 4527, and 100 is left free above it.
    EXPECT_EQ(kOneColumn.entryScroll(9, top, false), top + 9 * 503 - 100);
    EXPECT_EQ(kOneColumn.entryScroll(0, top + 700, false), top + 700);
    // With the flag set, the old offset is kept only while it still shows the tile. Tile 1 begins
    // at 503, so an offset 300 down stays, while 700 down would cut it and moves back to 503 - 100
    // = 403.
    EXPECT_EQ(kOneColumn.entryScroll(0, top + 700, true), top);
    EXPECT_EQ(kOneColumn.entryScroll(1, top + 300, true), top + 300);
    EXPECT_EQ(kOneColumn.entryScroll(1, top + 700, true), top + 403);
    EXPECT_EQ(kOneColumn.entryScroll(17, top, true), 0) << "never past the end";
    // With no last game the grid starts at its top.
    EXPECT_EQ(kOneColumn.entryScroll(-1, top, true), top);

    EXPECT_EQ(kTwoColumns.entryScroll(3, 0, true), kTwoColumns.top());
    // Two tiles share a row, so tile 9 lies in row 4 and the offset is 4 * 405 - 100 = 1520 below
    // the top.
    EXPECT_EQ(kTwoColumns.entryScroll(9, 0, true), kTwoColumns.top() + 4 * 405 - 100);
    EXPECT_EQ(kTwoColumns.entryScroll(14, kTwoColumns.top(), false), 0);
}

TEST(TileGrid, ScrollingToAnyTileFromEitherEndShowsItWhole) {
    for (const TileGrid& grid : {kOneColumn, kTwoColumns}) {
        for (int tile = 0; tile < kTiles; ++tile) {
            for (const float from : {grid.top(), 0.f}) {
                // The percentage runs from 0 at the top to 100 at the end, so the factor turns it
                // back into an offset: 0 gives top() and 100 gives 0. Adding the tile's place
                // gives its lower edge within the view.
                const float bottom = grid.place(tile).y + grid.top() * (1 - grid.percentToShow(tile, from) / 100);
                EXPECT_GE(bottom, 0) << tile;
                EXPECT_LE(bottom + grid.tileSize().height, kView.height) << tile;
            }
        }
    }
}

TEST(TileGrid, NoTileInViewJumps) {
    for (const TileGrid& grid : {kOneColumn, kTwoColumns}) {
        // 37 shares no factor with the row steps of 503 and 405, so the samples cut the rows at
        // ever different heights.
        for (float scroll = grid.top(); scroll <= 0; scroll += 37) {
            for (int tile = 0; tile < kTiles; ++tile) {
                // Two columns scroll by 405 a row but lie 407 apart, which leaves a sliver.
                constexpr float kSliver = 32;
                const float bottom = grid.place(tile).y + scroll;
                if (bottom > kView.height - kSliver || bottom + grid.tileSize().height < kSliver) continue;
                // A tile in view that is missing from either list would have no slide and would
                // appear or vanish at once.
                EXPECT_THAT(grid.slidingIn(scroll), testing::Contains(tile));
                EXPECT_THAT(grid.slidingOut(scroll), testing::Contains(tile));
            }
        }
    }
    EXPECT_THAT(kOneColumn.slidingOut(kOneColumn.top()), ElementsAre(0, 1, 2, 3));
}

TEST(TileGrid, TheRightTileOfAPairLeadsTheWayIn) {
    std::vector<int> order = kTwoColumns.slidingIn(kTwoColumns.top() + 405);
    // Just the start of the order is compared: in the pairs 3, 2 and 5, 4 the right tile comes
    // before the left.
    order.resize(5);
    EXPECT_THAT(order, ElementsAre(1, 3, 2, 5, 4));
}

TEST(TileLooks, FiguresStartAllDifferentAndNeverRepeatANeighbour) {
    // The fixed seed makes a failure repeatable, while the twenty grids drawn from one generator
    // still differ.
    Random random(1);
    for (int grid = 0; grid < 20; ++grid) {
        const std::vector<int> figures = drawFigures(kTiles, random);
        ASSERT_EQ(figures.size(), kTiles);
        // The set sorts the first four figures and drops doubles, so this holds for any order of
        // four different ones.
        EXPECT_THAT(std::set(figures.begin(), figures.begin() + 4), ElementsAre(1, 2, 3, 4));
        EXPECT_EQ(std::ranges::adjacent_find(figures), figures.end());
        EXPECT_THAT(figures, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(4))));
    }
}

TEST(TileLooks, TwoColumnsHalveTheDecorationsOfTheFirstFourteenTiles) {
    // Tiles count from 0, so 13 is the fourteenth and last to be halved, and 14 is the first
    // beyond the limit.
    EXPECT_EQ(tileDecorations(13, true).front().position.x, 200);
    EXPECT_EQ(tileDecorations(13, true).front().scalePercent, 21.5f);
    EXPECT_EQ(tileDecorations(14, true).front().position.x, 551);
}

TEST(Cards, OnlySevenClassicPackagesChangePlaces) {
    EXPECT_THAT(slotOrder(false, 7), ElementsAre(0, 5, 1, 6, 2, 3, 4));
    EXPECT_THAT(slotOrder(false, 5), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(slotOrder(true, 7), ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST(Cards, EachGetsTheOverlayAndTheTrialThatItsLocksCallFor) {
    // Locks left out of a row are off. A video lock matters only while the game is on trial, and a
    // watched video lifts it but leaves the trial. A package with its own lock goes by that lock
    // alone: closed it shows the coin lock, and open it ignores the trial.
    const struct {
        PackageAccess access;
        Overlay overlay;
        bool trial;
    } cases[] = {
        {{}, Overlay::None, false},
        {{.triedByVideo = true}, Overlay::None, false},
        {{.gameOnTrial = true}, Overlay::None, true},
        {{.triedByVideo = true, .gameOnTrial = true}, Overlay::TrialLock, true},
        {{.triedByVideo = true, .videoWatched = true, .gameOnTrial = true}, Overlay::None, true},
        {{.extension = true, .gameOnTrial = true}, Overlay::None, false},
        {{.extension = true, .triedByVideo = true, .gameOnTrial = true}, Overlay::TrialLock, true},
        {{.extension = true, .hasOwnLock = true, .locked = true}, Overlay::CoinLock, true},
        {{.extension = true, .hasOwnLock = true, .locked = true, .gameOnTrial = true}, Overlay::CoinLock, true},
        {{.extension = true, .hasOwnLock = true, .triedByVideo = true, .gameOnTrial = true}, Overlay::None, false},
    };
    for (const auto& row : cases) {
        // The loop variable is a reference into the array, so the subtraction gives the number of
        // the row that failed.
        EXPECT_EQ(overlayOf(row.access), row.overlay) << &row - cases;
        EXPECT_EQ(continuesOnTrial(row.access), row.trial) << &row - cases;
    }
}

TEST(LevelCells, TheLevelAfterTheLastPassedOneIsNextUnlessATrialIsOver) {
    // Levels count from 0: with 0 to 4 passed, 5 is next and 6 still lies ahead.
    const PackageProgress open{.levels = 50, .passed = 5, .lastPassed = 4};
    EXPECT_EQ(open.stateOf(5, false), CellState::Next);
    EXPECT_EQ(open.stateOf(6, false), CellState::Ahead);
    EXPECT_TRUE(open.canPlay(5));
    EXPECT_FALSE(open.canPlay(6));
    EXPECT_TRUE(open.showsMedal(49));
    EXPECT_FALSE((PackageProgress{.levels = 50, .passed = 50, .lastPassed = 49}.showsMedal(49)));

    // The same progress on trial ends at the passed levels. Level 4 can be replayed, but 5 is no
    // longer offered.
    const PackageProgress trial{.levels = 50, .passed = 5, .lastPassed = 4, .onTrial = true};
    EXPECT_EQ(trial.stateOf(5, false), CellState::Ahead);
    EXPECT_TRUE(trial.canPlay(4));
    EXPECT_FALSE(trial.canPlay(5));
}

TEST(LevelCells, TheGridOpensWithTheNextLevelInView) {
    const LevelCells cells{150, {1080, 1480}};
    // -1 stands for nothing passed. The loop stops at 148 because level 149 is the last and has no
    // next one.
    for (int lastPassed = -1; lastPassed < 149; ++lastPassed) {
        EXPECT_TRUE(cells.isInView(lastPassed + 1, cells.scrollFor(lastPassed))) << lastPassed;
    }
    EXPECT_EQ(cells.scrollFor(34) - cells.scrollFor(29), 392);
    EXPECT_EQ(cells.scrollFor(149), 0);
    // Shows that isInView can also say no, without which the loop above would prove little.
    EXPECT_FALSE(cells.isInView(40, cells.scrollFor(-1)));
}

TEST(TopBar, TheExperienceBarStaysInRangeWhateverTheSaveHolds) {
    EXPECT_EQ(experiencePercent(3, 12), 25);
    EXPECT_EQ(experiencePercent(3, 0), 0);
    // A hundred times this value does not fit in 32 bits, and the true share is far above 100, so
    // the result has to survive the size and then be capped.
    EXPECT_EQ(experiencePercent(2'000'000'000, 2), 100);
}

TEST(TopBar, TheGiftReminderKeepsOutOfTheNight) {
    // The arguments are hour and minute. Evening reminders end between 19:58 and 19:59, and those
    // of the early morning are back by 3:59.
    EXPECT_TRUE(remindsOfGift(19, 58));
    EXPECT_FALSE(remindsOfGift(19, 59));
    EXPECT_FALSE(remindsOfGift(3, 30));
    EXPECT_TRUE(remindsOfGift(3, 59));
}

}  // namespace
