#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/data/LevelRecords.h"
#include "core/progress/GameInfo.h"
#include "core/sound/SoundFiles.h"
#include "engine/scene/Ref.h"
#include "frame/IGameBase.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

// Outside a lesson, a move that the board does not take is told: by the family's own sign where it has one (a
// sound, a shake, a mark), and at least by its piece seen going back. A wrong state that the family marks shows its
// mark.

namespace {

using frame::ProbeStroke;
using Strokes = std::vector<ProbeStroke>;

/// What a wrong move should leave behind.
enum class Outcome {
    Refused,     ///< Nothing changes on the board, and the refusal is told.
    WrongState,  ///< The board takes it, and tells the wrong state that it leads to.
    Unmarked,    ///< The board takes it, and the mark that a right move earns does not show.
};

struct WrongMove {
    std::string game;
    LevelSpot spot;
    /// The strokes of the wrong move, made on the level just opened.
    std::function<Strokes(drive::Driver&)> strokes;
    Outcome outcome = Outcome::Refused;
    /// The family's own sounds of a refusal; a refusal told through the frame counts for every family.
    std::vector<Sfx> sounds;
    /// The mark of a wrong state, or of a right one for `Unmarked`.
    std::string mark;
    /// A family whose own drawing shows the piece going back (a rope swinging, a ball squashing), not the frame's.
    bool shownByItself = false;
    /// A thing of the board that a refused move leaves in its place, for a family that keeps no position.
    std::string still;
    /// A level of its own where the shipped ones have no short wrong move.
    std::function<std::unique_ptr<ChangedLevel>()> level;
};

Vec2 at(drive::Driver& game, const std::string& thing) {
    const std::optional<Vec2> where = game.puzzle()->whereIs(thing);
    EXPECT_TRUE(where) << thing;
    return where.value_or(Vec2{});
}

/// The first stroke of the answer that moves something.
ProbeStroke firstMove(drive::Driver& game) {
    for (const ProbeStroke& stroke : game.puzzle()->solvingStrokes()) {
        if (stroke.points.size() > 1 && stroke.points.front() != stroke.points.back()) return stroke;
    }
    ADD_FAILURE() << "the answer has no drag";
    return {};
}

/// The answer's first drag, let go above the board, where nothing may be laid.
Strokes offTheBoard(drive::Driver& game) {
    const ProbeStroke first = firstMove(game);
    if (first.points.empty()) return {};
    const Size window = game.puzzle()->size();
    const Vec2 above{window.width / 2, window.height / 2 + 560};
    return {{.points = {first.points.front(), (first.points.front() + above) / 2.f, above}}};
}

/// The answer's first drag turned a quarter: along no way that its piece goes.
Strokes across(drive::Driver& game) {
    const ProbeStroke first = firstMove(game);
    if (first.points.empty()) return {};
    const Vec2 from = first.points.front();
    const Vec2 way = first.points.back() - from;
    return {{.points = {from, from + Vec2{-way.y, way.x} * 0.5f, from + Vec2{-way.y, way.x}}}};
}

/// The answer's first drag the other way.
Strokes backwards(drive::Driver& game) {
    const ProbeStroke first = firstMove(game);
    if (first.points.empty()) return {};
    const Vec2 from = first.points.front();
    const Vec2 way = first.points.back() - from;
    return {{.points = {from, from - way * 0.5f, from - way}}};
}

ProbeStroke path(drive::Driver& game, std::string_view kind, const std::vector<int>& cells) {
    ProbeStroke stroke;
    for (const int cell : cells) stroke.points.push_back(at(game, fmt::format("{}/{}", kind, cell)));
    return stroke;
}

/// The answer's first swipe, made, and then once more: the ball lies against the wall that stopped it.
Strokes sameWayAgain(drive::Driver& game) {
    const ProbeStroke first = firstMove(game);
    if (first.points.empty()) return {};
    game.play(first);
    game.wait(2);
    return {first};
}

/// Box Match: a box with nothing above it, swiped up.
Strokes upFromTheTop(drive::Driver& game) {
    std::vector<Vec2> boxes;
    for (int cell = 0; game.puzzle()->whereIs(fmt::format("cell/{}", cell)); ++cell) {
        if (const auto box = game.puzzle()->whereIs(fmt::format("box/{}", cell))) boxes.push_back(*box);
    }
    const auto above = [&](Vec2 box) {
        return std::ranges::any_of(boxes, [&](Vec2 other) { return std::abs(other.x - box.x) < 1 && other.y > box.y; });
    };
    const auto top = std::ranges::find_if(boxes, [&](Vec2 box) { return !above(box); });
    if (top == boxes.end()) return {};
    return {{.points = {*top, *top + Vec2{0, 50}, *top + Vec2{0, 100}}}};
}

/// Sudoku: the answer's first number, then the same number in another open cell of its row.
Strokes twiceInARow(drive::Driver& game) {
    const Strokes answer = game.puzzle()->solvingStrokes();
    if (answer.empty()) return {};
    const int first = answer.front().part;
    Strokes strokes;
    for (const ProbeStroke& stroke : answer) {
        if (stroke.part == first) strokes.push_back(stroke);
    }
    for (const ProbeStroke& stroke : answer) {
        if (stroke.part != first && stroke.part / 9 == first / 9) {
            strokes.push_back({.points = {at(game, fmt::format("cell/{}", stroke.part))}});
            strokes.push_back(strokes[strokes.size() - 2]);
            return strokes;
        }
    }
    ADD_FAILURE() << "no second open cell in the first cell's row";
    return {};
}

/// Fill: a tap on the cell of the answer farthest from where the stroke starts.
Strokes farthest(drive::Driver& game) {
    const Strokes answer = game.puzzle()->solvingStrokes();
    if (answer.empty()) return {};
    const Vec2 head = answer.front().points.front();
    Vec2 far = head;
    for (const ProbeStroke& stroke : answer) {
        for (const Vec2& point : stroke.points) {
            if (glm::distance(point, head) > glm::distance(far, head)) far = point;
        }
    }
    return {{.points = {far}}};
}

/// Plumber: a hint bought, then a tap on a pipe that it laid.
Strokes hintedPipe(drive::Driver& game) {
    if (!game.tap("hit/1")) return {};
    game.wait(1);
    return {{.points = {at(game, "locked/0")}}};
}

/// Shikaku: the answer's first region, its stroke going on into the next region.
Strokes intoTheNext(drive::Driver& game) {
    const Strokes answer = game.puzzle()->solvingStrokes();
    if (answer.size() < 2) return {};
    ProbeStroke stroke = answer[0];
    stroke.points.insert(stroke.points.end(), answer[1].points.begin(), answer[1].points.end());
    return {stroke};
}

const std::vector<WrongMove>& wrongMoves() {
    static const std::vector<WrongMove> moves = {
        // A 3 by 3 board of two pairs, whose answer fills every cell: joined straight, they leave four empty.
        {.game = "FLOW",
         .spot = {0, 0, 1},
         .strokes =
             [](drive::Driver& game) {
                 return Strokes{path(game, "cell", {0, 3}), path(game, "cell", {6, 7, 8})};
             },
         .outcome = Outcome::WrongState,
         .mark = "unfilled",
         .level =
             [] {
                 return std::make_unique<ChangedLevel>("data/FlowData.csv",
                                                       FlowData{1, 3, "0^3|6^8", "0^1^2^5^4^3|6^7^8"});
             }},
        {.game = "BLOCKS", .spot = {0, 0, 2}, .strokes = offTheBoard, .sounds = {Sfx::ShapeGiveUp}},
        {.game = "SHIKAKU", .spot = {0, 0, 2}, .strokes = intoTheNext, .outcome = Outcome::Unmarked, .mark = "fit"},
        {.game = "TANGRAM", .spot = {0, 0, 2}, .strokes = offTheBoard, .sounds = {Sfx::ShapeGiveUp}},
        {.game = "FILL", .spot = {0, 0, 2}, .strokes = farthest},
        {.game = "UNBLOCK", .spot = {0, 0, 2}, .strokes = across},
        {.game = "BRIDGE", .spot = {0, 0, 2}, .strokes = backwards, .sounds = {Sfx::Prohibit}},
        {.game = "PLUMBER", .spot = {0, 0, 2}, .strokes = hintedPipe},
        {.game = "UNROLL", .spot = {0, 0, 2}, .strokes = backwards, .sounds = {Sfx::Prohibit}},
        {.game = "LOVE", .spot = {0, 0, 2}, .strokes = offTheBoard, .sounds = {Sfx::HueDisabled}},
        // Three points in a row: a stroke from the middle to an end can go no further.
        {.game = "UNICURSAL",
         .spot = {0, 0, 1},
         .strokes =
             [](drive::Driver& game) {
                 return Strokes{path(game, "point", {1, 0})};
             },
         .outcome = Outcome::WrongState,
         .sounds = {Sfx::Refused},
         .level =
             [] {
                 return std::make_unique<ChangedLevel>(
                     "data/UnicursalData.csv", UnicursalData{1, "3^3", "0^1^2", "0^1|1^2", "0^0^0", "0^0", "0^1^2"});
             }},
        {.game = "VEDIRIZ", .spot = {0, 0, 2}, .strokes = upFromTheTop},
        {.game = "SOKOBAN", .spot = {0, 0, 2}, .strokes = backwards, .sounds = {Sfx::Prohibit}},
        {.game = "SUDOKU",
         .spot = {0, 0, 2},
         .strokes = twiceInARow,
         .outcome = Outcome::WrongState,
         .mark = "conflict"},
        {.game = "ROPE", .spot = {0, 0, 2}, .strokes = offTheBoard, .shownByItself = true},
        {.game = "RARUZU", .spot = {0, 0, 2}, .strokes = offTheBoard},
        {.game = "FOLDING", .spot = {0, 0, 2}, .strokes = backwards, .mark = "refused"},
        {.game = "SPLAT", .spot = {0, 0, 2}, .strokes = sameWayAgain, .shownByItself = true, .still = "ball"},
    };
    return moves;
}

class WrongMoves : public GameTest, public testing::WithParamInterface<WrongMove> {
protected:
    int soundsPlayed() {
        int played = 0;
        for (const Sfx sound : GetParam().sounds) played += game().host().audio().timesPlayed(soundFile(sound));
        return played;
    }
};

TEST_P(WrongMoves, AreToldWhereTheyAreSeen) {
    const WrongMove& wrong = GetParam();
    ASSERT_TRUE(game().home());
    const std::unique_ptr<ChangedLevel> changed = wrong.level ? wrong.level() : nullptr;
    // The first level from the spot on that has no lesson.
    for (LevelSpot spot = wrong.spot; spot.index < wrong.spot.index + 5; ++spot.index) {
        openLevel(game(), wrong.game, spot);
        if (!game().puzzle()->isInTutorial()) break;
    }
    IGameBase& puzzle = *game().puzzle();
    ASSERT_FALSE(puzzle.isInTutorial()) << "a level without a lesson";
    game().wait(3);

    const Strokes strokes = wrong.strokes(game());
    ASSERT_FALSE(strokes.empty());
    const std::string before = puzzle.positionText();
    const std::optional<Vec2> stillAt = wrong.still.empty() ? std::nullopt : puzzle.whereIs(wrong.still);
    game().host().audio().clearPlayed();
    const int told = puzzle.refusalsTold();
    const int marks = wrong.mark.empty() ? 0 : puzzle.marksShown(wrong.mark);
    int marksSeen = marks;
    // Where every node of the board stands before the move, and which ones are then seen going back.
    std::map<const engine::Node*, std::pair<Vec2, float>> placed;
    puzzle.forEachNode([&](engine::Node& node) { placed[&node] = {node.position(), node.rotation()}; });
    std::vector<engine::Weak<engine::Node>> goingBack;
    for (const ProbeStroke& stroke : strokes) game().play(stroke);
    for (int tick = 0; tick < 40; ++tick) {
        if (!wrong.mark.empty()) marksSeen = std::max(marksSeen, puzzle.marksShown(wrong.mark));
        puzzle.forEachNode([&](engine::Node& node) {
            if (node.isVisible() && node.hasActions(IGameBase::kRefusalAction)) goingBack.emplace_back(&node);
        });
        game().wait(0.025f);
    }
    if (puzzle.refusalsTold() > told && wrong.outcome == Outcome::Refused) {
        for (const engine::Weak<engine::Node>& node : goingBack) {
            // A piece that the finger carried ends hidden under the piece it stands for.
            if (!node || !node->isVisible() || !placed.contains(node.get())) continue;
            EXPECT_EQ(node->position(), placed[node.get()].first) << "a refused piece did not come back to its place";
            EXPECT_EQ(node->rotation(), placed[node.get()].second) << "a refused piece did not turn back";
        }
    }
    SCOPED_TRACE(fmt::format("played {}", game().host().audio().played()));

    switch (wrong.outcome) {
        case Outcome::Refused:
            EXPECT_EQ(puzzle.positionText(), before) << "a wrong move changed the board";
            if (!wrong.still.empty()) {
                EXPECT_EQ(puzzle.whereIs(wrong.still), stillAt) << wrong.still << " moved";
            }
            EXPECT_TRUE(puzzle.refusalsTold() > told || soundsPlayed() > 0 || marksSeen > marks)
                << "a wrong move was not told";
            if (puzzle.refusalsTold() > told && !wrong.shownByItself) {
                EXPECT_FALSE(goingBack.empty()) << "a refused move was told, but no piece was seen going back";
            }
            break;
        case Outcome::WrongState:
            EXPECT_NE(puzzle.positionText(), before) << "the move was not made";
            EXPECT_TRUE(puzzle.refusalsTold() > told || soundsPlayed() > 0 || marksSeen > marks)
                << "a wrong state was not told";
            break;
        case Outcome::Unmarked:
            EXPECT_NE(puzzle.positionText(), before) << "the move was not made";
            EXPECT_EQ(puzzle.marksShown(wrong.mark), marks) << "a wrong region is marked as right";
            break;
    }
    EXPECT_FALSE(puzzle.isSolved());
}

std::string nameOf(const testing::TestParamInfo<WrongMove>& info) {
    return info.param.game;
}

INSTANTIATE_TEST_SUITE_P(Game, WrongMoves, testing::ValuesIn(wrongMoves()), nameOf);

TEST(WrongMovesTable, HoldsEveryGame) {
    std::vector<std::string> games;
    for (const WrongMove& wrong : wrongMoves()) games.push_back(wrong.game);
    for (const GameInfo& info : allGames()) EXPECT_NE(std::ranges::count(games, info.name), 0) << info.name;
}

}  // namespace
