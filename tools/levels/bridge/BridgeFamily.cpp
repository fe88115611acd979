/*
 * Builds the two level tables of the game and supplies the callbacks that grade and check their
 * rows. Grading solves a level and turns the effort into a Rating, refusing any level without
 * exactly one solution. Checking then plays the level on fresh Puzzle objects: by drags, by hints,
 * from a saved position and, for a lesson, by its scripted steps. The checks share no state, and
 * the first one to fail gives the reason.
 */
#include "levels/bridge/BridgeFamily.h"

#include "games/bridge/rules/Catalogue.h"
#include "games/bridge/rules/Puzzle.h"
#include "levels/bridge/Drafts.h"
#include "levels/bridge/Solver.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace bridging {
namespace {

using namespace bridge;

// Side of the square boards of the two pinned lessons.
constexpr int kLessonSide = 5;

Vec2 centreOf(const Board& board, const Level& level, int island) {
    return board.centre(level.islands[island].row, level.islands[island].column);
}

// Asks for the neighbour in each direction in turn; None means that `to` is next to `from` in none
// of them.
Direction wayTo(const Level& level, int from, int to) {
    for (const Direction towards : kDirections) {
        if (level.neighbour(from, towards) == to) return towards;
    }
    return Direction::None;
}

/// A drag from one island's centre to the other's, as the screen would see it at each step of the way.
Status dragBetween(Puzzle& puzzle, const Board& board, int from, int to) {
    const Level& level = puzzle.level();
    const Direction towards = wayTo(level, from, to);
    const Vec2 start = centreOf(board, level, from);
    const Vec2 end = centreOf(board, level, to);
    Drag last;
    // The division is in floats, so the finger moves by eighths and step 8 lands on the far
    // centre. Only the last reading is judged, and the bridge itself is laid by the add below.
    for (int step = 1; step <= 8; ++step) last = puzzle.drag(board, from, start + (end - start) * (step / 8.0f));
    if (last.direction != towards) return fail("a drag from island {} to {} does not reach it", from, to);
    const auto line = level.lineBetween(from, to);
    if (!line || !puzzle.add(*line)) return fail("a drag from island {} to {} adds nothing", from, to);
    return {};
}

Status checkDrags(const Level& level) {
    Puzzle puzzle(level);
    const Board board(level.side);
    for (int line = 0; line < std::ssize(level.lines); ++line) {
        // A line is dragged once for each bridge of its answer: a double takes two drags, one from
        // either end, and a line with answer 0 takes none.
        for (int bridge = 0; bridge < level.lines[line].answer; ++bridge) {
            // Every other drag goes the other way.
            const bool back = (line + bridge) % 2 == 1;
            const int from = back ? level.lines[line].second : level.lines[line].first;
            const int to = back ? level.lines[line].first : level.lines[line].second;
            // Asked before each drag, so a board that counts as solved with a bridge still to come
            // is refused.
            if (puzzle.solved()) return fail("it is solved before its last bridge");
            if (const Status dragged = dragBetween(puzzle, board, from, to); !dragged) return dragged;
        }
    }
    if (!puzzle.solved()) return fail("the solution's drags do not solve it");
    return {};
}

// Starts from an empty board and lays nothing but hints, so they alone must lead to the end.
Status checkHints(const Level& level) {
    Puzzle puzzle(level);
    // The seed comes from the level, so a failure comes back the same on the next run.
    Random random(static_cast<std::uint32_t>(level.lines.size()));
    // Allows one hint more than there are lines, so hints that make no headway end in a failure
    // and not in an endless loop.
    for (int hint = 0; hint <= std::ssize(level.lines) && !puzzle.solved(); ++hint) {
        const auto next = puzzle.nextHint(random);
        if (!next) return fail("no hint on an unsolved board");
        puzzle.layHint(*next);
    }
    if (!puzzle.solved()) return fail("the hints do not solve it");
    return {};
}

Status checkResume(const Level& level) {
    Puzzle puzzle(level);
    for (int line = 0; line < std::ssize(level.lines); line += 2) {
        for (int bridge = 0; bridge < level.lines[line].answer; ++bridge) puzzle.add(line);
    }
    Random random(1);
    if (!puzzle.solved()) {
        // One hint on top puts a hinted bridge into the saved position beside those added by hand.
        if (const auto hint = puzzle.nextHint(random)) puzzle.layHint(*hint);
    }
    // A small level may be finished by now, and then there is no half-way position left to test.
    if (puzzle.solved()) return {};
    Puzzle resumed(level);
    if (const Status restored = resumed.restorePosition(puzzle.savePosition()); !restored) {
        return fail("a saved position does not resume: {}", restored.error());
    }
    // Saving again after the restore shows whether anything was lost, even where the restore
    // itself reported no error.
    if (resumed.savePosition() != puzzle.savePosition()) return fail("a resumed position is not the saved one");
    return {};
}

// Lays the bridges that the lesson starts with, then performs its steps: a tap must take a bridge
// away and a drag must add one. The board may become solved only by the last step.
Status checkLesson(const Level& level, int id) {
    const std::optional<Lesson> lesson = lessonOf(id, level);
    if (!lesson) return fail("level {} does not have the shape of its lesson", id);
    Puzzle puzzle(level);
    const Board board(level.side);
    for (const Lesson::Laid& laid : lesson->laid) {
        for (int bridge = 0; bridge < laid.bridges; ++bridge) puzzle.add(laid.line);
    }
    for (const LessonStep& step : lesson->steps) {
        if (puzzle.solved()) return fail("the lesson is solved before its last step");
        if (step.kind == LessonStep::Kind::Tap) {
            if (!puzzle.takeOne(step.line)) return fail("the lesson's tap takes nothing");
        } else if (const Status dragged = dragBetween(puzzle, board, step.from, step.to); !dragged) {
            return dragged;
        }
    }
    if (!puzzle.solved()) return fail("the lesson's steps do not solve it");
    return {};
}

// Passes come before guesses, in the order of the labels that bridgeFamily gives.
Result<Rating> rate(const Level& level) {
    const Effort effort = countSolutions(level);
    if (effort.solutions != 1) return fail("{} solutions", effort.solutions == 0 ? "no" : "several");
    return Rating{{effort.passes, effort.guesses}, identityOf(level)};
}

Table tableOf(std::string file, std::vector<Package> packages, const std::vector<Recipe>& recipes, int perBatch,
              bool classic) {
    Table table;
    table.file = std::move(file);
    // Must follow the order in which the drafts fill a row; levelOf reads the first four.
    table.columns = {"size", "islands", "solution", "counts", "spare"};
    table.packages = std::move(packages);
    for (const Recipe& recipe : recipes) table.batches.push_back({perBatch, draftOf(recipe), 6});
    if (classic) {
        // The lessons are pinned to the ids 0 and 2, each with its own draft in place of a batch
        // recipe.
        table.pinned = {{0, firstLessonOf(kLessonSide)}, {2, secondLessonOf(kLessonSide)}};
    }
    table.rate = rateLevel(levelOf, rate);
    table.prove = [classic](int id, const Row& row) -> Status {
        const auto level = levelOf(row);
        if (!level) return level.failure();
        // Ids alone do not make a lesson: the extension table may use the same number, so
        // `classic` has to hold as well.
        return prove(*level, classic && isLesson(id) ? std::optional<int>(id) : std::nullopt);
    };
    return table;
}

}  // namespace

