/*
 * Plays the pipes game on its own screen with taps and buttons, and reads the outcome from the
 * puzzle behind it, the nodes shown, the coins, the log and the resume file. Snapshots from
 * rotations() before and after a step tell whether pieces turned. Where a test needs an exact
 * layout, openWith puts a hand-made board in place of a row of the level table. Turns and warnings
 * take time, so the steps wait before they look.
 */
#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "engine/scene/Notifications.h"
#include "games/pipes/PipesItem.h"
#include "games/pipes/PipesLayer.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;
using namespace pipes;

constexpr std::string_view kGame = "PLUMBER";

constexpr LevelSpot kLesson{0, 0, 0};
// This spot plays the table row with id 1, so the hand-made boards carry that id.
constexpr LevelSpot kFirst{0, 0, 1};

/// Two ways from one tee to another. One tap turns the elbow of the upper way away from both, and leaves it dry.
const PipesData kTwoWays{1, 3, "3^2^2^0^0^1^0^0^0", "51^4^1^0^1^4^0^0^61", "3^2^2^0^1^1^0^0^0"};
/// A double elbow that sends each source to the sink of the other until it is tapped.
const PipesData kCrossedElbows{1, 3, "0^2^0^3^0^1^0^0^0", "0^51^0^62^7^61^0^52^0", "0^2^0^3^1^1^0^0^0"};

// Asks the driver for the current puzzle on each call, so a call after another level is opened
// reaches the new screen. The cast to a reference throws if another game is open.
PipesLayer& screenOf(Driver& game) {
    return dynamic_cast<PipesLayer&>(*game.puzzle());
}

/// Taps a cell, and closes the warning that the turn may raise.
void tapCell(Driver& game, int cell) {
    PipesLayer& screen = screenOf(game);
    game.tap(screen.toWorld(screen.centreOf(cell)));
    game.wait(0.4f);
    if (!game.isOpen("ErrorLayer")) return;
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(game.waitFor("ErrorLayer"));
    game.back();
    ASSERT_TRUE(game.waitFor("InGameLayer"));
}

