/*
 * Plays block puzzles through their screen: pieces are dragged by touches, and the checks read the
 * puzzle's stack, the marks on the screen, sounds, coins, log lines and painted pixels. A test
 * opens a level, often after replacing its table row with a small board, then places pieces with
 * `move` or keeps one in the air with `hold`. `hold` leaves finger 0 down, so the test itself has
 * to lift or cancel it. `showsPosition` and `translucent` let time pass before they count, while
 * the other counts are taken at once.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/Device.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "frame/LevelRef.h"
#include "frame/PuzzleTable.h"
#include "frame/TutorialHand.h"
#include "games/blocks/BlocksLayer.h"
#include "games/blocks/rules/Grip.h"
#include "games/blocks/view/PieceView.h"
#include "support/LogCapture.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PictureColour.h"
#include "support/game/PlayerSteps.h"

namespace {

using namespace blocks;
using drive::Driver;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kGame = "BLOCKS";

// The numbers are mode, package and index, in that order. Index 0 opens a lesson in some packages
// only: {1, 6, 0} is one, {1, 7, 0} is not.
constexpr LevelSpot kSquares{0, 0, 1};
constexpr LevelSpot kHexagons{1, 0, 100};
constexpr LevelSpot kLayers{1, 4, 100};
constexpr LevelSpot kTriangles{1, 7, 0};
/// 11 cells wide, with 16 pieces.
constexpr LevelSpot kGiant{1, 3, 140};

// Takes the driver as an argument so that it also works on a run other than the fixture's, as in
// the test of a killed run. The cast to a reference throws `std::bad_cast` if the open puzzle is
// of another type.
BlocksLayer& screenOf(Driver& game) {
    return dynamic_cast<BlocksLayer&>(*game.puzzle());
}

/// Drags a piece to a place, or to the tray.
void movePiece(Driver& game, PieceId piece, Place place) {
    // The drag is worked out from the puzzle as it stands now and in the layout's own coordinates,
    // so both ends have to go through `toWorld` before they can be touches.
    const BlocksLayer& screen = screenOf(game);
    const Drag drag = dragFor(screen.puzzle(), screen.layout(), piece, place);
    game.drag({screen.toWorld(drag.from), screen.toWorld(drag.to)});
}

class Blocks : public GameTest {
protected:
    // Looked up anew on each call, so that it follows the puzzle that is open after another
    // `openLevel`.
    BlocksLayer& screen() { return screenOf(game()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    /// Has the file of a table read `record` in place of the row of its id, until the test ends.
    template <class Record>
    void change(std::string_view file, const Record& record) {
        m_changed.emplace_back(std::make_unique<ChangedLevel>(file, record));
    }

    /// Two like squares on a bar.
    void openSquaresOnABar() {
        // A failed ASSERT in here ends only this helper; the test that called it runs on.
        ASSERT_TRUE(game().home());
        // The row's id has to equal `kSquares.index`, which is 1, or the level opened next would
        // not be this board.
        change("data/BlocksData.csv", squaresOnABar());
        openLevel(game(), kGame, kSquares);
    }

    void move(PieceId piece, Place place) { movePiece(game(), piece, place); }

    /// Carries a piece to a little beside a place, and returns where the finger rests.
    Vec2 hold(PieceId piece, Cell offset) {
        const Drag drag = dragFor(puzzle(), screen().layout(), piece, offset);
        // The finger stops 20 across and 15 down from the exact spot, so a piece that lands in its
        // cells has been snapped there.
        const Vec2 end = screen().toWorld(drag.to + Vec2(20, -15));
        input().touchBegan(0, screen().toWorld(drag.from));
        input().touchMoved(0, end);
        return end;
    }

    int previewed() { return screen().marksShown("preview"); }

    /// Whether every cell of every piece comes to rest where the position has it.
    bool showsPosition() {
        // Pieces glide to their places, so the count is taken only after they have had time to
        // arrive.
        game().wait(0.6f);
        return screen().marksShown("misplaced") == 0;
    }

    /// How many cells of the piece show that they wait for another layer.
    int translucent(PieceId piece) {
        game().wait(0.3f);
        return screen().marksShown(fmt::format("translucent/{}", piece));
    }

    int stars() { return screen().marksShown("hint"); }
    int cellsOf(PieceId piece) { return static_cast<int>(puzzle().level().pieces[piece].cells.size()); }

    // A board of 4 by 3 whose three pieces have four cells each. Piece 0 is the left square, piece
    // 1 the right one and piece 2 the bar. As the squares are alike, piece 1 moved by {-2, 0} fits
    // exactly where piece 0 belongs.
    static BlocksData squaresOnABar() { return {1, "4^3", "3^3^3^3^1^1^2^2^1^1^2^2", "2^3^1"}; }

private:
    // Destroyed with the fixture but before its `GameTest` base, so the table changes end while
    // what the base holds still exists.
    std::vector<std::unique_ptr<ChangedLevel>> m_changed;
};

TEST_F(Blocks, EachTutorialTakesItsPiecesInAnyOrderSendsAMissBackAndEndsOnTheResult) {
    for (const LevelSpot spot : {LevelSpot{0, 0, 0}, {1, 0, 0}, {1, 4, 0}, {1, 6, 0}}) {
        openLevel(game(), kGame, spot);
        const std::vector<PieceId> tray = puzzle().level().tray;
        EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
        // The hand is showing `tray[0]` at this point; a lesson accepts the other pieces too.
        move(tray[1], kInAnswer);
        EXPECT_TRUE(puzzle().placeOf(tray[1]) == kInAnswer) << "a piece out of the hand's order";
        // Read before the miss, because earlier lessons in this loop have already added to the
        // count.
        const int refused = timesRefused(game());
        move(tray[0], std::nullopt);
        EXPECT_EQ(puzzle().stack().size(), 1U) << "a piece dropped off its place goes back";
        EXPECT_GT(timesRefused(game()), refused);
        EXPECT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
        // The miss did not move the lesson on: its target is still `tray[0]`.
        EXPECT_EQ(screen().marksShown("lesson"), cellsOf(tray[0]));

        move(tray[0], kInAnswer);
        // `tray[1]` already lies on the board, so the lesson passes over it to `tray[2]`. With a
        // tray of two, both pieces are placed by now and there is no next target.
        if (tray.size() > 2) {
            EXPECT_EQ(screen().marksShown("lesson"), cellsOf(tray[2]));
        }
        ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
    }
}

TEST_F(Blocks, ALessonsTargetMarksStayAGhostOfThePieceThroughTheirBlink) {
    for (const LevelSpot spot : {LevelSpot{0, 0, 0}, {1, 0, 0}, {1, 4, 0}, {1, 6, 0}}) {
        openLevel(game(), kGame, spot);
        ASSERT_TRUE(game().waitUntil("the marks", [&] { return game().shows("marks"); }));
        int brightest = 0;
        // 150 frames of a sixtieth of a second watch the marks for 2.5 seconds, and the brightest
        // moment of them is kept.
        for (int frame = 0; frame < 150; ++frame) {
            const engine::Node* marks = game().find("marks");
            ASSERT_TRUE(marks);
            for (const auto& mark : marks->children()) {
                // The opacity of a mark and that of its parent multiply: 128 within a parent at
                // 127 shows as 63 of 255.
                brightest = std::max(brightest, mark->opacity() * marks->opacity() / 255);
            }
            game().wait(1 / 60.f);
        }
        // A placed piece is opaque; half of that is the most a ghost shows.
        EXPECT_GT(brightest, 40) << "the marks show";
        // The lower bound of 40 keeps this one from passing on marks that were never seen at all.
        EXPECT_LE(brightest, 128) << "package " << spot.package << " of mode " << spot.mode;
    }
}

TEST_F(Blocks, EveryLessonIsWonByAFingerThatFollowsTheHand) {
    // Where the hand first shows and where it goes farthest from there.
    const auto shownMove = [&] {
        std::vector<Vec2> seen;
        EXPECT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
        // Samples the fingertip sixty times a second until the hand hides, for four seconds at
        // most.
        for (int frame = 0; frame < 240 && game().shows("TutorialHand"); ++frame) {
            seen.push_back(game().find<frame::TutorialHand>("TutorialHand")->fingertip());
            game().wait(1 / 60.f);
        }
        const Vec2 from = seen.empty() ? Vec2{} : seen.front();
        const auto farthest = std::ranges::max(seen, {}, [&](Vec2 point) { return glm::distance(from, point); });
        return std::vector<Vec2>{from, farthest};
    };
    for (const LevelSpot spot : {LevelSpot{0, 0, 0}, {1, 0, 0}, {1, 4, 0}, {1, 6, 0}}) {
        openLevel(game(), kGame, spot);
        const std::vector<PieceId> tray = puzzle().level().tray;
        for (const PieceId piece : tray) {
            // The path comes from the hand alone and not from `dragFor`, so a hand that pointed at
            // the wrong spot would fail the next check. The loop relies on the hand taking the
            // pieces in tray order.
            game().drag(shownMove());
            EXPECT_TRUE(puzzle().placeOf(piece) == kInAnswer) << spot.package << " piece " << piece;
        }
        EXPECT_TRUE(game().waitFor("GameOverLayer")) << spot.package;
    }
}

TEST_F(Blocks, TheTutorialTakesAPieceBackFromAWrongButFreePlace) {
    ASSERT_TRUE(game().home());
    BlocksData lesson = squaresOnABar();
    // The lesson is opened at index 0, so the row has to carry that id in place of its usual 1.
    lesson.id = 0;
    change("data/BlocksData.csv", lesson);
    openLevel(game(), kGame, {0, 0, 0});
    // Two columns to the left, the right square covers the cells of the left one, which are free.
    // The shape fits, but the lesson wants the piece in its own place.
    move(1, Cell{-2, 0});
    EXPECT_TRUE(puzzle().stack().empty() && showsPosition());
}

TEST_F(Blocks, TheSecondTrianglePackageShowsTheTriangleHelp) {
    openLevel(game(), kGame, kTriangles);
    ASSERT_TRUE(game().tap("set/1") && game().tap("PauseLayer/help") && game().waitFor("HelpLayer"));
    EXPECT_THAT(frame::LevelRef::current().row()->help.skeleton, HasSubstr("Triangle"));
}

TEST_F(Blocks, SkipFreesTheBoard) {
    for (const LevelSpot spot : {LevelSpot{0, 0, 0}, {1, 6, 0}}) {
        openLevel(game(), kGame, spot);
        ASSERT_TRUE(skipLesson(game()));
        EXPECT_FALSE(game().shows("marks") || game().shows("TutorialHand"));
        // The last piece of the tray goes first, which is the farthest from the order the hand
        // would have shown.
        move(puzzle().level().tray.back(), kInAnswer);
        EXPECT_EQ(puzzle().stack().size(), 1u);
        ASSERT_TRUE(game().solve());
    }
}

TEST_F(Blocks, InEveryPackageAPieceIsPreviewedSnappedAndReturnedAndTheLevelWon) {
    using enum BoardKind;
    // Eight levels of mode 1, one for each package from 0 to 7; the loop below adds one from each
    // of the seven packages of mode 0, which makes fifteen.
    std::vector<std::pair<LevelSpot, BoardKind>> cases{
        {kHexagons, Hexagon},    {{1, 1, 0}, Square}, {{1, 2, 149}, Square},   {kGiant, Square},
        {{1, 5, 149}, TwoLayer}, {kLayers, TwoLayer}, {{1, 6, 149}, Triangle}, {kTriangles, Triangle},
    };
    for (int package = 0; package < 7; ++package) cases.push_back({{0, package, 49}, Square});
    for (const auto& [spot, kind] : cases) {
        openLevel(game(), kGame, spot);
        EXPECT_EQ(puzzle().level().kind, kind);
        EXPECT_FALSE(screen().isInTutorial());
        // Held beside its place on an empty board, the piece fits whole, so the preview has as
        // many cells as the piece.
        const Vec2 finger = hold(0, kInAnswer);
        EXPECT_EQ(previewed(), cellsOf(0));
        input().touchEnded(0, finger);
        EXPECT_TRUE(puzzle().placeOf(0) == kInAnswer && showsPosition() && previewed() == 0);
        // Twenty rows off is outside the board, so this drop sends the placed piece back to the
        // tray.
        move(0, Cell{0, -20});
        EXPECT_TRUE(puzzle().stack().empty() && showsPosition());
        EXPECT_TRUE(game().solve());
    }
}

TEST_F(Blocks, ClassicAndExtensionLevelsOfOneIdTakeTurnsInTheirTable) {
    const auto firstPieceOf = [&](LevelSpot spot) {
        openLevel(game(), kGame, spot);
        // The pair holds copies, so it can still be compared after another level has taken the
        // place of this one.
        return std::pair(puzzle().level().pieces.size(), puzzle().level().pieces[0].cells);
    };
    const auto classic = firstPieceOf(kSquares);
    // Both spots have index 1 and differ in mode and package. Opening the first one again
    // afterwards shows that the other's row has not stayed in its place.
    EXPECT_NE(firstPieceOf({1, 1, kSquares.index}), classic);
    EXPECT_EQ(firstPieceOf(kSquares), classic);
}

TEST_F(Blocks, APieceThatFitsOnlyInPartIsPreviewedThereButGoesBackWithItsSound) {
    openSquaresOnABar();
    engine::RecordingAudio& audio = game().host().audio();
    // Cleared after the level has opened, since `ElementsAre` below allows no sound beyond the
    // four it lists.
    audio.clearPlayed();
    move(0, kInAnswer);
    // One column to the left, piece 1 covers two cells of piece 0 and two free ones. Only the free
    // two are previewed, and the drop is refused.
    const Vec2 finger = hold(1, {-1, 0});
    EXPECT_EQ(previewed(), 2);
    input().touchEnded(0, finger);
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
    EXPECT_THAT(audio.played(),
                ElementsAre(HasSubstr("Choice"), HasSubstr("complete"), HasSubstr("Choice"), HasSubstr("give_up")));
}

TEST_F(Blocks, ATapOnAPlacedPieceLeavesItWhereItLies) {
    openSquaresOnABar();
    move(0, kInAnswer);
    move(1, kInAnswer);
    move(1, std::nullopt);
    move(2, kInAnswer);
    // Taken at the edge of its lowest cell, it stays under the finger and lands where it was.
    game().tap(screen().toWorld(screen().layout().boxOf({0, 0}).origin() + Vec2(50, 0.5f)));
    // The order counts as well: the tapped piece is lifted and put down, yet the stack still reads
    // 0, then 2.
    EXPECT_THAT(puzzle().stack(), ElementsAre(0, 2));
}

TEST_F(Blocks, ASecondFingerIsIgnoredAndACancelOrAHintSendsThePieceBack) {
    openSquaresOnABar();
    hold(1, kInAnswer);
    const Drag other = dragFor(puzzle(), screen().layout(), 2, kInAnswer);
    // Finger 1 makes a whole valid drag of piece 2 while finger 0 holds piece 1. The empty stack
    // below shows that neither piece was placed.
    input().touchBegan(1, screen().toWorld(other.from));
    input().touchMoved(1, screen().toWorld(other.to));
    input().touchEnded(1, screen().toWorld(other.to));
    input().touchCancelled(0);
    EXPECT_TRUE(puzzle().stack().empty() && previewed() == 0 && showsPosition());

    const Vec2 finger = hold(1, kInAnswer);
    // The return value is the number of hints given so far, 1 for the first. This hint puts down
    // piece 0 while piece 1 is still in the air.
    EXPECT_EQ(screen().showHint(), 1);
    // Finger 0 is still down but no longer holds a piece, so its last move and its lift must place
    // nothing.
    input().touchMoved(0, finger + Vec2(1, 1));
    input().touchEnded(0, finger);
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
    EXPECT_TRUE(showsPosition());
}

TEST_F(Blocks, APauseThatOpensOverAHeldPieceSendsItBack) {
    openSquaresOnABar();
    engine::RecordingAudio& audio = game().host().audio();
    const Vec2 finger = hold(1, kInAnswer);
    // Cleared after the pick-up, so the `give_up` found below was played by the pause.
    audio.clearPlayed();
    game().back();
    EXPECT_EQ(previewed(), 0);
    EXPECT_THAT(audio.played(), Contains(HasSubstr("give_up")));
    ASSERT_TRUE(game().waitFor("PauseLayer"));
    // The finger moves and lifts while the pause is open; the piece must not be dropped on the
    // board when play goes on.
    input().touchMoved(0, finger + Vec2(1, 1));
    input().touchEnded(0, finger);
    game().back();
    ASSERT_TRUE(game().waitFor("InGameLayer"));
    EXPECT_TRUE(puzzle().stack().empty());
    EXPECT_TRUE(showsPosition());
}

TEST_F(Blocks, ACellIsTranslucentUnderOnePieceOpaqueUnderTwoAndTakesNoThird) {
    ASSERT_TRUE(game().home());
    // A 2 by 2 board of two layers, where each piece has two cells. Pieces 0 and 1 fill one layer
    // by rows, 2 and 3 the other by columns, so pieces 0 and 2 cross in exactly one cell.
    change("data/BlocksData_two.csv", BlocksData_two{kLayers.index, "2^2", "1^1^2^2", "3^4^3^4", "1^2^3^4"});
    openLevel(game(), kGame, kLayers);
    move(0, kInAnswer);
    EXPECT_EQ(translucent(0), 2);
    // The cell where the two cross is now filled twice and turns opaque; each piece keeps one cell
    // that still waits.
    move(2, kInAnswer);
    EXPECT_EQ(translucent(0), 1);
    EXPECT_EQ(translucent(2), 1);
    // One column to the left, piece 3 would lie on both cells of piece 2. One of them already
    // holds pieces 0 and 2, so the drop is refused.
    move(3, Cell{-1, 0});
    EXPECT_THAT(puzzle().stack(), ElementsAre(0, 2));

    // Lifting piece 2 uncovers the shared cell at once, so piece 0 waits with both cells again.
    // The cancel then sends piece 2 to the tray, where no cell counts as translucent.
    hold(2, kInAnswer);
    EXPECT_EQ(translucent(0), 2);
    input().touchCancelled(0);
    EXPECT_EQ(translucent(2), 0);
}

TEST_F(Blocks, AHintCostsOnceClearsItsWayAndIsKeptOnReplayAndWhenOpenedAgain) {
    openSquaresOnABar();
    // Set down one column to the left, piece 1 blocks half of the place of piece 0, which is where
    // the hint has to go.
    move(1, Cell{-1, 0});
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    // A hinted piece is fixed: the drag to the tray leaves it where it lies.
    move(0, std::nullopt);
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
    EXPECT_TRUE(showsPosition());

    move(2, kInAnswer);
    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    EXPECT_TRUE(showsPosition());
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
    EXPECT_EQ(stars(), 4);
    // 15 is the price of the one hint; the replay kept the piece without charging for it again.
    // This is read before the next line asks for a second hint.
    EXPECT_EQ(game().coins(), coins - 15);
    EXPECT_EQ(screen().showHint(), 2);

    const std::string left = screen().positionText();
    openLevel(game(), kGame, kSquares);
    EXPECT_EQ(screen().positionText(), left);
}

TEST_F(Blocks, OnAShrunkenBoardHintsPassOverPlacedPiecesAndEndWithTheLevel) {
    openLevel(game(), kGame, kGiant);
    ASSERT_TRUE(puzzle().level().columns == 11 && puzzle().level().pieceCount() == 16);
    // Pieces 0 to 14 are placed, so the hint has to pass over fifteen pieces to reach the last
    // one, and that completes the level.
    for (PieceId piece = 0; piece < 15; ++piece) move(piece, kInAnswer);
    EXPECT_EQ(screen().showHint(), 1);
    EXPECT_TRUE(screen().isSolved());
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
}

TEST_F(Blocks, AfterAKillThePiecesAreBackAndTheHintIsFixedAndStarred) {
    earlierKilledRun([](Driver& game) {
        openLevel(game, kGame, kGiant);
        // This save comes before the move and the hint, so it does not contain them; yet both are
        // expected back after the kill.
        core::store().saveNow();
        movePiece(game, 4, kInAnswer);
        ASSERT_TRUE(game.tap("hit/1"));
    });
    continueLevel(game(), kGame, kGiant);
    move(0, std::nullopt);
    // Piece 4 was placed first, but the hinted piece 0 comes back ahead of it in the stack and
    // does not follow the drag to the tray.
    EXPECT_THAT(puzzle().stack(), ElementsAre(0, 4));
    EXPECT_TRUE(showsPosition());
    EXPECT_EQ(stars(), cellsOf(0));

    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    game().wait(1);
    EXPECT_THAT(puzzle().stack(), ElementsAre(0));
}

TEST_F(Blocks, ContinuingRestoresEveryBoardButNotTheLineOfAnother) {
    for (const LevelSpot spot : {kHexagons, kTriangles, kLayers}) {
        openLevel(game(), kGame, spot);
        move(1, kInAnswer);
        continueLevel(game(), kGame, spot);
        EXPECT_THAT(puzzle().stack(), ElementsAre(1));
        EXPECT_TRUE(showsPosition());
    }
    // The loop ended on the two-layer board. Piece 1 lies there alone, so each of its cells still
    // waits for the other layer.
    EXPECT_EQ(translucent(1), cellsOf(1));

    const std::string layersLine = resumeLine();
    openLevel(game(), kGame, kHexagons);
    // The line of the two-layer board replaces the hexagon board's own once the game is home, so
    // the hexagon level is continued from a position that is not its own.
    ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", layersLine));
    const LogCapture log;
    continueLevel(game(), kGame, kHexagons);
    EXPECT_TRUE(log.contains("cannot be restored"));
    EXPECT_TRUE(puzzle().stack().empty());
}

TEST_F(Blocks, ThePositionIsSavedInPlainUnitsHoweverTheBoardIsShown) {
    openSquaresOnABar();
    // At a scale of 1 shown and plain units would be the same, and the saved line could not tell
    // them apart.
    ASSERT_GT(screen().layout().boardScale(), 1);
    move(2, kInAnswer);
    EXPECT_THAT(resumeLine(), testing::StartsWith("1^340.000000^1010.000000^1.000000^440."));
}

TEST_F(Blocks, EachFrameOfADragPaintsWhatAWholeRepaintPaints) {
    ASSERT_TRUE(game().home());
    openLevel(game(), kGame, kGiant);
    engine::HeadlessHost& host = game().host();
    const Result<engine::Device*> device = engine::device();
    ASSERT_TRUE(device);
    const PieceId id = puzzle().level().tray.front();
    Vec2 finger = hold(id, {0, 0});
    game().wait(0.3f);
    // Each stretch is painted frame by frame over a whole first frame, as the preview moves, and is left and met again.
    const std::vector<std::vector<Vec2>> stretches{
        {{0, 0}, {7.3f, -3.1f}, {31, 12}, {29, 0.5f}},
        {{-0.4f, 0.2f}, {-64, -20}, {-3, -61}},
        {{0, 0}, {900, 0}, {-900, 0}, {0, 0}, {-1.5f, 2.25f}},
    };
    std::vector<int> previews;
    for (const std::vector<Vec2>& stretch : stretches) {
        for (const Vec2& step : stretch) {
            // The steps are relative and add up: 900 followed by -900 takes the piece far off the
            // board and back to where it was.
            input().touchMoved(0, finger += step);
            game().wait(0.025f);
            ASSERT_TRUE(host.drawFrame());
            previews.push_back(previewed());
        }
        // The picture built up frame by frame is read before it is released. After the release the
        // same frame is drawn from nothing, so any pixel that differs was left stale by a partial
        // repaint.
        const engine::Image painted = (*device)->readOffscreen();
        (*device)->releaseOffscreen();
        ASSERT_TRUE((*device)->drawOffscreen(host.recordFrame()));
        const engine::Image repainted = (*device)->readOffscreen();
        (*device)->releaseOffscreen();
        ASSERT_EQ(painted.pixels().size(), repainted.pixels().size());
        EXPECT_EQ(pixelsChanged(painted, repainted), 0) << "the finger at " << finger.x << ", " << finger.y;
        engine::Stage::get().requestRedraw();
    }
    // The path must have met both a full preview and none; otherwise equal pictures would say
    // nothing about previews that come and go.
    EXPECT_THAT(previews, testing::IsSupersetOf({0, cellsOf(id)}));
    input().touchEnded(0, finger);
}

TEST_F(Blocks, APickUpAndADropRepaintNothingBeyondTheBoardAndTheTray) {
    // The bars around the board do not change as a piece is taken up and let go, so no frame paints them again.
    ASSERT_TRUE(game().home());
    openLevel(game(), kGame, kGiant);
    game().wait(1);
    engine::HeadlessHost& host = game().host();
    // Returns a reference, so each caller copies the list into `shown` before asking for the next
    // frame.
    const auto frame = [&host]() -> const engine::DrawList& {
        host.tick();
        EXPECT_TRUE(host.drawFrame());
        return host.recordFrame();
    };
    engine::DrawList shown = frame();
    const Rect board = screen().layout().boardBox(), tray = screen().layout().trayBar();
    // One box around the board and the tray together, in pixels. What lies between the two counts
    // as inside.
    const Vec2 low = screen().toWorld(glm::min(board.origin(), tray.origin())) * shown.pixelsPerUnit;
    const Vec2 high =
        screen().toWorld(glm::max(board.origin() + board.size().corner(), tray.origin() + tray.size().corner())) *
        shown.pixelsPerUnit;
    // The pixels changed outside the board and the tray. The bars' buttons alone are some 35,000 of them; a mark that
    // the bar shows of the move may change.
    const auto paintedBeyond = [&](const engine::DrawList& now) {
        long outside = 0;
        for (const engine::PixelBox& box : engine::changedAreas(shown, now)) {
            // The overlap along one axis, cut off at zero. Without that, a box beyond the corner
            // would have two negative overlaps, whose product would count as area inside.
            const long inX =
                std::max(0L, std::min<long>(box.right, lround(high.x)) - std::max<long>(box.left, lround(low.x)));
            const long inY =
                std::max(0L, std::min<long>(box.top, lround(high.y)) - std::max<long>(box.bottom, lround(low.y)));
            // Adds the part of the box that lies beyond. With 100 by 10 pixels of which 80 by 10
            // are inside, that is 1000 - 800 = 200.
            outside += long{box.width()} * box.height() - inX * inY;
        }
        return outside;
    };
    constexpr long kBarMark = 2000;
    const PieceId id = puzzle().level().tray.front();
    const Drag drag = dragFor(puzzle(), screen().layout(), id, Cell{0, 0});
    const Vec2 from = screen().toWorld(drag.from);
    input().touchBegan(0, from);
    const engine::DrawList& pickUp = frame();
    EXPECT_LT(paintedBeyond(pickUp), kBarMark) << "as the finger comes down";
    shown = pickUp;
    input().touchMoved(0, from + Vec2(12, 30));
    shown = frame();
    input().touchEnded(0, from + Vec2(12, 30));
    // Back to the tray, and at rest.
    for (int i = 0; i < 30; ++i) {
        const engine::DrawList& now = frame();
        EXPECT_LT(paintedBeyond(now), kBarMark) << "frame " << i << " after the finger lifts";
        // Each frame is compared with the one just before it, so a single repaint of the bars
        // cannot hide among the thirty.
        shown = now;
    }
}

TEST_F(Blocks, ACarriedPieceShowsACellAsOnePictureThatLooksAsItsLayersDo) {
    ASSERT_TRUE(game().home());
    openLevel(game(), kGame, kGiant);
    const Result<engine::Device*> device = engine::device();
    ASSERT_TRUE(device);
    const PieceId id = puzzle().level().tray.front();
    auto& carried = *screen().find<PieceView>(fmt::format("board/piece{}", id + 1));
    // The piece, and the cells where it would land without it over them.
    const auto pictures = [&] {
        // The first picture has the piece in it and the second does not. Both are drawn after a
        // release, so nothing of an earlier picture remains.
        std::vector<engine::Image> taken;
        for (const bool shown : {true, false}) {
            carried.setVisible(shown);
            (*device)->releaseOffscreen();
            EXPECT_TRUE((*device)->drawOffscreen(game().host().recordFrame()));
            taken.push_back((*device)->readOffscreen());
        }
        carried.setVisible(true);
        return taken;
    };
    const Vec2 finger = hold(id, {0, 0});
    game().wait(0.3f);
    // Carries the piece one unit away and back. It counts as moving again, but ends at the same
    // spot, so pictures taken after two wiggles can be compared.
    const auto wiggle = [&] {
        input().touchMoved(0, finger + Vec2(1, 0));
        input().touchMoved(0, finger);
    };
    // Held still, it shows its layers, as a picture of the board shows them.
    ASSERT_TRUE(carried.child("faces"));
    EXPECT_FALSE(carried.child("faces")->isVisible());
    wiggle();
    const engine::Node* faces = carried.child("faces");
    ASSERT_TRUE(faces->isVisible());
    EXPECT_EQ(static_cast<int>(faces->children().size()), cellsOf(id));
    // Faces and layers take turns: while the faces show, no item of the piece may, or its cells
    // would be painted twice.
    EXPECT_TRUE(std::ranges::none_of(carried.items(), &engine::Node::isVisible));
    const std::vector<engine::Image> painted = pictures();

    // Without the pictures, the same frame is painted from the layers of each cell and of each preview.
    carried.dropFaces();
    wiggle();
    ASSERT_EQ(carried.child("faces"), nullptr);
    ASSERT_TRUE(std::ranges::all_of(carried.items(), &engine::Node::isVisible));
    const std::vector<engine::Image> layered = pictures();
    // A picture taken at the screen's pixels and drawn between them rounds its edges apart from its layers', over a few
    // hundred pixels; a shadow over the row below or a preview in the wrong colour changes far more.
    EXPECT_LT(pixelsApart(painted[0], layered[0], 32), 700);
    // These are the pictures without the piece, so only the previews and the board beneath are
    // compared, and the limit is tighter.
    EXPECT_LT(pixelsApart(painted[1], layered[1], 32), 300);
    input().touchEnded(0, finger);

    // Taken up again and carried along it shows its faces, and once let go its layers.
    ASSERT_TRUE(showsPosition());
    const Vec2 again = hold(id, {1, 0});
    game().wait(0.3f);
    input().touchMoved(0, again + Vec2(0, 5));
    // The faces dropped above have been made again for this new drag.
    ASSERT_TRUE(carried.child("faces") && carried.child("faces")->isVisible());
    input().touchEnded(0, again);
    game().wait(0.3f);
    EXPECT_FALSE(carried.child("faces")->isVisible());
    EXPECT_TRUE(std::ranges::all_of(carried.items(), &engine::Node::isVisible));
}

TEST_F(Blocks, AChangeOfThemeRepaintsTheBoardAndMovesNothing) {
    openLevel(game(), kGame, kHexagons);
    move(1, kInAnswer);
    // Copies the two colours, so `before` keeps the old values through the change of theme.
    // `Pointwise` with `Ne` then asks that both of them differ, not just one.
    const auto colors = [&] { return std::array{screen().get("tray").color(), screen().get("ground").color()}; };
    const auto before = colors();
    game_ui::globalData().setThemeIndex(static_cast<int>(Theme::Dark));
    game_ui::globalData().LoadMapSkinDef();
    engine::notify(msg::kThemeChange);
    EXPECT_THAT(colors(), testing::Pointwise(testing::Ne(), before));
    EXPECT_TRUE(puzzle().placeOf(1) == kInAnswer && showsPosition());
}

TEST_F(Blocks, ABadLevelIsLoggedCostsNothingAndCanBeLeft) {
    // A row replaces level 1 with an empty board; no row takes level 1 out of the table.
    const std::pair<std::optional<BlocksData>, const char*> cases[] = {
        {BlocksData{1, "1^1", "0", ""}, "BlocksData_Hexagon level 1: the board is empty"},
        {std::nullopt, "BlocksData_Hexagon level 1: no such level"},
    };
    for (const auto& [row, logged] : cases) {
        ASSERT_TRUE(game().home());
        // Lives for one pass of the loop, so the second case does not start from the table of the
        // first.
        const ChangedLevel changed =
            row ? ChangedLevel("data/BlocksData_Hexagon.csv", *row) : ChangedLevel("data/BlocksData_Hexagon.csv", 1);
        const LogCapture log;
        game().level("BLOCKS", 1, 0, 1);
        EXPECT_TRUE(log.contains(logged)) << logged;
        // Counts the logged problems that name the level, so the same fault reported twice would
        // fail here.
        EXPECT_EQ(
            std::ranges::count_if(log.problems(),
                                  [](const std::string& line) { return line.find("level 1") != std::string::npos; }),
            1)
            << "one line for one bad level";
        const int coins = game().coins();
        ASSERT_TRUE(game().tap("hit/1"));
        game().wait(2);
        EXPECT_EQ(game().coins(), coins);
        const int blocks = game_ui::globalData().getGameIndexByName("BLOCKS");
        // An empty board has no cell left to fill, so it could be mistaken for a solved one; it
        // must neither show a result nor count as passed.
        EXPECT_FALSE(game().isOpen("GameOverLayer") || game_ui::globalData().isGamePassedLevel(blocks, 1, 0, 1));
        EXPECT_TRUE(game().home());
    }
}

}  // namespace
