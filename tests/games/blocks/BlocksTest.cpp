#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "drive/driver/players/BlocksPlayer.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "frame/LevelRef.h"
#include "frame/PuzzleTable.h"
#include "games/blocks/BlocksLayer.h"
#include "games/blocks/view/BoardView.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

namespace {

using namespace blocks;
using drive::Driver;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

struct Spot {
    int mode;
    int package;
    int index;
};

constexpr Spot kSquares{0, 0, 1};
constexpr Spot kHexagons{1, 0, 100};
constexpr Spot kLayers{1, 4, 100};
constexpr Spot kTriangles{1, 7, 0};
/// 11 cells wide, with 16 pieces.
constexpr Spot kGiant{1, 3, 140};

BlocksLayer& screenOf(Driver& game) {
    return dynamic_cast<BlocksLayer&>(*game.puzzle());
}

void open(Driver& game, Spot spot) {
    ASSERT_TRUE(game.level("BLOCKS", spot.mode, spot.package, spot.index));
}

/// As continuing the last game does.
void resume(Driver& game, Spot spot) {
    ASSERT_TRUE(game.home());
    game_ui::globalData().setGameContinue(true);
    open(game, spot);
}

class Blocks : public GameTest {
protected:
    BlocksLayer& screen() { return screenOf(game()); }
    const Puzzle& puzzle() { return screen().puzzle(); }
    static engine::Input& input() { return engine::Stage::get().input(); }

    /// Two like squares on a bar.
    void openSquaresOnABar() {
        open(game(), kSquares);
        g_mapBlocksData.at(1) = {1, "4^3", "3^3^3^3^1^1^2^2^1^1^2^2", "2^3^1"};
        open(game(), kSquares);
    }

    void move(PieceId piece, Place place) { drive::movePiece(game(), screen(), piece, place); }

    /// Carries a piece to a little beside a place, and returns where the finger rests.
    Vec2 hold(PieceId piece, Cell offset) {
        const Drag drag = dragFor(puzzle(), screen().layout(), piece, offset);
        const Vec2 end = screen().toWorld(drag.to + Vec2(20, -15));
        input().touchBegan(0, screen().toWorld(drag.from));
        input().touchMoved(0, end);
        return end;
    }

    Cells previewed() {
        Cells cells;
        for (const bgItemByBlocks* cell : screen().view().cells()) {
            if (cell->isPreviewed()) cells.push_back(cell->cell());
        }
        return cells;
    }

    /// Whether every cell of every piece comes to rest where the position has it.
    bool showsPosition() {
        game().wait(0.6f);
        for (PieceId id = 0; id < puzzle().level().pieceCount(); ++id) {
            const Pose pose = screen().layout().poseOf(id, puzzle().placeOf(id));
            const Cells& cells = puzzle().level().pieces[id].cells;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const Vec2 expected = screen().toWorld(screen().layout().boxOf(id, cells[i], pose).origin());
                if (glm::distance(screen().view().piece(id).items()[i]->worldPosition(), expected) > 0.1f) return false;
            }
        }
        return true;
    }

    std::vector<int> opacities(PieceId piece) {
        game().wait(0.3f);
        std::vector<int> values;
        for (const BlocksItem* item : screen().view().piece(piece).items()) values.push_back(item->opacity());
        return values;
    }

    std::size_t stars() { return screen().get("stars").children().size(); }
    std::size_t cellsOf(PieceId piece) { return puzzle().level().pieces[piece].cells.size(); }
};

TEST_F(Blocks, EachTutorialTakesOnePieceAtATimeAndEndsOnTheResult) {
    for (const Spot spot : {Spot{0, 0, 0}, {1, 0, 0}, {1, 4, 0}, {1, 6, 0}}) {
        open(game(), spot);
        const std::vector<PieceId> tray = puzzle().level().tray;
        EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
        move(tray[1], kInAnswer);
        move(tray[0], std::nullopt);
        EXPECT_TRUE(puzzle().stack().empty());
        EXPECT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
        EXPECT_EQ(screen().get("marks").children().size(), cellsOf(tray[0]));

        move(tray[0], kInAnswer);
        EXPECT_EQ(screen().get("marks").children().size(), cellsOf(tray[1]));
        ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
    }
}