std::string identityOf(const Level& level) {
    Figure figure(Lattice::Square);
    // The board's corners: a board is not the same with its islands shifted on it.
    const int last = level.side - 1;
    figure.add(0, {{0, 0}, {last, 0}, {0, last}, {last, last}});
    // Only islands and their numbers count, not the bridges. That is enough because a rated level
    // has one solution, which its islands settle.
    for (const Island& island : level.islands) figure.add(island.number, {{island.column, island.row}});
    return figure.identity();
}

// Counts the solutions anew, so the proof does not depend on the level having been rated. The
// checks by play come after it, since they follow the stored answer.
Status prove(const Level& level, std::optional<int> lesson) {
    if (const Effort effort = countSolutions(level); effort.solutions != 1) {
        return fail("it has {} solutions", effort.solutions == 0 ? "no" : "several");
    }
    if (const Status checked = checkDrags(level); !checked) return checked;
    if (const Status checked = checkHints(level); !checked) return checked;
    if (const Status checked = checkResume(level); !checked) return checked;
    return lesson ? checkLesson(level, *lesson) : Status{};
}

}  // namespace bridging

// Each recipe gives the side of the board and the least and most islands, so the first classic
// batch has 5 by 5 boards with 5 to 7 islands. The other fields keep their defaults.
Family bridgeFamily() {
    using bridging::Recipe;
    // In the order of play: packages 0, 5, 1, 6, 2, 3, 4.
    const std::vector<Recipe> classic{
        {5, {5, 7}}, {6, {7, 9}}, {7, {9, 12}}, {7, {11, 14}}, {8, {13, 17}}, {9, {16, 21}}, {10, {20, 26}},
    };
    const std::vector<Recipe> extension{
        {8, {14, 18}}, {9, {17, 22}}, {10, {21, 27}}, {10, {23, 29}}, {11, {25, 32}}, {12, {29, 37}},
    };
    // The classic batches ask for 7 times 50, or 350 levels, and the extension for 6 times 75, or
    // 450.
    return {
        "BRIDGE",
        {"passes", "guesses"},
        {
            bridging::tableOf("BridgeData.csv", classicPackages(), classic, 50, true),
            bridging::tableOf("expand/BridgeEXData.csv", extensionPackages({0, 1, 2}), extension, 75, false),
        },
    };
}

}  // namespace levels
