#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/progress/GameInfo.h"
#include "frame/IGameBase.h"
#include "frame/PuzzleTable.h"
#include "frame/TutorialHand.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using frame::ProbeStroke;

/// A lesson: the game and the place of its level.
struct Lesson {
    std::string game;
    LevelSpot spot;
};

/// Every level that starts in its tutorial, found from the puzzle table.
std::vector<Lesson> lessonsOf(std::string_view game) {
    std::vector<Lesson> lessons;
    for (const auto& [key, row] : frame::puzzleTable().rows()) {
        if (row.game != game || row.tutorialOff) continue;
        for (const int index : row.skipLevels) lessons.push_back({row.game, {row.mode, row.package, index}});
    }
    return lessons;
}

/// The games whose answer is a sequence in time, so that its parts cannot be made in another order: a lesson there
/// refuses a part out of turn, and shows it.
const std::set<std::string, std::less<>> kOrderBound = {"SOKOBAN", "UNBLOCK", "UNROLL",  "SPLAT", "UNICURSAL",
                                                        "FILL",    "FOLDING", "VEDIRIZ", "ROPE"};

/// Whether the lesson refuses a part out of turn: in a game whose answer is a sequence, and in the classic tangram's
/// lesson, which lets only its step's piece be touched.
bool isOrderBound(const Lesson& lesson) {
    return kOrderBound.contains(lesson.game) ||
           (lesson.game == "TANGRAM" && lesson.spot.mode == kExtensionMode && lesson.spot.package == 5);
}

/// A tap, or a finger that goes somewhere: not one that is held still while the board moves.
bool moves(const ProbeStroke& stroke) {
    return stroke.points.size() == 1 ||
           std::ranges::any_of(stroke.points, [&](Vec2 point) { return point != stroke.points.front(); });
}

/// The strokes of the last part in the probe's plan that moves something.
std::vector<ProbeStroke> lastPartOf(const std::vector<ProbeStroke>& strokes) {
    const auto last = std::ranges::find_if(strokes.rbegin(), strokes.rend(), moves);
    if (last == strokes.rend()) return {};
    const int part = last->part;
    std::vector<ProbeStroke> taken;
    for (const ProbeStroke& stroke : strokes)
        if (stroke.part == part) taken.push_back(stroke);
    return taken;
}

class Lessons : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Opens the lesson afresh, in its tutorial.
    void open(const Lesson& lesson) {
        ASSERT_TRUE(game().level(lesson.game, lesson.spot.mode, lesson.spot.package, lesson.spot.index));
        ASSERT_TRUE(game().puzzle() && game().puzzle()->isInTutorial());
        game().wait(0.5f);
    }

    /// Plays the answer a part at a time, each the last part of what the probe plans from where it finds the board,
    /// until it is solved or a move is refused. Answers how many moves were refused.
    int playLastPartsFirst() {
        IGameBase* puzzle = game().puzzle();
        for (int round = 0; round < 40 && !lessonOver(); ++round) {
            // A lesson may end on the page of how to play, which the player closes before going on.
            if (game().isOpen("HelpLayer") && !(game().tap("HelpLayer/ok") && game().waitFor("InGameLayer"))) break;
            const std::vector<ProbeStroke> part = lastPartOf(puzzle->solvingStrokes());
            if (part.empty()) break;
            const int refused = timesRefused(game());
            const std::string before = puzzle->positionText();
            // The strokes after one that is refused are not made: a lesson may refuse each of them too.
            for (const ProbeStroke& stroke : part) {
                if (timesRefused(game()) > refused) break;
                game().play(stroke);
            }
            game().wait(0.6f);
            if (timesRefused(game()) > refused) {
                refusedPosition = before;
                return timesRefused(game()) - refused;
            }
        }
        game().waitUntil(
            "the lesson's end", [&] { return lessonOver(); }, 5);
        return 0;
    }

    /// Solved, or its tutorial over with the rest of the board left to play freely.
    bool lessonOver() { return game().puzzle()->isSolved() || !game().puzzle()->isInTutorial(); }

    /// Plays the answer as the probe plans it from the start of the lesson, stroke after stroke: the hand's order.
    /// Answers how many moves were refused.
    int playInOrder() {
        IGameBase* puzzle = game().puzzle();
        const int refused = timesRefused(game());
        for (const ProbeStroke& stroke : puzzle->solvingStrokes()) {
            if (game().isOpen("HelpLayer") && !(game().tap("HelpLayer/ok") && game().waitFor("InGameLayer"))) break;
            // One after another, as a double tap is made.
            game().play(stroke);
        }
        game().waitUntil(
            "the lesson's end", [&] { return lessonOver(); }, 5);
        return timesRefused(game()) - refused;
    }

    std::string refusedPosition;
};

TEST_P(Lessons, TakeTheAnswerInTheHandsOrder) {
    ASSERT_TRUE(game().home());
    const std::vector<Lesson> lessons = lessonsOf(GetParam());
    ASSERT_FALSE(lessons.empty());
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(
            fmt::format("lesson {} {} {} {}", lesson.game, lesson.spot.mode, lesson.spot.package, lesson.spot.index));
        open(lesson);
        EXPECT_EQ(playInOrder(), 0);
        EXPECT_TRUE(lessonOver());
    }
}

