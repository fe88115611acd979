/*
 * Proves a finished level by playing it. Its answer is carried out on fresh puzzles as strokes, as
 * hints and, for a lesson, as the tutorial asks, and each run has to end solved; other checks look
 * at the level itself. prove returns the first failure that it meets.
 */
#include "levels/connect/Proof.h"

#include <algorithm>

#include "games/connect/rules/PairColors.h"
#include "games/connect/rules/Tutorial.h"
#include "levels/connect/Shape.h"
#include "levels/connect/Uniqueness.h"

namespace levels {
namespace {

using namespace flow;

void perform(Puzzle& puzzle, const Gesture& gesture) {
    puzzle.touchDown(gesture.front());
    for (const Target target : gesture) puzzle.moveTo(target);
    puzzle.lift();
}

bool winsByStrokes(const Level& level) {
    Puzzle puzzle(level);
    // One puzzle takes all the strokes, so a later path must not spoil an earlier one.
    for (const Path& path : level.answer) {
        for (const Gesture& gesture : gesturesFor(level.board, path)) perform(puzzle, gesture);
    }
    return puzzle.paths().solved();
}

bool winsByHints(const Level& level) {
    Puzzle puzzle(level);
    while (const std::optional<int> hint = puzzle.nextHint()) puzzle.layHint(*hint);
    return puzzle.paths().solved();
}

bool winsAsTutorial(const Level& level) {
    Puzzle puzzle(level);
    for (Tutorial tutorial(puzzle); !tutorial.finished();) {
        const Gesture gesture = tutorial.lesson().gesture;
        // Read before the gesture is played, so that check is asked about the colour it started
        // on.
        const Colour colour = puzzle.paths().colourAt(gesture.front().node);
        perform(puzzle, gesture);
        if (!tutorial.check(colour)) return false;
    }
    return puzzle.paths().solved();
}

}  // namespace

bool usesItsBoard(const Level& level) {
    const auto warps = [&](const Path& path) { return !warpCrossings(level.board, path).empty(); };
    switch (level.board.kind()) {
        // A bridge board is judged by its last node alone, without a look at the answer; squares
        // and hexagons pass by default.
        case BoardKind::Bridge: return level.board.isBridge(level.board.nodeCount() - 1);
        case BoardKind::Cube: return wrapsRoundCube(level);
        case BoardKind::Warps: return std::ranges::any_of(level.answer, warps);
        default: return true;
    }
}

Status prove(int id, const Level& level) {
    const BoardKind kind = level.board.kind();
    if (hasOtherSolution(level)) return fail("it has a second solution");
    if (!winsByStrokes(level)) return fail("drawing its answer does not win");
    if (!winsByHints(level)) return fail("its hints do not win");
    if (isLesson(kind, id) && !winsAsTutorial(level)) return fail("its lessons do not win");
    if (offersTips(kind, id) && !canBeLeftUnfilled(level)) return fail("its tips can never show");
    if (!usesItsBoard(level)) return fail("its answer makes no use of the board");
    if (!coloursTellApart(level)) return fail("two of its pairs that lie close have colours that look alike");
    return {};
}

}  // namespace levels
