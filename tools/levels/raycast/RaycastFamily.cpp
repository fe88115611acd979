/*
 * Builds the two tables of the laser game: the recipes that levels are drafted from, how a level
 * is rated and what it must pass. raycastFamily() wraps each recipe in a draft that turns down
 * boards which too many arrangements solve or, for a lesson, boards that the tutorial cannot
 * finish. tableOf() joins these drafts to the rating and to a proof, which repeats those checks on
 * a row read through levelOf() and adds the hints and, for the classic table, the kinds. The ids
 * in kNotes, kLessons, kindAllowedAt() and the pinned drafts have to agree, or the proof fails.
 */
#include "levels/raycast/RaycastFamily.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/raycast/rules/Puzzle.h"
#include "levels/raycast/Drafts.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace lasers {
namespace {

using namespace raycast;

/// The note of each of these levels brings in a kind of block, in the order of play.
constexpr std::pair<int, Kind> kNotes[] = {
    {24, Kind::Black}, {250, Kind::Transparency}, {50, Kind::Transfer}, {300, Kind::Refraction}};
// These are the ids that raycastFamily() pins to lessonOf(). A lesson pinned at an id that is not
// listed here would be held to checkFewSolve() in the proof.
constexpr int kLessons[] = {0, 1};
/// At most one arrangement in this many may solve a level. The lessons' boards are too small for that, so they may
/// have up to kLessonSolving.
constexpr int kFewestTries = 25;
constexpr int kLessonSolving = 3;

/// Whether so few of the ways of laying its blocks solve a level that it is a puzzle.
Status checkFewSolve(const Level& level) {
    // The ratio is tested by multiplying, so nothing is lost to rounding: 4 of 100 gives 100 > 100
    // and passes, 5 of 100 gives 125 > 100 and fails. A board with too many arrangements to count
    // fails as well.
    const std::optional<Arrangements> arrangements = countArrangements(level);
    if (!arrangements) return fail("too many arrangements to count");
    if (arrangements->solving * kFewestTries > arrangements->all) {
        return fail("{} of {} arrangements solve it", arrangements->solving, arrangements->all);
    }
    return {};
}

/// On a grid four times as fine as the cells, so that turning keeps every point whole.
levels::Point sidePoint(const Level& level, int cell, Side side) {
    // A cell's centre is at 4 * column + 2 and its sides are two away, so neighbours share the
    // point of their common side: the right of column 1 is 6 + 2 = 8, and the left of column 2 is
    // 10 - 2 = 8. Up is towards larger y.
    const int dx = side == Side::Left ? -2 : side == Side::Right ? 2 : 0;
    const int dy = side == Side::Down ? -2 : side == Side::Up ? 2 : 0;
    return {4 * level.column(cell) + 2 + dx, 4 * level.row(cell) + 2 + dy};
}

Status checkHints(const Level& level) {
    // Takes hints on a board of its own until none is left, and only then asks whether it is
    // solved, so hints that run out early count as a failure.
    Puzzle puzzle(level);
    while (puzzle.takeHint()) {
    }
    if (!puzzle.solved()) return fail("the hints do not solve it");
    return {};
}

Status checkLesson(const Level& level) {
    Puzzle puzzle(level);
    // The board has to become solved exactly at the last block. With two blocks, it must be
    // unsolved after step 0 and solved after step 1; a lesson solved too early fails just like one
    // that is never solved.
    for (int step = 0; step < std::ssize(level.blocks); ++step) {
        const std::optional<int> cell = puzzle.tutorialCell(step);
        if (!cell || !puzzle.drop(step, *cell)) return fail("the lesson cannot move block {}", step);
        if (puzzle.solved() != (step + 1 == std::ssize(level.blocks))) return fail("the lesson ends at step {}", step);
    }
    return {};
}

Status checkKinds(int id, const Level& level) {
    // Checks both directions: no block may be of a kind that its id does not allow yet, and a
    // level whose note presents a kind must have at least one block of it.
    for (const Block& block : level.blocks) {
        if (!kindAllowedAt(id, block.kind)) return fail("kind {} comes before its note", static_cast<int>(block.kind));
    }
    for (const auto& [noted, kind] : kNotes) {
        if (noted == id && std::ranges::count(level.blocks, kind, &Block::kind) == 0) {
            return fail("the note tells of kind {}, which is not there", static_cast<int>(kind));
        }
    }
    return {};
}

// The id is not known here, so the looser bound for lessons applies to every level: 3 of 36
// passes, as does 4 of 100, while 4 of 99 fails.
Result<Rating> rate(const Level& level) {
    const std::optional<Arrangements> arrangements = countArrangements(level);
    if (!arrangements) return fail("too many arrangements to count");
    // Only a lesson may have many of its arrangements solve it; the drafts and the proof hold the others to fewer.
    if (arrangements->solving > kLessonSolving && arrangements->solving * kFewestTries > arrangements->all) {
        return fail("{} of {} arrangements solve it", arrangements->solving, arrangements->all);
    }
    // Counts the blocks whose `fixed` is false. The solving count is negated below, so that fewer
    // solving arrangements give a larger first number.
    const int movable = static_cast<int>(std::ranges::count(level.blocks, false, &Block::fixed));
    return Rating{{-arrangements->solving, movable}, identityOf(level)};
}

/// A draft of a level that is not a lesson.
Draft puzzleOf(Recipe recipe) {
    // The draft is built once and kept in the closure; each call makes one attempt. An empty
    // result means that this attempt failed, be it in the draft, in reading its row or in
    // checkFewSolve().
    return [draft = draftOf(std::move(recipe))](Random& random) -> std::optional<Row> {
        std::optional<Row> row = draft(random);
        if (!row) return row;
        const auto level = levelOf(*row);
        if (!level || !checkFewSolve(*level)) return std::nullopt;
        return row;
    };
}

Draft lessonOf(Recipe recipe) {
    const Draft draft = draftOf(std::move(recipe));
    return [draft](Random& random) -> std::optional<Row> {
        std::optional<Row> row = draft(random);
        if (!row) return row;
        // Reads the row back into a level, so that the tutorial is tried on what the row really
        // says.
        const auto level = levelOf(*row);
        if (!level || !checkLesson(*level)) return std::nullopt;
        return row;
    };
}

Table tableOf(std::string file, std::vector<Package> packages, std::vector<std::pair<int, Recipe>> batches,
              std::map<int, Draft> pinned, bool classic) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "cells", "blocks", "fixedBlocks", "targets", "rays", "solution"};
    table.packages = std::move(packages);
    // Every batch goes through puzzleOf(), so lessons can enter a table only as pinned drafts.
    for (auto& [count, recipe] : batches) table.batches.push_back({count, puzzleOf(recipe), 4});
    table.pinned = std::move(pinned);
    table.rate = rateLevel(levelOf, rate);
    table.prove = [classic](int id, const Row& row) -> Status {
        const auto level = levelOf(row);
        if (!level) return level.failure();
        // kNotes and kindAllowedAt() speak of classic ids. The other table numbers its levels
        // apart from them, so its kinds are not checked.
        if (classic) {
            if (const Status checked = checkKinds(id, *level); !checked) return checked;
        }
        // Ids 0 and 1 are lessons in the classic table only; in the other table they must pass
        // checkFewSolve() like the rest.
        const bool lesson = classic && std::ranges::count(kLessons, id) > 0;
        if (!lesson) {
            if (const Status few = checkFewSolve(*level); !few) return few;
        }
        return prove(*level, lesson);
    };
    return table;
}

}  // namespace

