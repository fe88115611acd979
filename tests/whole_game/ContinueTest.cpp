#include <algorithm>

#include <fmt/core.h>

#include "base/FileIO.h"
#include "core/progress/GameInfo.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "frame/FamilyRow.h"
#include "frame/IGameBase.h"
#include "frame/PuzzleTable.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;

/// Every family; the first test checks that the application has no other.
constexpr const char* kGames[] = {"BLOCKS",  "BRIDGE",  "FILL",    "FLOW",      "FOLDING", "LOVE",
                                  "PLUMBER", "RARUZU",  "ROPE",    "SHIKAKU",   "SOKOBAN", "SPLAT",
                                  "SUDOKU",  "TANGRAM", "UNBLOCK", "UNICURSAL", "UNROLL",  "VEDIRIZ"};

/// The games whose boards keep no position, and which are never offered to be continued.
bool keepsNoPosition(std::string_view game) {
    return game == "FOLDING" || game == "SPLAT";
}

constexpr int kMovesPlayed = 2;
/// Enough that a move or two leave the level unsolved, also where each move takes two strokes, one of them a rest.
constexpr std::size_t kStrokesWanted = 4;
/// Enough for that three times over.
constexpr std::size_t kStrokesWantedAtFirst = 3 * kMovesPlayed + kStrokesWanted - kMovesPlayed;
constexpr float kSettleSeconds = 3;

class Continue : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    /// Opens the first of a few classic levels, from the first package on, whose answer has strokes to spare; in a
    /// game whose answers are one or two long strokes, the first level after its lesson.
    static LevelSpot openPlayableLevel(Driver& run, const std::string& game) {
        std::optional<LevelSpot> firstPlain;
        std::vector<LevelSpot> spots;
        for (int package = 0; package < kMaxPackagesPerMode; ++package) {
            for (const int index : {1, 2, kLevelsPerClassicPackage / 2, kLevelsPerClassicPackage - 1}) {
                spots.push_back({kClassicMode, package, index});
            }
        }
        for (const LevelSpot& spot : spots) {
            if (!frame::puzzleTable().find(game, spot.mode, spot.package)) continue;
            if (!run.level(game, spot.mode, spot.package, spot.index)) break;
            if (run.puzzle()->isInTutorial()) continue;
            const std::size_t strokes = run.puzzle()->solvingStrokes().size();
            if (strokes >= kStrokesWantedAtFirst) return spot;
            if (!firstPlain) firstPlain = spot;
        }
        if (!firstPlain) {
            ADD_FAILURE() << game << " has no level to play a few moves of";
            return {};
        }
        openLevel(run, game, *firstPlain);
        return *firstPlain;
    }

    /// Plays the answer's strokes until `kMovesPlayed` of them have changed the board, and never the last two, so
    /// that the level stays unsolved. Where the answer is too short for that, a part of its longest stroke on a board
    /// not yet played, and nothing on one played already. Answers the position left.
    static std::string playAFewMoves(Driver& run, bool firstTime) {
        // Some boards come in with a motion of their own first.
        run.wait(kSettleSeconds);
        IGameBase* board = run.puzzle();
        const std::vector<frame::ProbeStroke> strokes = board->solvingStrokes();
        const std::string start = board->positionText();
        if (strokes.size() < kStrokesWanted) {
            if (!firstTime) return start;
            run.drag(run.fastDragPath());
            run.wait(1.5f);
            // A stroke cut short may make no move, where a move is a swap.
            if (board->positionText() == start && strokes.size() > 1) run.play(strokes.front());
            run.wait(1.5f);
            EXPECT_FALSE(board->isSolved());
            return board->positionText();
        }
        std::string position = start;
        int moves = 0;
        for (std::size_t stroke = 0; stroke + 2 < strokes.size() && moves < kMovesPlayed; ++stroke) {
            run.play(strokes[stroke]);
            run.wait(1.5f);
            const std::string now = board->positionText();
            // A board that keeps no position counts each stroke.
            moves += now != position || now.empty();
            position = now;
        }
        EXPECT_FALSE(board->isSolved());
        return position;
    }

    /// The position once the level has been built again and has had the time to restore itself.
    static std::string positionWhenBack(Driver& run) {
        run.wait(0.5f);
        return run.puzzle() ? run.puzzle()->positionText() : "no puzzle";
    }

    void expectBack(Driver& run, const std::string& left, std::string_view way) {
        if (keepsNoPosition(GetParam())) {
            EXPECT_EQ(core::store().get(key::kLastLevel), key::kNoLastLevel) << way << ": offered to continue";
        } else {
            EXPECT_EQ(positionWhenBack(run), left) << way;
        }
    }
};

