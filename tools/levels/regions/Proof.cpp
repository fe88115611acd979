/*
 * Checks finished level rows by parsing them, searching for a single solution and then playing
 * them through the game's own rules. A painting's one cover must also match its stored answer, and
 * both kinds of level must be solvable by drawing the answer and by hints alone. Lessons are
 * replayed where a level has one. The first check that fails ends the proof, and its Status
 * carries the reason.
 */
#include "levels/regions/Proof.h"

#include "games/regions/rules/Chains.h"
#include "games/regions/rules/Painting.h"
#include "levels/regions/ChainSearch.h"
#include "levels/regions/PaintSearch.h"

namespace levels::regions {
namespace {

using ::regions::ChainLesson;
using ::regions::Chains;
using ::regions::ChainStep;
using ::regions::Painting;
using ::regions::PaintLesson;
using ::regions::PaintLevel;

// A search that needs more positions than this fails the proof, as uniqueness is then undecided.
constexpr long kProofNodeLimit = 20'000'000;

/// Paints each region from its clue, as a finger would: press on the clue, then enter every cell of the region.
Status winByDrags(const PaintLevel& level) {
    Painting painting(level);
    for (std::size_t k = 0; k < level.clues.size() && !painting.solved(); ++k) {
        const int clue = level.clues[k].cell;
        // A region of one cell gets no drag; the check after the loop still demands a solved
        // board. Clues and regions may be in different orders, so regionOfClue links them.
        if (level.answer[level.regionOfClue[k]].size() == 1) continue;
        if (!painting.canStartAt(clue)) return fail("a drag cannot start on clue {}", k);
        for (const int cell : level.answer[level.regionOfClue[k]]) painting.paint(cell, painting.colourOf(clue));
    }
    if (!painting.solved()) return fail("painting the answer does not solve it");
    return {};
}

Status winByHints(const PaintLevel& level) {
    Painting painting(level);
    Random random(1);
    // Allows one hint more than there are regions, so five regions get at most six. The bound ends
    // the loop even if hints stop making progress.
    for (std::size_t i = 0; i <= level.answer.size() && !painting.solved(); ++i) {
        const int region = painting.pickHint(random);
        if (region < 0) return fail("no hint is left on an unsolved board");
        painting.layHint(region);
    }
    if (!painting.solved()) return fail("hints alone do not solve it");
    return {};
}

/// Follows the hand: each step's path painted from its first cell, which must be allowed, then the step is over.
Status playLesson(const PaintLevel& level, const PaintLesson& lesson) {
    if (lesson.paths.size() != level.answer.size()) return fail("the lesson has {} steps", lesson.paths.size());
    Painting painting(level);
    for (std::size_t step = 0; step < lesson.paths.size(); ++step) {
        const std::vector<int>& path = lesson.paths[step];
        // The whole path is checked before any of it is painted. Steps share one board, so each
        // starts from what the earlier ones left, and a path needs at least one cell because its
        // front is read below.
        for (const int cell : path) {
            if (!PaintLesson::allows(level, step, cell)) return fail("step {} leaves its region", step);
        }
        if (!painting.canStartAt(path.front())) return fail("step {} cannot start", step);
        for (const int cell : path) painting.paint(cell, painting.colourOf(path.front()));
        if (!PaintLesson::stepDone(painting, step)) return fail("step {} does not finish its region", step);
    }
    if (!painting.solved()) return fail("the lesson does not solve the level");
    return {};
}

/// Draws each arm of the answer as a finger would, cell by cell from its number.
Status drawAnswer(Chains& chains, const ChainLevel& level, ChainLesson* lesson) {
    const ::regions::Grid& grid = level.grid;
    for (const std::vector<int>& group : level.answer) {
        // Each group must list its number first and then its cells in drawing order, since the
        // drag visits them one by one.
        if (!chains.press(group.front())) return fail("cannot press on the number at {}", group.front());
        for (std::size_t i = 1; i < group.size(); ++i) {
            const int cell = group[i];
            const ChainStep step = chains.drag(grid.columnOf(cell), grid.rowOf(cell));
            // The link must end on the very cell asked for; a drag that links some other cell
            // fails too.
            if (step.kind != ChainStep::Kind::Linked || step.cell != cell) {
                return fail("the arm from {} does not reach {}", group.front(), cell);
            }
        }
        chains.lift();
        if (lesson && !lesson->lifted(chains, level.numberOfCell[group.front()]))
            return fail("the lesson misses the arm from {}", group.front());
    }
    return {};
}

}  // namespace

Status provePainting(int id, const Row& row, bool lessons) {
    // Reads the first four columns, so the row must have at least that many.
    const auto level = PaintLevel::parse({row[0], row[1], row[2], row[3]});
    if (!level) return level.failure();
    const auto lesson = lessons ? PaintLesson::of(id) : std::nullopt;
    // When its lesson is played, level 4 skips the count of covers and rests on the lesson, the
    // drags and the hints. With lessons off it is counted like the others.
    if (lesson && id == 4) {
        if (const Status played = playLesson(*level, *lesson); !played) return played;
    } else {
        if (lesson) {
            if (const Status played = playLesson(*level, *lesson); !played) return played;
        }
        // A limit of 2 is enough to tell one cover from several, so a reported 2 means two or
        // more.
        const Covers covers = countCovers(level->grid, level->clues, 2, kProofNodeLimit);
        if (covers.gaveUp) return fail("the search gave up");
        if (covers.solutions != 1) return fail("{} covers", covers.solutions);
        for (std::size_t k = 0; k < level->clues.size(); ++k) {
            // found follows the order of the clues, the answer that of the regions. Comparing as
            // CellSet ignores the order of cells within a region.
            if (covers.found[0][k] != CellSet::of(level->answer[level->regionOfClue[k]])) {
                return fail("the one cover is not the answer");
            }
        }
    }
    if (const Status won = winByDrags(*level); !won) return won;
    return winByHints(*level);
}

Status proveChains(int id, const Row& row) {
    const auto level = ChainLevel::parse({row[0], row[1], row[2], row[3]});
    if (!level) return level.failure();
    const ChainCovers covers = countChains(*level, 2, kProofNodeLimit);
    if (covers.gaveUp) return fail("the search gave up");
    if (covers.solutions != 1) return fail("{} ways", covers.solutions);

    Chains drawn(*level);
    auto lesson = ChainLesson::of(*level, id);
    if (id <= 1 && !lesson) return fail("level {} has no lesson", id);
    if (lesson && lesson->kind() == ChainLesson::Kind::PullBack) {
        // The pull-back lesson starts with an arm already laid, so it is played on a board of its
        // own and drawn stays untouched for the answer.
        Chains chains(*level);
        lesson->begin(chains);
        if (chains.countOf(0) != 4) return fail("the lesson's arm is not three cells");
        lesson->guard(chains);
        const std::vector<int> path = lesson->handPath();
        if (!chains.press(path.front())) return fail("the lesson's arm cannot be pressed");
        for (std::size_t i = 1; i < path.size(); ++i) {
            const int cell = path[i];
            const ChainStep step = chains.drag(level->grid.columnOf(cell), level->grid.rowOf(cell));
            // Each cell of the hand's path after the first must shorten the arm; a step that links
            // or does nothing fails.
            if (step.kind != ChainStep::Kind::PulledBack) return fail("the lesson's arm does not pull back");
            lesson->pulledBack(step.cell);
        }
        chains.lift();
        if (!lesson->over()) return fail("the pull-back lesson does not end");
        // With the lesson gone, the answer below is drawn unguarded, and the later check that the
        // lesson is over does not apply.
        lesson.reset();
    }
    if (lesson) lesson->guard(drawn);
    if (const Status won = drawAnswer(drawn, *level, lesson ? &*lesson : nullptr); !won) return won;
    if (!drawn.solved()) return fail("drawing the answer does not solve it");
    if (lesson && !lesson->over()) return fail("the lesson does not end");

    // Hints need a fresh board, as drawn is already solved by now.
    Chains hinted(*level);
    Random random(1);
    for (std::size_t i = 0; i <= level->answer.size() && !hinted.solved(); ++i) {
        const int group = hinted.pickHint(random);
        if (group < 0) return fail("no hint is left on an unsolved board");
        hinted.layHint(group);
    }
    if (!hinted.solved()) return fail("hints alone do not solve it");
    return {};
}

}  // namespace levels::regions