TEST_F(Blocks, TheTutorialTakesAPieceBackFromAWrongButFreePlace) {
    openSquaresOnABar();
    g_mapBlocksData.at(0) = g_mapBlocksData.at(1);
    open(game(), {0, 0, 0});
    move(1, Cell{-2, 0});
    EXPECT_TRUE(puzzle().stack().empty() && showsPosition());
}

TEST_F(Blocks, TheSecondTrianglePackageShowsTheTriangleHelp) {
    open(game(), kTriangles);
    ASSERT_TRUE(game().tap("set/1") && game().tap("PauseLayer/help") && game().waitFor("HelpLayer"));
    EXPECT_THAT(frame::LevelRef::current().row()->help.skeleton, HasSubstr("Triangle"));
}

TEST_F(Blocks, SkipFreesTheBoard) {
    for (const Spot spot : {Spot{0, 0, 0}, {1, 6, 0}}) {
        open(game(), spot);
        ASSERT_TRUE(game().tap("skip"));
        game().wait(1);
        if (game().isOpen("HelpLayer")) game().back();
        ASSERT_TRUE(game().waitFor("InGameLayer"));
        EXPECT_FALSE(game().shows("marks") || game().shows("TutorialHand"));
        move(puzzle().level().tray.back(), kInAnswer);
        EXPECT_EQ(puzzle().stack().size(), 1u);
        ASSERT_TRUE(game().solve());
    }
}

TEST_F(Blocks, InEveryPackageAPieceIsPreviewedSnappedAndReturnedAndTheLevelWon) {
    using enum BoardKind;
    std::vector<std::pair<Spot, BoardKind>> cases{
        {kHexagons, Hexagon},    {{1, 1, 0}, Square}, {{1, 2, 149}, Square},   {kGiant, Square},
        {{1, 5, 149}, TwoLayer}, {kLayers, TwoLayer}, {{1, 6, 149}, Triangle}, {kTriangles, Triangle},
    };
    for (int package = 0; package < 7; ++package) cases.push_back({{0, package, 49}, Square});
    for (const auto& [spot, kind] : cases) {
        open(game(), spot);
        EXPECT_EQ(puzzle().level().kind, kind);
        EXPECT_FALSE(screen().isInTutorial());
        const Vec2 finger = hold(0, kInAnswer);
        EXPECT_EQ(previewed(), puzzle().level().pieces[0].cells);
        input().touchEnded(0, finger);
        EXPECT_TRUE(puzzle().placeOf(0) == kInAnswer && showsPosition() && previewed().empty());
        move(0, Cell{0, -20});
        EXPECT_TRUE(puzzle().stack().empty() && showsPosition());
        EXPECT_TRUE(game().solve());
    }
}

TEST_F(Blocks, ClassicAndExtensionLevelsOfOneIdTakeTurnsInTheirTable) {
    const auto firstPieceOf = [&](Spot spot) {
        open(game(), spot);
        return std::pair(puzzle().level().pieces.size(), puzzle().level().pieces[0].cells);
    };
    const auto classic = firstPieceOf(kSquares);
    EXPECT_NE(firstPieceOf({1, 1, kSquares.index}), classic);
    EXPECT_EQ(firstPieceOf(kSquares), classic);
}

TEST_F(Blocks, APieceThatFitsOnlyInPartIsPreviewedThereButGoesBackWithItsSound) {
    openSquaresOnABar();
    engine::RecordingAudio& audio = game().host().audio();
    audio.clearPlayed();
    move(0, kInAnswer);
    const Vec2 finger = hold(1, {-1, 0});
    EXPECT_THAT(previewed(), ElementsAre(Cell{2, 1}, Cell{2, 2}));
    input().touchEnded(0, finger);
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
    EXPECT_THAT(audio.played(),
                ElementsAre(HasSubstr("Choice"), HasSubstr("complete"), HasSubstr("Choice"), HasSubstr("give_up")));
}

