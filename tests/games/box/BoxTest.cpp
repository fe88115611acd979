/*
 * Plays the box game through its real screen: swipes go in as touches, time is advanced by
 * waiting, and results are read from the puzzle, the shown nodes, the log and the saved line. The
 * fixture finds the open screen anew on each call, so tests can restart or continue a level and go
 * on using the same helpers. A swipe sets off a cascade, and tests wait for it to end before they
 * read the board or move again, except where the refusal during it is what they check.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Language.h"
#include "core/text/Localization.h"
#include "core/theme/Theme.h"
#include "drive/driver/NodeSearch.h"
#include "drive/driver/screens/Screens.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "games/box/BoxLayer.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using namespace box;
using drive::Driver;

constexpr std::string_view kGame = "VEDIRIZ";

// The numbers are mode, package and index.
constexpr LevelSpot kLesson{0, 0, 2};
constexpr LevelSpot kPlain{0, 1, 20};
/// Longer than any cascade of a few moves.
constexpr float kCascade = 3;

class Boxes : public GameTest {
protected:
    // A level must be open: the pointer is dereferenced unchecked, and it is null after a level
    // that failed to load. A puzzle of another game makes the cast throw.
    BoxLayer& screen() { return dynamic_cast<BoxLayer&>(*game().puzzle()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    /// A finger down on the cell that moves a cell's width towards `to`, and up.
    void swipe(int from, int to) {
        const Vec2 start = screen().toWorld(screen().centreOf(from));
        const Vec2 end = screen().toWorld(screen().centreOf(to));
        input().touchBegan(0, start);
        // The move event comes at 55 percent of the way, just past the middle: for cells 100
        // apart, at 55. The finger then goes up on the centre of the target cell.
        input().touchMoved(0, (start + end) / 2.f + (end - start) * 0.05f);
        input().touchEnded(0, end);
    }
    void swipe(const Step& step) { swipe(step.from, step.to); }

    /// A move that clears nothing, if the board has one.
    std::optional<Move> idleMove() {
        for (const Move& move : puzzle().board().moves()) {
            // Plays on a copy, because play changes the board that it is called on. The move is
            // returned without being made.
            Board trial = puzzle().board();
            if (trial.play(move).clears == 0) return move;
        }
        return std::nullopt;
    }
};

TEST_F(Boxes, TheLessonTakesOnlyItsStepAndEndsOnTheResult) {
    openLevel(game(), kGame, kLesson);
    const Level& level = puzzle().level();
    const std::string start = puzzle().board().picture();
    // The lesson refuses a hint; its two highlights already mark the cells of the step.
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    EXPECT_EQ(screen().marksShown("highlight"), 2);
    // A box off the step, and the step's box the wrong way, move nothing.
    const Step first = level.solution.front();
    for (int cell = 0; cell < level.cells(); ++cell) {
        if (puzzle().board().at(cell) >= 0 && cell != first.from && cell != first.to) {
            swipe(cell, cell + 1);
            break;
        }
    }
    // Mirrors the step about its starting cell: a step from 4 to 5 is tried as 4 to 3.
    swipe(first.from, first.from - (first.to - first.from));
    game().wait(kCascade);
    EXPECT_EQ(puzzle().board().picture(), start);
    EXPECT_EQ(puzzle().movesUsed(), 0);
    for (const Step& step : level.solution) {
        swipe(step);
        // The next step has to meet the board as the last one left it once the boxes have settled.
        game().wait(kCascade);
    }
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Boxes, SpentMovesWarnHopTheReplayAndRefuseTouches) {
    openLevel(game(), kGame, kPlain);
    // Moves that clear nothing use up the limit without bringing the board nearer to its solution,
    // so the level ends as lost and not as won.
    for (int move = 0; move < puzzle().limit(); ++move) {
        const auto idle = idleMove();
        ASSERT_TRUE(idle);
        swipe(idle->from, idle->to);
        game().wait(kCascade);
    }
    ASSERT_TRUE(puzzle().lost());
    EXPECT_TRUE(game().waitUntil("the warning", [&] { return game().isOpen("ErrorLayer"); }));
    EXPECT_EQ(screen().marksShown("noMoves"), 1);
    const std::string before = puzzle().board().picture();
    // The board still offers a move, so if the swipe does nothing it is because the moves are
    // spent.
    const Move any = puzzle().board().moves().front();
    swipe(any.from, any.to);
    game().wait(kCascade);
    EXPECT_EQ(puzzle().board().picture(), before);
}

TEST_F(Boxes, TheNoMovesNoticeBesideThePresentsKeepsItsSizeClearOfTheLevelsNameAndTheBoardInEveryLanguage) {
    // A small board, and one of the tallest, whose frame reaches highest.
    constexpr LevelSpot kBoards[] = {{0, 0, 3}, {0, 3, 7}};
    for (int language = 1; language <= kLanguageCount; ++language) {
        for (const LevelSpot board : kBoards) {
            const std::string where = fmt::format("language {}, package {}", language, board.package);
            // Each pair of language and board gets a folder of its own, so no settings or saved
            // level carry over from the last one. The language is stored in prepare, together with
            // the mark that it was chosen.
            game().startAfresh({.dataDir = folder / fmt::format("{}-{}", language, board.package), .prepare = [=] {
                                    core::store().set(key::kLanguage, language);
                                    core::store().set(key::kLanguageChosen, true);
                                }});
            drive::offerPacks();
            ASSERT_TRUE(game().level(kGame, board.mode, board.package, board.index)) << where;
            // Plays moves that clear nothing until the limit is reached, as the notice appears on
            // a lost level.
            while (!puzzle().lost()) {
                const auto idle = idleMove();
                ASSERT_TRUE(idle) << where;
                swipe(idle->from, idle->to);
                game().wait(kCascade);
            }
            game().wait(1);
            const engine::Label* notice = nullptr;
            for (engine::Node* node : drive::shownNodes(screen())) {
                const auto* label = dynamic_cast<const engine::Label*>(node);
                // The notice is found by its text in the language now set, so a label left in
                // another language is not found and the assertion below fails.
                if (label && label->text() == game_ui::localized("vedirizNoMove")) notice = label;
            }
            const auto* name = game().find<engine::Label>("level");
            ASSERT_TRUE(notice && name) << where;
            EXPECT_GE(notice->shownFontSize(), 36) << where;
            // The labels, the board and the offers hang under different parents, so their
            // rectangles are compared only after being brought into world coordinates.
            const Rect words = notice->worldTransform().apply(notice->textBounds());
            EXPECT_FALSE(words.intersects(name->worldTransform().apply(name->textBounds()))) << where;
            EXPECT_FALSE(words.intersects(screen().worldTransform().apply(screen().pictureArea()))) << where;
            for (const char* offer : {"newbox", "timePlate", "otherbox"}) {
                const engine::Node* shown = game().find(fmt::format("InGameLayer/{}", offer));
                ASSERT_TRUE(shown) << where << ": no " << offer;
                EXPECT_FALSE(words.intersects(shown->worldBounds())) << where << " over " << offer;
            }
        }
    }
}

TEST_F(Boxes, AHintWaitsForTheCascadeThenReplaysTheAnswerAcrossAContinue) {
    openLevel(game(), kGame, kPlain);
    const Level& level = puzzle().level();
    const auto idle = idleMove();
    ASSERT_TRUE(idle);
    swipe(idle->from, idle->to);
    // While the boxes move, the hint is refused and nothing is paid.
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    game().wait(kCascade);
    EXPECT_EQ(screen().showHint(), IGameBase::kHintApplied);
    EXPECT_EQ(puzzle().movesUsed(), 0);
    // The hint took back the idle move: the board is the level's first one again, so the answer
    // can be replayed from its start.
    EXPECT_EQ(puzzle().board().boxes(), level.boxes);
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused) << "one hint a level";

    swipe(level.solution.front());
    game().wait(kCascade);
    // One step of the answer is done, and the line ends with that count. After continuing, the
    // guide stands at index 1, the second step, with its two cells marked.
    EXPECT_THAT(resumeLine(), testing::EndsWith("|1"));
    continueLevel(game(), kGame, kPlain);
    game().wait(0.2f);
    EXPECT_TRUE(puzzle().hinted());
    EXPECT_EQ(puzzle().guideIndex(), 1);
    EXPECT_EQ(screen().marksShown("highlight"), 2);
    ASSERT_TRUE(game().solve());
    EXPECT_TRUE(game().waitFor("GameOverLayer"));
}

TEST_F(Boxes, AHintOnTheFloorKeepsTheHandOffTheMoveCounter) {
    openLevel(game(), kGame, {0, 3, 12});
    ASSERT_EQ(screen().showHint(), IGameBase::kHintApplied);
    const auto step = puzzle().guideStep();
    const int columns = puzzle().level().columns;
    // Cells are numbered row by row from the floor, so an index below the number of columns is in
    // the lowest row. Without such a step the hand would not come near the counter and the test
    // would prove nothing.
    ASSERT_TRUE(step && (step->from < columns || step->to < columns)) << "a move on the floor";
    // Gathers the bounds of each shown label with text, once, before the hand is watched.
    std::vector<Rect> words;
    screen().forEachNode([&](engine::Node& node) {
        const auto* label = dynamic_cast<const engine::Label*>(&node);
        if (label && label->isShown() && !label->text().empty())
            words.push_back(label->worldTransform().apply(label->textBounds()));
    });
    ASSERT_GE(words.size(), 2u) << "\"Moves\" and the counter";
    int seen = 0;
    // The hand shows the move a few times over, then rests where it starts.
    for (float watched = 0; watched < 12; watched += 0.1f) {
        game().wait(0.1f);
        screen().forEachNode([&](engine::Node& node) {
            const auto* hand = dynamic_cast<const engine::Sprite*>(&node);
            if (!hand || !hand->isShown() || !hand->picture().starts_with("animation/hand")) return;
            ++seen;
            for (const Rect& each : words) EXPECT_FALSE(hand->worldBounds().intersects(each)) << watched << " s";
        });
    }
    // Guards against passing with nothing checked, if no shown sprite has the hand's picture.
    EXPECT_GT(seen, 0);
}

TEST_F(Boxes, ContinuingBringsTheBoardBackAndADamagedLineStartsFresh) {
    openLevel(game(), kGame, kPlain);
    const std::string fresh = puzzle().board().picture();
    const auto idle = idleMove();
    ASSERT_TRUE(idle);
    swipe(idle->from, idle->to);
    game().wait(kCascade);
    const std::string played = puzzle().board().picture();
    const std::string line = resumeLine();
    continueLevel(game(), kGame, kPlain);
    game().wait(0.2f);
    EXPECT_EQ(puzzle().board().picture(), played);
    EXPECT_EQ(puzzle().movesUsed(), 1);

    // The id is what stands before the first caret. The damaged lines keep it, so the level is
    // still found and only the rest is refused.
    const std::string id = line.substr(0, line.find('^'));
    // The four are a line with one field too many, a line whose first field after the id is
    // replaced by 9, and two made-up lines with that id. For the second, size + 2 skips the caret
    // and one character, so A^1^x becomes A^9^x.
    for (const std::string& damaged :
         {line + "^1", id + "^9" + line.substr(id.size() + 2), id + "^1^0^0^9", id + "^1^0^0"}) {
        // The game goes home first, and the file is written only if that worked, so the damaged
        // line is what continuing then reads.
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", damaged));
        // A new capture for each line, begun after the file is written, so a message from an
        // earlier line cannot satisfy the check.
        const LogCapture log;
        continueLevel(game(), kGame, kPlain);
        game().wait(0.2f);
        EXPECT_TRUE(log.contains("cannot be restored")) << damaged;
        EXPECT_EQ(puzzle().board().picture(), fresh) << damaged;
        EXPECT_EQ(puzzle().movesUsed(), 0) << damaged;
    }
}

TEST_F(Boxes, ThemesRecolourTheBoxesAndWoodShowsItsBackdrop) {
    openLevel(game(), kGame, kPlain);
    EXPECT_EQ(screen().marksShown("wood"), 0);
    game().useTheme(static_cast<int>(Theme::Wood));
    // The level stays open; the message tells the screen that the theme has changed, and the marks
    // must follow without reopening it.
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(screen().marksShown("wood"), 1);
    game().useTheme(static_cast<int>(Theme::Normal));
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(screen().marksShown("wood"), 0);
}

TEST_F(Boxes, ABadLevelIsLoggedAndHasNoPuzzle) {
    // No level may be open from before, or the null puzzle at the end would not show that this one
    // was refused.
    ASSERT_TRUE(game().home());
    // The row goes into the global table under 51, the number that package 1, index 1 leads to, as
    // the log line confirms. Its 9 is the kind complained of.
    g_mapBoxData[51] = {51, "3^2", "0^1^2", "1^9^1", "0^1"};
    const LogCapture log;
    game().level("VEDIRIZ", 0, 1, 1);
    EXPECT_TRUE(log.contains("BoxData level 51: the kind 9 is out of range"));
    EXPECT_EQ(game().puzzle(), nullptr);
}

TEST_F(Boxes, TheHelpLoopShowsTheLevelAndItsMoveWithNoLongEmptyGrid) {
    openLevel(game(), kGame, kPlain);
    engine::Skeleton* demonstration = openHelpDemonstration(game());
    ASSERT_NE(demonstration, nullptr);
    const engine::Node& grid = *demonstration->find("grid");
    std::vector<engine::Node*> boxes;
    // Collects box0, box1 and so on up to the first name that is missing, so a gap in the
    // numbering would end the list early and fail the count below.
    for (int index = 0; engine::Node* box = demonstration->find("box" + std::to_string(index)); ++index) {
        boxes.push_back(box);
    }
    ASSERT_EQ(boxes.size(), 6u);

    // A box counts when a player would read it as standing on the grid: shown, at half its size or more.
    const auto seen = [&] {
        // Counts by what is visible: a box shrunk below half its size, or off the grid, is not
        // seen even if it is still shown.
        return std::ranges::count_if(boxes, [&](const engine::Node* box) {
            return box->isShown() && box->scale().x >= 0.5f && grid.worldBounds().contains(box->worldPosition());
        });
    };
    // Where each box stands and how large it is, to the nearest pixel and hundredth.
    const auto places = [&] {
        // Rounding keeps tiny float differences from counting as movement or as a jump at the end
        // of the loop.
        std::vector<std::array<int, 3>> at;
        for (const engine::Node* box : boxes) {
            const Vec2 position = box->worldPosition();
            at.push_back({static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.y)),
                          static_cast<int>(std::lround(box->scale().x * 100))});
        }
        return at;
    };
    // The duration is in seconds and seek takes frames, 60 to the second: two seconds make 120
    // frames.
    const int frames = static_cast<int>(demonstration->duration("help") * 60);
    ASSERT_GT(frames, 60);
    demonstration->seek(0);
    const auto start = places();
    EXPECT_EQ(seen(), 6);

    int emptyRun = 0, longestEmptyRun = 0;
    bool moved = false;
    // The last frame is included, so that the loop leaves the animation at its end for the
    // comparison with the start.
    for (int frame = 0; frame <= frames; ++frame) {
        demonstration->seek(static_cast<float>(frame));
        // Fewer than three boxes in sight counts as an empty grid, and one fuller frame sets the
        // run back to 0. The run must stay under 15 frames, which is 15 / 60 = 0.25 seconds.
        emptyRun = seen() < 3 ? emptyRun + 1 : 0;
        longestEmptyRun = std::max(longestEmptyRun, emptyRun);
        moved = moved || places() != start;
    }
    // The move changes the boxes, the clear leaves the grid bare for less than a quarter of a second, and the loop
    // ends where it starts, so that it goes round with no jump.
    EXPECT_TRUE(moved);
    EXPECT_LT(longestEmptyRun, 15);
    EXPECT_EQ(places(), start);
}

}  // namespace