std::string identityOf(const Level& level) {
    Figure figure(Lattice::Square);
    std::vector<levels::Point> cells;
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        if (level.isCell(cell)) cells.push_back({4 * level.column(cell) + 2, 4 * level.row(cell) + 2});
    }
    // The first argument keeps the sorts of points apart: 0 for cells, 1 for targets, 2 for
    // emitters and 10 or more for fixed blocks by kind. Holes show as cells that are absent.
    figure.add(0, cells);
    std::vector<levels::Point> targets;
    for (const Target& target : level.targets) targets.push_back(sidePoint(level, target.cell, target.side));
    figure.add(1, targets);
    for (const Emitter& emitter : level.emitters) {
        const levels::Point at = sidePoint(level, emitter.cell, emitter.side);
        const int dx = emitter.direction == kLeftUp || emitter.direction == kLeftDown ? -1 : 1;
        const int dy = emitter.direction == kLeftUp || emitter.direction == kRightUp ? 1 : -1;
        // The second point lies one diagonal step along the ray, so two emitters on the same side
        // that shoot different ways stay distinct.
        figure.add(2, {at, {at.x + dx, at.y + dy}});
    }
    // A movable block may be dropped on any cell, so only its kind tells levels apart; a fixed one keeps its cell.
    const std::vector<int> answer = level.answer();
    std::vector<int> movableKinds;
    for (std::size_t block = 0; block < level.blocks.size(); ++block) {
        const int kind = static_cast<int>(level.blocks[block].kind);
        if (!level.blocks[block].fixed) {
            movableKinds.push_back(kind);
            continue;
        }
        // `answer` is indexed like `level.blocks`, so a fixed block's cell is looked up by its
        // block number.
        figure.add(10 + kind, {{4 * level.column(answer[block]) + 2, 4 * level.row(answer[block]) + 2}});
    }
    // Sorting makes the order in which the blocks are listed irrelevant: kinds 2, 0, 0 and 0, 2, 0
    // both end in "#0,0,2".
    std::ranges::sort(movableKinds);
    return fmt::format("{}#{}", figure.identity(), fmt::join(movableKinds, ","));
}