TEST_F(Blocks, ALiftedPieceFreesNoCellsOfTheOneThatItRisesOver) {
    openSquaresOnABar();
    move(0, kInAnswer);
    move(1, kInAnswer);
    move(1, std::nullopt);
    move(2, kInAnswer);
    game().tap(screen().toWorld(screen().layout().boxOf({0, 0}).origin() + Vec2(50, 0.5f)));
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
}

TEST_F(Blocks, ASecondFingerIsIgnoredAndACancelOrAHintSendsThePieceBack) {
    openSquaresOnABar();
    hold(1, kInAnswer);
    const Drag other = dragFor(puzzle(), screen().layout(), 2, kInAnswer);
    input().touchBegan(1, screen().toWorld(other.from));
    input().touchMoved(1, screen().toWorld(other.to));
    input().touchEnded(1, screen().toWorld(other.to));
    input().touchCancelled(0);
    EXPECT_TRUE(puzzle().stack().empty() && previewed().empty() && showsPosition());

    const Vec2 finger = hold(1, kInAnswer);
    EXPECT_EQ(screen().showHint(), 1);
    input().touchMoved(0, finger + Vec2(1, 1));
    input().touchEnded(0, finger);
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
    EXPECT_TRUE(showsPosition());
}

TEST_F(Blocks, APauseThatOpensOverAHeldPieceSendsItBack) {
    openSquaresOnABar();
    engine::RecordingAudio& audio = game().host().audio();
    const Vec2 finger = hold(1, kInAnswer);
    audio.clearPlayed();
    game().back();
    EXPECT_TRUE(previewed().empty());
    EXPECT_THAT(audio.played(), Contains(HasSubstr("give_up")));
    ASSERT_TRUE(game().waitFor("PauseLayer"));
    input().touchMoved(0, finger + Vec2(1, 1));
    input().touchEnded(0, finger);
    game().back();
    ASSERT_TRUE(game().waitFor("InGameLayer"));
    EXPECT_TRUE(puzzle().stack().empty());
    EXPECT_TRUE(showsPosition());
}

TEST_F(Blocks, ACellIsTranslucentUnderOnePieceOpaqueUnderTwoAndTakesNoThird) {
    ASSERT_TRUE(game().home());
    g_mapBlocksData_two.at(kLayers.index) = {kLayers.index, "2^2", "1^1^2^2", "3^4^3^4", "1^2^3^4"};
    open(game(), kLayers);
    move(0, kInAnswer);
    EXPECT_THAT(opacities(0), ElementsAre(100, 100));
    move(2, kInAnswer);
    EXPECT_THAT(opacities(0), ElementsAre(255, 100));
    EXPECT_THAT(opacities(2), ElementsAre(255, 100));
    move(3, Cell{-1, 0});
    EXPECT_THAT(puzzle().stack(), ElementsAre(0, 2));

    hold(2, kInAnswer);
    EXPECT_THAT(opacities(0), ElementsAre(100, 100));
    input().touchCancelled(0);
    EXPECT_THAT(opacities(2), Each(255));
}

TEST_F(Blocks, AHintCostsOnceClearsItsWayAndIsKeptOnReplayButNotOnLeaving) {
    openSquaresOnABar();
    move(1, Cell{-1, 0});
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    move(0, std::nullopt);
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
    EXPECT_TRUE(showsPosition());

    move(2, kInAnswer);
    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    EXPECT_TRUE(showsPosition());
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
    EXPECT_EQ(stars(), 4u);
    EXPECT_EQ(game().coins(), coins - 15);
    EXPECT_EQ(screen().showHint(), 2);

    open(game(), kSquares);
    EXPECT_TRUE(puzzle().stack().empty());
}

TEST_F(Blocks, OnAShrunkenBoardHintsPassOverPlacedPiecesAndEndWithTheLevel) {
    open(game(), kGiant);
    ASSERT_TRUE(puzzle().level().columns == 11 && puzzle().level().pieceCount() == 16);
    for (PieceId piece = 0; piece < 15; ++piece) move(piece, kInAnswer);
    EXPECT_EQ(screen().showHint(), 1);
    EXPECT_TRUE(screen().isSolved());
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
}