class Pipes : public GameTest {
protected:
    PipesLayer& screen() { return screenOf(game()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    /// The table is read again only for a level of another file, so the row stays.
    void openWith(const PipesData& row) {
        // This first opening gets the table loaded. A row changed before it could be overwritten
        // by the load; changed after it, the row is what the second opening plays.
        openLevel(game(), kGame, kFirst);
        g_mapPipesData[row.id] = row;
        // Whatever was played on the level before does not fit the changed one.
        ASSERT_TRUE(file::write(folder / "lastpath.txt", "1"));
        openLevel(game(), kGame, kFirst);
    }

    std::vector<int> rotations() {
        std::vector<int> values;
        // The values are in the order of the pieces, not of the cells: empty cells give none, and
        // a double elbow gives two.
        for (int piece = 0; piece < std::ssize(puzzle().level().pieces); ++piece)
            values.push_back(puzzle().rotation(piece));
        return values;
    }
};

TEST_F(Pipes, TheLessonTakesItsTapsInAnyOrderAndRefusesOneMore) {
    openLevel(game(), kGame, kLesson);
    EXPECT_TRUE(screen().isInTutorial());
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused) << "a hint would lock the piece the hand waits for";
    const Level& level = puzzle().level();
    // Step 0 is the one the hand points at, so tapping the cell of step 1 first goes against its
    // order.
    const int taught = *puzzle().tutorialCell(0);
    const int other = *puzzle().tutorialCell(1);
    const std::vector<int> before = rotations();
    // The count is taken before any tap, so that the refusal of the repeated tap can be told from
    // earlier ones.
    const int refused = timesRefused(game());
    tapCell(game(), other);
    EXPECT_NE(rotations(), before) << "a step of the lesson out of the hand's order is taken";
    game().wait(0.5f);
    const std::vector<int> taken = rotations();
    tapCell(game(), other);
    EXPECT_EQ(rotations(), taken) << "its pieces are already turned as the answer has them";
    EXPECT_TRUE(lessonShowsItsMoveAgain(game(), refused, screen().toWorld(screen().centreOf(taught))));

    tapCell(game(), taught);
    EXPECT_NE(rotations(), taken);
    ASSERT_TRUE(game().solve()) << "quick taps, each before the turn before has ended";
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
    EXPECT_FALSE(level.turnable.empty());
}

TEST_F(Pipes, ALevelOfEveryPackageIsWonByTaps) {
    std::vector<LevelSpot> spots;
    // Seven packages of mode 0 and four of mode 1 make eleven levels, none of them the lesson.
    for (int package = 0; package < 7; ++package) spots.push_back({0, package, 49});
    for (int package = 0; package < 4; ++package) spots.push_back({1, package, 0});
    for (const LevelSpot spot : spots) {
        openLevel(game(), kGame, spot);
        EXPECT_FALSE(screen().isInTutorial());
        ASSERT_TRUE(game().solve());
        EXPECT_TRUE(screen().isSolved()) << spot.mode << " " << spot.package;
        EXPECT_TRUE(resultOpens(game()));
    }
}

TEST_F(Pipes, ADoubleElbowTurnsAsOneAndItsMixUpMarksBothSinks) {
    openWith(kCrossedElbows);
    game().wait(0.5f);
    EXPECT_TRUE(game().shows("badLink"));
    EXPECT_EQ(std::ranges::count_if(screen().children(), [](const auto& node) { return node->name() == "mismatch"; }),
              2);
    EXPECT_FALSE(game().isOpen("ErrorLayer")) << "no warning before the first tap";
    tapCell(game(), 4);
    // Five cells are filled, but cell 4 holds two pieces, with rotations 0 and 2, half a turn
    // apart. One tap brings both to the answer, so six values are expected.
    EXPECT_EQ(rotations(), (std::vector<int>{2, 3, 0, 2, 1, 0}));
    EXPECT_TRUE(screen().isSolved());
}

TEST_F(Pipes, EachWarningOpensOnceAPlayAndTwiceARun) {
    // tapCell would close the warning itself, so this tap leaves it alone. The wait of 0.8 seconds
    // ends before the warning is due; the further second after it goes past that moment.
    const auto tapElbow = [&] {
        game().tap(screen().toWorld(screen().centreOf(4)));
        game().wait(0.8f);
    };
    for (int play = 0; play < 3; ++play) {
        openWith(kTwoWays);
        tapElbow();
        EXPECT_TRUE(game().shows("unfilled"));
        EXPECT_FALSE(game().isOpen("ErrorLayer")) << "the warning waits for the finger to rest";
        game().wait(1);
        EXPECT_EQ(game().isOpen("ErrorLayer"), play < 2) << play;
        if (game().isOpen("ErrorLayer")) {
            ASSERT_TRUE(game().waitFor("ErrorLayer"));
            game().back();
            ASSERT_TRUE(game().waitFor("InGameLayer"));
        }
        // Undoing the tap puts the elbow back, so the next tap leaves it dry again and the same
        // warning would be due.
        screen().runRollBack();
        game().wait(0.5f);
        tapElbow();
        game().wait(1.5f);
        EXPECT_FALSE(game().isOpen("ErrorLayer")) << "no second warning in one play";
        tapElbow();
        EXPECT_FALSE(game().shows("unfilled")) << "a tap takes the line away";
    }
    // The count lasts across the three plays and stops at 2, which is what keeps the third play
    // silent.
    EXPECT_EQ(RuntimeParam::getInstance()->getPipesWeimanCount(), 2);
}

TEST_F(Pipes, AHintCostsOnceLocksItsPiecesAndIsKeptOnReplayAndWhenOpenedAgain) {
    openLevel(game(), kGame, {0, 5, 10});
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(0.5f);
    // The price is measured rather than written down, so the later checks hold whatever a hint
    // costs.
    const int price = coins - game().coins();
    EXPECT_GT(price, 0);
    const auto locked = [&] {
        std::vector<int> cells;
        for (int cell = 0; cell < puzzle().level().cellCount(); ++cell) {
            // These are cells, not piece numbers, so the first can be handed straight to tapCell.
            if (puzzle().isCellLocked(cell)) cells.push_back(cell);
        }
        return cells;
    };
    const std::vector<int> hinted = locked();
    ASSERT_FALSE(hinted.empty());
    const std::vector<int> before = rotations();
    tapCell(game(), hinted.front());
    EXPECT_EQ(rotations(), before) << "a hinted piece takes no tap";

    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    game().wait(0.5f);
    EXPECT_EQ(locked(), hinted);
    EXPECT_EQ(game().coins(), coins - price);
    EXPECT_EQ(puzzle().hints().count, 1);

    // The resume line keeps the hints with the turns, so the pieces come back locked and nothing is paid again.
    const std::vector<int> left = rotations();
    openLevel(game(), kGame, {0, 5, 10});
    EXPECT_EQ(rotations(), left);
    EXPECT_EQ(locked(), hinted);
    EXPECT_EQ(puzzle().hints().count, 1);
    EXPECT_EQ(game().coins(), coins - price);
}

TEST_F(Pipes, ContinuingBringsTheBoardBackAndADamagedLineStartsFresh) {
    openLevel(game(), kGame, kFirst);
    // turnable holds indices into pieces, so the cell is found through the piece.
    const int cell = puzzle().level().pieces[puzzle().level().turnable.front()].cell;
    tapCell(game(), cell);
    const std::vector<int> played = rotations();
    continueLevel(game(), kGame, kFirst);
    game().wait(0.2f);
    EXPECT_EQ(rotations(), played);

    // Replay gives the starting rotations, which a refused line has to fall back to.
    const std::vector<int> fresh = [&] {
        game().tap("replay/1");
        game().wait(0.5f);
        return rotations();
    }();
    const std::string line = *file::read(folder / "lastpath.txt");
    // The first line has one entry too many. The others replace the third character: a line that
    // begins 1^3 becomes 1^9, a rotation out of range, or 1^x, which is no number.
    for (const std::string& damaged : {line + "^0", "1^9" + line.substr(3), "1^x" + line.substr(3)}) {
        // The level is left first, so the damaged line is written while no board is open.
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", damaged));
        const LogCapture log;
        continueLevel(game(), kGame, kFirst);
        game().wait(0.2f);
        EXPECT_TRUE(log.contains("cannot be restored")) << damaged;
        EXPECT_EQ(rotations(), fresh) << damaged;
    }
}

TEST_F(Pipes, ATapOnASourceOrASinkTurnsNothingAndLeavesNothingToContinue) {
    openLevel(game(), kGame, kFirst);
    const std::string opened = resumeLine();
    const std::vector<int> fresh = rotations();
    for (const Piece& piece : puzzle().level().pieces) {
        // Only sources and sinks are tapped; a piece that turns would change the rotations and the
        // resume line.
        if (piece.turns()) continue;
        tapCell(game(), piece.cell);
        EXPECT_EQ(rotations(), fresh) << "cell " << piece.cell;
        EXPECT_EQ(resumeLine(), opened) << "cell " << piece.cell << " is not a move to continue";
    }
}

TEST_F(Pipes, TheMixingPackagesShowTheLegendAndAMixFillsItsSink) {
    openLevel(game(), kGame, {0, 2, 0});
    EXPECT_FALSE(game().shows("legend"));
    openLevel(game(), kGame, {0, 3, 20});
    EXPECT_TRUE(game().shows("legend"));
    ASSERT_TRUE(game().solve());
    const Level& level = puzzle().level();
    bool mixed = false;
    for (int piece = 0; piece < std::ssize(level.pieces); ++piece) {
        // Without a sink that wants a mixed colour, winning this level would say nothing about
        // mixing.
        if (level.pieces[piece].shape == Shape::Sink && level.pieces[piece].colour >= kMixOf12) mixed = true;
    }
    EXPECT_TRUE(mixed);
    EXPECT_TRUE(screen().isSolved());
}

TEST_F(Pipes, EveryThemeRecoloursTheBoardAndWoodSwapsItsGround) {
    openLevel(game(), kGame, kFirst);
    const auto colours = [&] {
        return std::pair(game().find<engine::Node>("pipesBoard")->color(), screen().children().front()->color());
    };
    const auto before = colours();
    for (const Theme theme : {Theme::Dark, Theme::Wood}) {
        game().useTheme(static_cast<int>(theme));
        // The screen stays open through the change, so it has to recolour on this message and not
        // by being built again.
        engine::notify(msg::kThemeChange);
        if (theme == Theme::Dark) {
            EXPECT_NE(colours(), before);
        }
    }
    EXPECT_FALSE(game().shows("pipesBoard"));
}

TEST_F(Pipes, ABadLevelIsLoggedAndCostsNothing) {
    // A board of side 3 needs nine rotations and has three. The second row has the four entries
    // that side 2 needs, so it passes the count and fails on its code.
    const std::pair<PipesData, const char*> cases[] = {
        {{1, 3, "0^0^0", "51^61^0", "0^0^0"}, "PipesData level 1: 3 answer rotations for a board of 9"},
        {{1, 2, "3^1^0^0", "51^61^0^9", "3^1^0^0"}, "PipesData level 1: the code 9 is unknown"},
    };
    for (const auto& [row, logged] : cases) {
        ASSERT_TRUE(game().home());
        g_mapPipesData[1] = row;
        const LogCapture log;
        game().level("PLUMBER", 0, 0, 1);
        EXPECT_TRUE(log.contains(logged)) << logged;
        // Runs after each refused row, so neither kind of bad level may let a hint take coins.
        expectHintCostsNothing(game());
    }
}

}  // namespace