bool kindAllowedAt(int id, Kind kind) {
    // Packages hold fifty ids but are not played in id order: 0, 5, 1, 6, 2, 3, 4. So id 260, in
    // package 5, may not show Transfer, while the lower id 60, in package 1, may. Each case rules
    // out the packages played before its kind's note.
    const int package = id / 50;
    switch (kind) {
        case Kind::Reflect: return true;
        case Kind::Black: return id >= 24;
        case Kind::Transparency: return package != 0;
        case Kind::Transfer: return package != 0 && package != 5;
        case Kind::Refraction: return package != 0 && package != 5 && package != 1;
    }
    return false;
}

Status prove(const Level& level, bool lesson) {
    // Each check starts from a fresh Puzzle, so moves made by one cannot help the next.
    if (Puzzle(level).solved()) return fail("it is solved at the start");
    if (const Status checked = checkHints(level); !checked) return checked;
    return lesson ? checkLesson(level) : Status{};
}

}  // namespace lasers

Family raycastFamily() {
    using lasers::Recipe;
    using raycast::Kind;
    const std::vector<Kind> reflect{Kind::Reflect};
    const std::vector<Kind> black{Kind::Reflect, Kind::Black};
    const std::vector<Kind> clear{Kind::Reflect, Kind::Black, Kind::Transparency};
    const std::vector<Kind> transfer{Kind::Reflect, Kind::Black, Kind::Transparency, Kind::Transfer};
    const std::vector<Kind> all{Kind::Reflect, Kind::Black, Kind::Transparency, Kind::Transfer, Kind::Refraction};
    // Takes the recipe by value, so setting `shows` leaves the batch's own recipe unchanged.
    const auto introducing = [](Recipe recipe, Kind kind) {
        recipe.shows = kind;
        return lasers::puzzleOf(recipe);
    };
    // In the order of play: packages 0, 5, 1, 6, 2, 3, 4. Each of the notes brings in a kind.
    // One block alone has too few ways to lie for a puzzle; the lessons teach it.
    const Recipe first{.columns = {3, 4}, .rows = {3, 4}, .kinds = reflect, .blocks = {2, 3}};
    const Recipe second{.columns = {4, 4}, .rows = {4, 4}, .kinds = black, .blocks = {2, 3}};
    const Recipe fifth{.columns = {4, 5}, .rows = {4, 4}, .kinds = clear, .blocks = {2, 3}, .holes = {0, 1}};
    const Recipe firstB{.columns = {4, 5}, .rows = {5, 5}, .kinds = transfer, .blocks = {2, 4}, .holes = {0, 1}};
    const Recipe sixth{.columns = {5, 5}, .rows = {5, 5}, .kinds = all, .blocks = {3, 4}, .holes = {0, 2}};
    const Recipe third{
        .columns = {5, 6}, .rows = {5, 5}, .kinds = all, .blocks = {3, 5}, .holes = {0, 2}, .targets = {1, 2}};
    const Recipe fourth{
        .columns = {5, 6}, .rows = {6, 6}, .kinds = all, .blocks = {4, 5}, .holes = {1, 2}, .targets = {1, 2}};
    const Recipe fifthB{.columns = {6, 6},
                        .rows = {6, 6},
                        .kinds = all,
                        .blocks = {4, 6},
                        .holes = {1, 3},
                        .emitters = {1, 2},
                        .targets = {2, 2}};
    const Recipe extension{.columns = {5, 6},
                           .rows = {5, 7},
                           .kinds = all,
                           .blocks = {4, 6},
                           .holes = {1, 3},
                           .emitters = {1, 2},
                           .targets = {1, 2}};
    // Nine cells give one block at most nine arrangements, so even a single solving one would fail
    // checkFewSolve(): 25 > 9. That is why the lessons go through lessonOf().
    const Recipe lesson{.columns = {3, 3}, .rows = {3, 3}, .kinds = reflect, .blocks = {1, 1}};
    Recipe secondLesson = lesson;
    secondLesson.blocks = {2, 2};

    // The classic counts follow the order of play and add up to 350, seven packages of fifty. The
    // kinds of each recipe must stay within what kindAllowedAt() grants to the ids it fills.
    return {
        "RARUZU",
        {"arrangements", "movable"},
        {
            lasers::tableOf("RaycastData.csv", classicPackages(),
                            {{24, first},
                             {26, second},
                             {50, fifth},
                             {50, firstB},
                             {50, sixth},
                             {50, third},
                             {50, fourth},
                             {50, fifthB}},
                            {{0, lasers::lessonOf(lesson)},
                             {1, lasers::lessonOf(secondLesson)},
                             {24, introducing(second, Kind::Black)},
                             {250, introducing(fifth, Kind::Transparency)},
                             {50, introducing(firstB, Kind::Transfer)},
                             {300, introducing(sixth, Kind::Refraction)}},
                            true),
            lasers::tableOf("expand/RaycastEXData.csv", extensionPackages({0}), {{150, extension}}, {}, false),
        },
    };
}

}  // namespace levels
