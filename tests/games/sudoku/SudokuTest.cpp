/*
 * Plays the number game by touches on its open screen and checks the puzzle's state, the marks
 * drawn, the coins and the saved position. Taps are given in the screen's own space and turned
 * into world points, and a digit is written by selecting a cell and then pressing a key. Some
 * tests go through the themes, because the look and the touch areas of the keys have to agree in
 * each. Others change the level table or the saved line while the game is home, and then open the
 * level to see how it is read.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Key.h"
#include "core/store/UserFileData.h"
#include "core/theme/Theme.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Notifications.h"
#include "games/sudoku/SudokuItem.h"
#include "games/sudoku/SudokuLayer.h"
#include "support/LogCapture.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PictureColour.h"
#include "support/game/PlayerSteps.h"

namespace {

constexpr std::string_view kGame = "SUDOKU";

using drive::Driver;
using namespace sudoku;

class Sudoku : public GameTest {
protected:
    // Needs an open level of this game: the cast throws when the open puzzle is of another type.
    SudokuLayer& screen() { return dynamic_cast<SudokuLayer&>(*game().puzzle()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    void tapCell(int cell) { tapAt(screen().centreOf(cell)); }
    void tapKey(int digit) { tapAt(screen().keyCentre(digit)); }
    /// Taps a point of the screen's own space.
    void tap(Vec2 point) { tapAt(point); }

    /// Writes a digit into a cell by touches.
    void write(int cell, int digit) {
        // The key acts on the selected cell, so the cell comes first; one that is already selected
        // is not touched again.
        if (puzzle().selected() != cell) tapCell(cell);
        tapKey(digit);
    }

    /// An open cell and a given in its row whose number nothing else that the cell sees holds.
    std::pair<int, int> openCellBesideAGiven() {
        const Level& level = puzzle().level();
        for (const int cell : level.open) {
            for (int column = 0; column < kSide; ++column) {
                // Cells are numbered row by row, so this walks along the open cell's own row: for
                // cell 30, in row 3, it tries 27 to 35.
                const int given = rowOf(cell) * kSide + column;
                if (!level.isFixed(given)) continue;
                // Counts the givens with this number that the open cell sees. The given itself is
                // one of them, being in the same row, so a count of 1 means there is no other.
                // Writing the number then clashes with exactly one cell, as long as the player has
                // written nothing else.
                int seen = 0;
                for (int other = 0; other < kCells; ++other)
                    seen += sees(cell, other) && level.givens[other] == level.givens[given];
                if (seen == 1) return {cell, given};
            }
        }
        // No such pair on this board; the caller has to check for a negative cell.
        return {-1, -1};
    }

private:
    // The wait lets the screen act on the touch before a test reads the puzzle.
    void tapAt(Vec2 point) {
        game().tap(screen().toWorld(point));
        game().wait(0.2f);
    }
};

TEST_F(Sudoku, TheLessonTakesItsCellsInEitherOrderRefusesAWrongKeyThenShowsHowToPlay) {
    openLevel(game(), kGame, {0, 0, 0});
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused) << "no hint moves the lesson's selection";
    // Steps 0 and 2 of the lesson name its two cells.
    const int first = *puzzle().tutorialCell(0);
    const int second = *puzzle().tutorialCell(2);
    const auto other =
        std::ranges::find_if(puzzle().level().open, [&](int cell) { return cell != first && cell != second; });
    int refused = timesRefused(game());
    // The level may have no third open cell, and then there is nothing to try here.
    if (other != puzzle().level().open.end()) {
        tapCell(*other);
        EXPECT_EQ(puzzle().selected(), -1) << "a cell that the lesson does not teach";
        EXPECT_GT(timesRefused(game()), refused);
    }
    tapCell(second);
    EXPECT_EQ(puzzle().selected(), second) << "the second cell before the first";
    // Gives a digit from 1 to 9 that is never the right one: 4 becomes 5, and 9 becomes 1.
    const int wrong = puzzle().level().solution[second] % kSide + 1;
    // Counted anew, because the refused cell above may have raised it already.
    refused = timesRefused(game());
    tapKey(wrong);
    EXPECT_EQ(puzzle().number(second), 0) << "a wrong key does nothing";
    EXPECT_GT(timesRefused(game()), refused);
    tapKey(puzzle().level().solution[second]);
    EXPECT_EQ(puzzle().number(second), puzzle().level().solution[second]);
    write(first, puzzle().level().solution[first]);
    EXPECT_FALSE(screen().isInTutorial());
    EXPECT_TRUE(game().waitUntil("the page on how to play", [&] { return game().isOpen("HelpLayer"); }));
    ASSERT_TRUE(game().solve());
    EXPECT_TRUE(resultOpens(game()));
}

TEST_F(Sudoku, ALevelOfEveryPackageIsWonByTouches) {
    for (int package = 0; package < 7; ++package) {
        openLevel(game(), kGame, {0, package, 49});
        ASSERT_TRUE(game().solve()) << package;
        EXPECT_TRUE(resultOpens(game()));
    }
    openLevel(game(), kGame, {1, 0, 149});
    ASSERT_TRUE(game().solve());
    EXPECT_TRUE(resultOpens(game()));
}

TEST_F(Sudoku, TheKeysAreRoundAndApartAndEachTakesTheTapsOnItsOwnCircle) {
    openLevel(game(), kGame, {0, 1, 5});
    const int cell = puzzle().level().open.front();
    const float side = screen().find<SudokuTouchItem>("key1")->side();
    const float radius = side * SudokuTouchItem::kRoundShare;
    for (int digit = 1; digit <= kSide; ++digit) {
        for (const int next : {digit - 1, digit + 1}) {
            // The first and the last key have a neighbour on one side only.
            if (next < 1 || next > kSide) continue;
            const Vec2 centre = screen().keyCentre(digit);
            const Vec2 towards = glm::normalize(screen().keyCentre(next) - centre);
            // Where the drawn circles of two neighbouring keys would meet, neither shows.
            const Vec2 between = (centre + screen().keyCentre(next)) / 2.0f;
            // Turns the point into a share of the key's picture, where the centre is 0.5 and half
            // a side to the right is 1, so that the picture's own alpha can be read there.
            const Vec2 share = (between - centre) / side + Vec2(0.5f);
            EXPECT_LT(pictureColour("sudokuKey.png", share).a, 16) << digit << " and " << next;
            // The edge of a key's own circle towards its neighbour writes its own digit.
            if (puzzle().number(cell) != 0) tapKey(puzzle().number(cell));
            if (puzzle().selected() != cell) tapCell(cell);
            // Nine tenths of the radius is near the rim but still inside the circle.
            tap(centre + towards * (radius * 0.9f));
            EXPECT_EQ(puzzle().number(cell), digit) << "towards " << next;
        }
    }
    // The loop leaves the last digit in the cell. It is cleared first, so that a tap between the
    // keys would show if it wrote anything.
    tapKey(puzzle().number(cell));
    tap((screen().keyCentre(1) + screen().keyCentre(2)) / 2.0f);
    EXPECT_EQ(puzzle().number(cell), 0) << "between two circles no key is pressed";
}

TEST_F(Sudoku, InEveryThemeTheKeysStandApartAndEachTakesOnlyTheTapsOnItself) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        game().useTheme(theme);
        openLevel(game(), kGame, {0, 1, 5});
        const int cell = puzzle().level().open.front();
        // Collected again for each theme, because the level is opened anew and the keys belong to
        // the screen that is open.
        std::vector<const SudokuTouchItem*> keys;
        for (int digit = 1; digit <= kSide; ++digit) {
            keys.push_back(screen().find<SudokuTouchItem>(fmt::format("key{}", digit)));
            ASSERT_TRUE(keys.back());
        }
        for (int digit = 1; digit < kSide; ++digit) {
            // Along the way from one key's middle to the next, no point is on both, and under the wood skin a point
            // on a key is on its drawn tile and on no other tile.
            const Vec2 from = screen().keyCentre(digit);
            const Vec2 to = screen().keyCentre(digit + 1);
            for (float along = 0; along <= 1; along += 0.02f) {
                const Vec2 point = glm::mix(from, to, along);
                const Vec2 world = screen().toWorld(point);
                // Two separate counts: the keys that would take a touch at this point, and the
                // keys whose ground picture lies under it. The first is asked in the screen's
                // space and the second in world space, which is why both forms of the point are
                // kept.
                int holding = 0;
                int drawn = 0;
                for (const SudokuTouchItem* key : keys) {
                    holding += key->holds(point) ? 1 : 0;
                    // The key's first child is taken as its drawn ground, so the order of its
                    // children matters here.
                    const engine::Node& ground = *key->children().front();
                    drawn += ground.containsWorldPoint(world) ? 1 : 0;
                    if (theme == static_cast<int>(Theme::Wood) && key->holds(point)) {
                        EXPECT_TRUE(ground.containsWorldPoint(world)) << digit << " at " << along;
                    }
                }
                EXPECT_LE(holding, 1) << "theme " << theme << " keys " << digit << " at " << along;
                if (theme == static_cast<int>(Theme::Wood)) {
                    EXPECT_LE(drawn, 1) << digit << " at " << along;
                }
            }
        }
        for (int digit = 1; digit <= kSide; ++digit) {
            if (puzzle().selected() != cell) tapCell(cell);
            tapKey(digit);
            EXPECT_EQ(puzzle().number(cell), digit) << "theme " << theme;
            // The second press clears the cell, so the next digit starts from an empty one.
            tapKey(digit);
        }
    }
}

TEST_F(Sudoku, ARepeatedNumberShowsOnBothCellsAndASecondPressClearsIt) {
    openLevel(game(), kGame, {0, 1, 5});
    const auto [cell, given] = openCellBesideAGiven();
    ASSERT_GE(cell, 0);
    write(cell, puzzle().level().givens[given]);
    // The helper found a given that is alone in holding this number, so the marks are on the
    // written cell and on that given, and nowhere else.
    EXPECT_EQ(screen().marksShown("conflict"), 2) << "the given shows the conflict too";
    tapKey(puzzle().level().givens[given]);
    EXPECT_EQ(puzzle().number(cell), 0);
    EXPECT_EQ(screen().marksShown("conflict"), 0);
    // Clearing the number does not take the selection away.
    EXPECT_EQ(screen().marksShown("selected"), 1);
}

TEST_F(Sudoku, AHintFillsALockedBlockCostsOnceAndComesBackOnReplay) {
    openLevel(game(), kGame, {0, 2, 10});
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(1);
    // The price is measured rather than written down, so the test holds for whatever a hint costs.
    const int price = coins - game().coins();
    EXPECT_GT(price, 0);
    ASSERT_EQ(puzzle().hintedBlocks().size(), 1u);
    const int block = puzzle().hintedBlocks().front();
    const int hinted = screen().marksShown("hint");
    EXPECT_GT(hinted, 0);
    int locked = -1;
    // Keeps the last hinted cell of the block; any of them would do for the touch below.
    for (const int cell : cellsOfBlock(block)) {
        if (puzzle().isHinted(cell)) locked = cell;
    }
    ASSERT_GE(locked, 0);
    tapCell(locked);
    // The digit pressed is a wrong one, so an accepted press would change the number.
    tapKey(puzzle().level().solution[locked] % kSide + 1);
    EXPECT_EQ(puzzle().number(locked), puzzle().level().solution[locked]) << "a key leaves a hinted cell alone";

    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    game().wait(1);
    EXPECT_EQ(puzzle().hintedBlocks(), std::vector<int>{block});
    EXPECT_EQ(screen().marksShown("hint"), hinted);
    // The same sum as after the hint: the replay brought the block back without charging again.
    EXPECT_EQ(game().coins(), coins - price);
}

TEST_F(Sudoku, ContinuingBringsTheBoardBackFromTheFirstTimeAndADamagedLineStartsFresh) {
    openLevel(game(), kGame, {0, 0, 7});
    const int cell = puzzle().level().open.back();
    write(cell, puzzle().level().solution[cell]);
    const std::string played = screen().positionText();
    const auto comeBack = [&] {
        continueLevel(game(), kGame, {0, 0, 7});
        game().wait(0.2f);
    };

    // Continues twice, because coming back the first time must not use up or alter what was saved.
    for (int time = 0; time < 2; ++time) {
        comeBack();
        EXPECT_EQ(screen().positionText(), played) << "continued " << time + 1 << " times";
        EXPECT_EQ(puzzle().number(cell), puzzle().level().solution[cell]);
    }

    // One line is too short, one has a number too many and one has a letter in front of a number.
    // The first is spelled as a std::string so that the list has a single element type.
    for (const std::string& damaged : {std::string("7^1^2^3"), "7^" + played + "^4", "7^x" + played}) {
        // The line is written after the game has gone home, so that leaving the level cannot write
        // over it.
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", damaged));
        // Has to be set before the level opens, or the saved line would not be what this opening
        // is about.
        game_ui::globalData().setGameContinue(true);
        const LogCapture log;
        openLevel(game(), kGame, {0, 0, 7});
        game().wait(0.2f);
        EXPECT_TRUE(log.contains("cannot be restored")) << damaged;
        EXPECT_EQ(puzzle().number(cell), 0) << damaged;
    }
}

TEST_F(Sudoku, ABadLevelIsLoggedAndCostsNothing) {
    const std::string solution =
        "1^2^3^4^5^6^7^8^9^4^5^6^7^8^9^1^2^3^7^8^9^1^2^3^4^5^6^2^3^1^5^6^4^8^9^7^5^6^4^8^9^"
        "7^2^3^1^8^9^7^2^3^1^5^6^4^3^1^2^6^4^5^9^7^8^6^4^5^9^7^8^3^1^2^9^7^8^3^1^2^6^4^5";
    // Builds 81 zeros, a board with no givens. The size and the solution of the second row are in
    // order, so what is left to refuse is that many solutions fit.
    std::string open = "0";
    for (int cell = 1; cell < kCells; ++cell) open += "^0";
    const std::pair<SudokuData, const char*> cases[] = {
        {{3, "4^4", open, solution}, "not 9^9"},
        {{3, "9^9", open, solution}, "more than one solution"},
        {{3, "9^9", "0^1^2", solution}, "3 givens for a board of 81"},
    };
    for (const auto& [row, reason] : cases) {
        ASSERT_TRUE(game().home());
        // Made once the game is home and ended with each pass of the loop, so the next row meets
        // the table as it was.
        const ChangedLevel changed("data/SudokuData.csv", row);
        const LogCapture log;
        game().level("SUDOKU", 0, 0, 3);
        EXPECT_TRUE(log.contains(reason)) << reason;
        expectHintCostsNothing(game());
    }
}

TEST_F(Sudoku, TheWoodBoardReplacesTheLinesAndGoesAgainWithTheTheme) {
    game().useTheme(static_cast<int>(Theme::Wood));
    openLevel(game(), kGame, {0, 1, 1});
    EXPECT_EQ(screen().marksShown("wood"), 5) << "a board and four bars";
    const auto* first = game().find<SudokuTouchItem>("key1");
    ASSERT_TRUE(first);
    // The first key's slot, as wide as the row's step and a little more, starts at the screen's left edge.
    const auto* second = game().find<SudokuTouchItem>("key2");
    ASSERT_TRUE(second);
    const float step = second->position().x - first->position().x;
    EXPECT_NEAR(first->position().x + first->side() / 2, step * 60 / 110, 0.01f)
        << "the scattered keys start at the screen's left edge";
    game().useTheme(static_cast<int>(Theme::Normal));
    // The level stays open: the screen that is already showing has to drop its wood when it hears
    // of the change.
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(screen().marksShown("wood"), 0);
}

TEST_F(Sudoku, TheBoardStandsClearOfTheStarterPacksBoxAndItsTimeInEveryTheme) {
    // The box stands under the top bar's left end for two days after the first start; the board's first cell,
    // which may hold a given, must not lie under it.
    for (const Theme theme : {Theme::Normal, Theme::Wood}) {
        game().useTheme(static_cast<int>(theme));
        ASSERT_TRUE(game().home());
        // The packs are offered before the level opens, so that their box is there when the board
        // is laid out.
        drive::offerPacks();
        openLevel(game(), kGame, {0, 0, 2});
        // The board is a different node under the wood theme.
        const engine::Node* board = game().find(theme == Theme::Wood ? "sudokuWood" : "sudokuBoard");
        ASSERT_TRUE(board);
        for (const char* offer : {"newbox", "timePlate"}) {
            const engine::Node* shown = game().find(fmt::format("InGameLayer/{}", offer));
            // A missing or hidden box would overlap nothing and let the next check pass without
            // testing anything.
            ASSERT_TRUE(shown && shown->isShown()) << offer;
            // Compared in world space, because the nodes need not share a parent.
            EXPECT_FALSE(board->worldBounds().intersects(shown->worldBounds()))
                << offer << " in theme " << static_cast<int>(theme);
        }
    }
}

}  // namespace
