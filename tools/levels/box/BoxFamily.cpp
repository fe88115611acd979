#include "levels/box/BoxFamily.h"

#include "games/box/rules/Catalogue.h"
#include "games/box/rules/Puzzle.h"
#include "games/box/rules/Search.h"
#include "levels/box/Drafts.h"

namespace levels {
namespace boxes {
namespace {

using box::Direction;
using box::Puzzle;

/// Positions that the proof of no shorter answer may visit.
constexpr long kProofBudget = 3'000'000;
/// Positions that counting the winning orders may visit; past it the count is what was found.
constexpr long kCountBudget = 20'000;

/// The guided step played by a swipe from one of its boxes: the first box in its own direction, or for a swap the
/// other box the opposite way.
Status playGuided(Puzzle& puzzle, bool fromOther) {
    const auto step = puzzle.guideStep();
    if (!step) return fail("the guidance stops before the end");
    const int columns = puzzle.level().columns;
    const bool swap = puzzle.board().at(step->to) >= 0;
    const int cell = fromOther && swap ? step->to : step->from;
    const int target = cell == step->from ? step->to : step->from;
    const auto move = puzzle.swipe(cell, box::directionOf(columns, cell, target));
    if (!move) return fail("the guided step {}^{} is refused", step->from, step->to);
    puzzle.play(*move);
    return {};
}

/// Plays the answer as a guided replay, from either box of each step; with `resumeAt`, saves there and goes on in a
/// fresh puzzle from the saved line.
Status playGuidance(const box::Level& level, bool lesson, int resumeAt) {
    Puzzle puzzle(level);
    if (lesson) {
        puzzle.startTutorial();
    } else if (!puzzle.startHint()) {
        return fail("the hint is refused");
    }
    for (int step = 0; step < level.limit(); ++step) {
        if (step == resumeAt && !lesson) {
            Puzzle again(level);
            if (const Status restored = again.restore(puzzle.resume()); !restored) {
                return fail("the hint's line after {} steps: {}", step, restored.error());
            }
            puzzle = std::move(again);
        }
        if (puzzle.solved()) return fail("it is solved after {} steps", step);
        if (const Status played = playGuided(puzzle, step % 2 == 1); !played) return played;
    }
    if (!puzzle.solved()) return fail("the guidance does not clear the board");
    return {};
}

Status prove(int id, const box::Level& level, bool classic) {
    const box::Board start(level.columns, level.rows, level.boxes);
    bool cut = false;
    if (box::findClearing(start, level.limit() - 1, kProofBudget, &cut)) return fail("a shorter answer clears it");
    if (cut) return fail("no shorter answer is not proven");
    if (const Status hinted = playGuidance(level, false, level.limit() / 2); !hinted) return hinted;
    if (box::teaches(id, !classic)) {
        if (level.limit() != box::kLessonMoves[id]) return fail("the lesson takes {} moves", level.limit());
        if (const Status taught = playGuidance(level, true, -1); !taught) return taught;
    }
    // A position saved in the middle of free play comes back whole.
    Puzzle free(level);
    const box::Step& first = level.solution.front();
    free.play(*free.swipe(first.from, box::directionOf(level.columns, first.from, first.to)));
    if (!free.solved()) {
        Puzzle again(level);
        if (const Status restored = again.restore(free.resume()); !restored) return restored;
    }
    return {};
}

/// Moves first, then fewer orders of moves that win.
Result<Rating> rate(const box::Level& level) {
    const box::Board start(level.columns, level.rows, level.boxes);
    const box::Count ways = box::countClearings(start, level.limit(), kCountBudget);
    if (ways.ways == 0 && !ways.cut) return fail("no order of its moves clears it");
    return Rating{{level.limit(), -static_cast<int>(std::min<long>(ways.ways, 1'000'000))}, identityOf(level)};
}

Table tableOf(std::string file, std::vector<Package> packages, const std::vector<std::pair<int, Recipe>>& batches,
              std::map<int, Draft> pinned, bool classic) {
    Table table;
    table.file = std::move(file);
    table.columns = columns();
    table.packages = std::move(packages);
    for (const auto& [count, recipe] : batches) table.batches.push_back({count, draftOf(recipe), recipe.surplus});
    table.pinned = std::move(pinned);
    table.rate = rateLevel(levelOf, rate);
    table.prove = [classic](int id, const Row& row) -> Status {
        const auto level = levelOf(row);
        return level ? prove(id, *level, classic) : level.failure();
    };
    return table;
}

}  // namespace
}  // namespace boxes

Family boxFamily() {
    using boxes::Recipe;
    constexpr int kPackage = 50;
    // In the order of play: classic packages 0, 5, 1, 6, 2, 3, 4.
    const std::vector<std::pair<int, Recipe>> classic{
        {kPackage, {{4, 5}, {4, 5}, {1, 2}, 3, 14, 3}}, {kPackage, {{5, 5}, {5, 6}, {2, 2}, 3, 16, 3}},
        {kPackage, {{5, 6}, {5, 6}, {2, 3}, 4, 18, 3}}, {kPackage, {{6, 6}, {6, 7}, {3, 3}, 4, 20, 3}},
        {kPackage, {{6, 7}, {6, 7}, {3, 4}, 4, 22, 3}}, {kPackage, {{7, 7}, {7, 8}, {4, 4}, 5, 22, 3}},
        {kPackage, {{7, 8}, {7, 8}, {4, 5}, 5, 24, 3}},
    };
    const std::map<int, Draft> lessons{
        {0, boxes::draftOf({{4, 4}, {3, 4}, {1, 1}, 2, 8, 1})},
        {1, boxes::draftOf({{4, 4}, {4, 4}, {1, 1}, 3, 10, 1})},
        {2, boxes::draftOf({{4, 5}, {4, 5}, {2, 2}, 3, 12, 1})},
    };
    // Tall stacks: narrow boards of many rows.
    const std::vector<std::pair<int, Recipe>> stacks{
        {75, {{4, 5}, {7, 8}, {2, 3}, 3, 18, 3}},
        {75, {{5, 5}, {8, 8}, {3, 3}, 4, 20, 3}},
        {75, {{5, 6}, {8, 8}, {3, 4}, 4, 22, 3}},
        {75, {{6, 6}, {8, 8}, {4, 5}, 5, 24, 3}},
    };
    return {
        "VEDIRIZ",
        {"moves", "answers, negated"},
        {
            boxes::tableOf(std::string(box::kClassicFile), classicPackages(), classic, lessons, true),
            boxes::tableOf(std::string(box::kExtensionFile), extensionPackages({0, 1}), stacks, {}, false),
        },
    };
}

}  // namespace levels