TEST_F(Blocks, AfterAKillThePiecesAreBackAndTheHintIsFixedAndStarred) {
    earlierKilledRun([](Driver& game) {
        open(game, kGiant);
        core::store().saveNow();
        drive::movePiece(game, screenOf(game), 4, kInAnswer);
        ASSERT_TRUE(game.tap("hit/1"));
    });
    resume(game(), kGiant);
    move(0, std::nullopt);
    EXPECT_THAT(puzzle().stack(), ElementsAre(0, 4));
    EXPECT_TRUE(showsPosition());
    EXPECT_EQ(stars(), cellsOf(0));

    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    game().wait(1);
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
}

TEST_F(Blocks, ContinuingRestoresEveryBoardButNotTheLineOfAnother) {
    for (const Spot spot : {kHexagons, kTriangles, kLayers}) {
        open(game(), spot);
        move(1, kInAnswer);
        resume(game(), spot);
        EXPECT_THAT(puzzle().stack(), ElementsAre(1));
        EXPECT_TRUE(showsPosition());
    }
    EXPECT_THAT(opacities(1), Each(100));

    const std::string layersLine = *file::read(folder / "lastpath.txt");
    open(game(), kHexagons);
    ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", layersLine));
    const LogCapture log;
    resume(game(), kHexagons);
    EXPECT_TRUE(log.contains("cannot be restored"));
    EXPECT_TRUE(puzzle().stack().empty());
}

TEST_F(Blocks, ThePositionIsSavedInPlainUnitsHoweverTheBoardIsShown) {
    openSquaresOnABar();
    ASSERT_GT(screen().layout().boardScale(), 1);
    move(2, kInAnswer);
    EXPECT_THAT(*file::read(folder / "lastpath.txt"), testing::StartsWith("1^340.000000^1010.000000^1.000000^440."));
}

TEST_F(Blocks, AChangeOfThemeRepaintsTheBoardAndMovesNothing) {
    open(game(), kHexagons);
    move(1, kInAnswer);
    const auto colors = [&] {
        const Color cell = screen().view().cells().front()->children().front()->color();
        return std::array{screen().get("tray").color(), screen().get("ground").color(), cell};
    };
    const auto before = colors();
    game_ui::globalData().setThemeIndex(static_cast<int>(Theme::Dark));
    game_ui::globalData().LoadMapSkinDef();
    engine::notify(msg::kThemeChange);
    EXPECT_THAT(colors(), testing::Pointwise(testing::Ne(), before));
    EXPECT_TRUE(puzzle().placeOf(1) == kInAnswer && showsPosition());
}

TEST_F(Blocks, ABadLevelIsLoggedCostsNothingAndCanBeLeft) {
    const std::pair<std::optional<BlocksData>, const char*> cases[] = {
        {BlocksData{1, "1^1", "0", ""}, "BlocksData_Hexagon level 1: the board is empty"},
        {std::nullopt, "BlocksData_Hexagon level 1: no such level"},
    };
    for (const auto& [row, logged] : cases) {
        ASSERT_TRUE(game().home());
        g_mapBlocksData_Hexagon.erase(1);
        if (row) g_mapBlocksData_Hexagon.emplace(1, *row);
        const LogCapture log;
        game().level("BLOCKS", 1, 0, 1);
        EXPECT_TRUE(log.contains(logged)) << logged;
        const int coins = game().coins();
        ASSERT_TRUE(game().tap("hit/1"));
        game().wait(2);
        EXPECT_EQ(game().coins(), coins);
        const int blocks = game_ui::globalData().getGameIndexByName("BLOCKS");
        EXPECT_FALSE(game().isOpen("GameOverLayer") || game_ui::globalData().isGamePassedLevel(blocks, 1, 0, 1));
        EXPECT_TRUE(game().home());
    }
}

}  // namespace