TEST_P(Lessons, TakeTheAnswerInAnotherOrderOrShowWhyNot) {
    ASSERT_TRUE(game().home());
    for (const Lesson& lesson : lessonsOf(GetParam())) {
        SCOPED_TRACE(
            fmt::format("lesson {} {} {} {}", lesson.game, lesson.spot.mode, lesson.spot.package, lesson.spot.index));
        open(lesson);
        const int refused = playLastPartsFirst();
        if (!isOrderBound(lesson)) {
            EXPECT_EQ(refused, 0) << "a right move out of the hand's order was refused";
            EXPECT_TRUE(lessonOver()) << "a right move out of the hand's order was not taken";
            continue;
        }
        if (lessonOver()) continue;
        // A move out of turn: refused where it is seen, and the lesson goes on from where it was.
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(game().puzzle()->positionText(), refusedPosition);
        const auto* hand = game().find<frame::TutorialHand>("TutorialHand");
        EXPECT_TRUE(hand && hand->isVisible()) << "the hand does not show the step again";
        EXPECT_EQ(playInOrder(), 0);
        EXPECT_TRUE(lessonOver());
    }
}

/// A move that no lesson may take, built from the hand's first stroke.
enum class Wrong {
    MadeAgain,    ///< The first move once more, after the lesson took it.
    HalfWay,      ///< The first stroke, let go half-way.
    IntoTheNext,  ///< The first stroke, going on over the second.
};

/// The wrong move that each game's lessons are shown, with the mode for a game whose modes differ.
Wrong wrongMoveOf(std::string_view game, int mode) {
    if (game == "FLOW" || game == "BLOCKS" || game == "TANGRAM" || game == "RARUZU") return Wrong::HalfWay;
    if (game == "SHIKAKU" && mode == 0) return Wrong::IntoTheNext;
    return Wrong::MadeAgain;
}

// A lesson that keeps its order is shown a wrong move by the other-order test: its part out of turn.
TEST_P(Lessons, RefuseAWrongMoveAndShowIt) {
    if (kOrderBound.contains(GetParam())) GTEST_SKIP() << "a part out of turn is its wrong move";
    ASSERT_TRUE(game().home());
    for (const Lesson& lesson : lessonsOf(GetParam())) {
        SCOPED_TRACE(
            fmt::format("lesson {} {} {} {}", lesson.game, lesson.spot.mode, lesson.spot.package, lesson.spot.index));
        open(lesson);
        const std::vector<ProbeStroke> strokes = game().puzzle()->solvingStrokes();
        ASSERT_FALSE(strokes.empty());
        const ProbeStroke& first = strokes.front();
        std::vector<ProbeStroke> wrong;
        switch (wrongMoveOf(lesson.game, lesson.spot.mode)) {
            case Wrong::MadeAgain:
                for (const ProbeStroke& stroke : strokes) {
                    if (stroke.part != first.part) break;
                    game().play(stroke);
                    wrong.push_back(stroke);
                }
                game().wait(1);
                break;
            case Wrong::HalfWay: {
                // The taps that lead up to the first drag are made; the drag is let go half-way.
                const auto drag = std::ranges::find_if(strokes, [](const ProbeStroke& each) {
                    return each.points.size() > 1 && each.points.front() != each.points.back();
                });
                if (drag == strokes.end()) break;
                for (auto tap = strokes.begin(); tap != drag; ++tap) game().play(*tap);
                game().wait(1);
                wrong.push_back({.points = {drag->points.front(), (drag->points.front() + drag->points.back()) / 2.f}});
                break;
            }
            case Wrong::IntoTheNext:
                if (strokes.size() < 2) break;
                wrong.push_back(first);
                wrong.back().points.insert(wrong.back().points.end(), strokes[1].points.begin(),
                                           strokes[1].points.end());
                break;
        }
        if (lessonOver() || wrong.empty() || wrong.front().points.size() < (first.points.size() > 1 ? 2U : 1U)) {
            continue;  // a lesson of one move, made already
        }
        const std::string before = game().puzzle()->positionText();
        const int refused = timesRefused(game());
        for (const ProbeStroke& stroke : wrong) game().play(stroke);
        game().wait(1);
        EXPECT_EQ(game().puzzle()->positionText(), before) << "a wrong move changed the board";
        EXPECT_GT(timesRefused(game()), refused) << "a wrong move was not told";
        const auto* hand = game().find<frame::TutorialHand>("TutorialHand");
        EXPECT_TRUE(hand && hand->isVisible()) << "the hand does not show the step again";
        EXPECT_EQ(playInOrder(), 0) << "the lesson goes on from where it was";
        EXPECT_TRUE(lessonOver());
    }
}

std::vector<std::string> games() {
    std::vector<std::string> names;
    for (const GameInfo& info : allGames()) names.emplace_back(info.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Game, Lessons, testing::ValuesIn(games()));

}  // namespace