TEST_F(GameTest, EveryFamilyIsWalkedByTheContinueTest) {
    ASSERT_TRUE(game().home());
    for (const frame::FamilyRow& family : frame::familyTable().rows()) {
        EXPECT_TRUE(std::ranges::count(kGames, family.game) == 1) << family.game;
    }
    EXPECT_EQ(std::size(kGames), frame::familyTable().rows().size());
}

TEST_P(Continue, TheBoardComesBackAsItWasLeftByTheGridByHomeAndByAKill) {
    const std::string name = GetParam();
    const std::string leftFile = folder / "left.txt";
    earlierKilledRun([&](Driver& run) {
        becomeReturningPlayer();
        core::store().set(key::kLoginPromptAllowed, false);
        const LevelSpot spot = openPlayableLevel(run, name);
        const int gameIndex = game_ui::globalData().getGameIndexByName(name);
        for (int level = 0; level < spot.index; ++level) {
            game_ui::globalData().setGamePassLevelNew(gameIndex, spot.mode, spot.package, level);
        }

        // Back to the level grid by the pause menu, and the same level again from there.
        std::string left = playAFewMoves(run, true);
        ASSERT_TRUE(run.tap("set/1") && run.tap("PauseLayer/back"));
        ASSERT_TRUE(run.waitUntil("the level grid", [&] { return run.isOpen("SelectModelPackage"); }));
        ASSERT_TRUE(run.tap(fmt::format("SelectLevelLayer/level{}", spot.index)) && run.waitFor("InGameLayer"));
        expectBack(run, left, "from the grid");

        // Home, and the level again by the home screen's road.
        left = playAFewMoves(run, false);
        ASSERT_TRUE(run.tap("home/1") && run.home());
        openLevel(run, name, spot);
        expectBack(run, left, "from home");

        // Killed while the level is open, once the store's thread has written it.
        left = playAFewMoves(run, false);
        ASSERT_TRUE(core::store().saveNow());
        ASSERT_TRUE(file::write(leftFile, left));
    });
    const auto left = file::read(leftFile);
    ASSERT_TRUE(left);
    if (keepsNoPosition(name)) {
        game().wait(8);
        EXPECT_FALSE(game().isOpen("IfContinue"));
        EXPECT_EQ(core::store().get(key::kLastLevel), key::kNoLastLevel);
        return;
    }
    ASSERT_TRUE(game().waitFor("IfContinue") && game().tap("IfContinue/videoBtn") && game().waitFor("InGameLayer"));
    EXPECT_EQ(positionWhenBack(game()), *left) << "continued after a kill";
}

INSTANTIATE_TEST_SUITE_P(Family, Continue, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

/// The games whose hints lock what they set, and mark it.
using ContinueHinted = Continue;

TEST_P(ContinueHinted, ABoughtHintComesBackLockedAndMarkedWithTheBoard) {
    const std::string name = GetParam();
    ASSERT_TRUE(game().home());
    becomeReturningPlayer();
    core::store().set(key::kLoginPromptAllowed, false);
    const LevelSpot spot = openPlayableLevel(game(), name);
    playAFewMoves(game(), true);

    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(kSettleSeconds);
    ASSERT_LT(game().coins(), coins) << "the hint was bought";
    const int marks = game().puzzle()->marksShown("hint");
    ASSERT_GT(marks, 0);
    const std::string left = game().puzzle()->positionText();

    ASSERT_TRUE(game().tap("home/1") && game().home());
    openLevel(game(), name, spot);
    game().wait(kSettleSeconds);
    EXPECT_EQ(game().puzzle()->positionText(), left);
    EXPECT_EQ(game().puzzle()->marksShown("hint"), marks);
    const int paid = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(kSettleSeconds);
    EXPECT_GT(game().puzzle()->marksShown("hint"), marks) << "the next hint adds to the first";
    EXPECT_LT(game().coins(), paid);
}

INSTANTIATE_TEST_SUITE_P(Family, ContinueHinted, testing::Values("PLUMBER", "LOVE"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
