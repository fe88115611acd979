/*
 * Makes levels in which sliding tiles must form a track that brings a ball home. A draft lays a
 * random track, fills the rest of the board, fixes some tiles and scrambles the others by legal
 * slides, so a way back exists. It then solves the result and stores the track that this solution
 * rolls, repeating until the two agree. Rating measures the shortest solution, while the proof
 * replays a solution and confirms that the stored track can be laid.
 */
#include "levels/unroll/UnrollFamily.h"

#include <algorithm>

#include "base/NumberList.h"
#include "games/unroll/rules/Catalogue.h"
#include "games/unroll/rules/Puzzle.h"
#include "levels/shared/Figure.h"
#include "levels/shared/SideFirstRow.h"

namespace levels {
namespace tracks {
namespace {

using namespace unroll;

/// The search's limit, both when rating and in the proof.
constexpr int kMostPositions = 400'000;
// Used for the tiles beside the track, both in drafts and in the lesson.
constexpr float kBlankShare = 0.2f;

/// The cells of a random track that never runs into itself, or none.
std::optional<std::vector<int>> trackOf(const Level& board, int length, Random& random) {
    // A walk that gets stuck short of its length is dropped and begun again from a new random
    // cell. After 200 tries the caller gets nothing and gives up its draft.
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<int> track{random.below(board.cellCount())};
        std::vector<bool> used(board.cellCount(), false);
        used[track.front()] = true;
        while (std::ssize(track) < length) {
            std::vector<int> next;
            for (const Side side : kSides) {
                const int cell = board.neighbour(track.back(), side);
                // A negative neighbour means the edge of the board, so it must be tested before
                // `used` is indexed.
                if (cell >= 0 && !used[cell]) next.push_back(cell);
            }
            if (next.empty()) break;
            const int cell = random.pick(next);
            used[cell] = true;
            track.push_back(cell);
        }
        if (std::ssize(track) == length) return track;
    }
    return std::nullopt;
}

/// Kinds of the solved board: caps and the pieces that join the track, empty cells, and decoys elsewhere.
std::vector<int> solvedKinds(const Level& board, const std::vector<int>& track, int empties, Random& random) {
    // The -1 marks cells that have no piece yet, and the list of spare cells is built from it. The
    // track needs at least two cells, since each cap opens towards the cell next to it.
    std::vector<int> kinds(board.cellCount(), -1);
    kinds[track.front()] = capOpeningTo(board.sideOf(track.front(), track[1]));
    kinds[track.back()] = capOpeningTo(board.sideOf(track.back(), track[track.size() - 2]));
    for (std::size_t i = 1; i + 1 < track.size(); ++i) {
        // Each inner cell gets the piece that joins the side it was entered from to the side it is
        // left by, so the track is whole before scrambling.
        kinds[track[i]] = joining(board.sideOf(track[i], track[i - 1]), board.sideOf(track[i], track[i + 1]));
    }
    std::vector<int> spare;
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        if (kinds[cell] < 0) spare.push_back(cell);
    }
    random.shuffle(spare);
    for (std::size_t i = 0; i < spare.size(); ++i) {
        const bool blank = random.chance(kBlankShare);
        // The last `empties` of the shuffled spare cells become empty. With 9 spare cells and 2
        // empties those are i = 7 and i = 8, where 9 - i is 2 and 1. The gaps therefore lie off
        // the track.
        kinds[spare[i]] = std::ssize(spare) - static_cast<int>(i) <= empties ? kind::kEmpty
                          : blank                                            ? kind::kBlank
                                                                             : random.between(1, 6);
    }
    return kinds;
}

// The table counts cells from 1, so cell 12 is written as 13. Kinds are codes, not cells, and are
// joined without this shift.
std::string cellsText(const std::vector<int>& cells) {
    std::vector<int> numbers;
    for (const int cell : cells) numbers.push_back(cell + 1);
    return joinNumbers(numbers);
}

// The order must match the columns set in tableOf: size, track, fixed cells, kinds.
Row rowOf(int side, const std::vector<int>& track, const std::vector<int>& fixed, const std::vector<int>& kinds) {
    return {std::to_string(side), cellsText(track), cellsText(fixed), joinNumbers(kinds)};
}

/// Random slides from the solved board, never straight back.
void scramble(std::vector<int>& kinds, const Level& board, const std::vector<bool>& fixed, int slides, Random& random) {
    // Holds the cell that the last tile moved into; -1 matches no cell, so the first slide is
    // free.
    int last = -1;
    for (int done = 0; done < slides; ++done) {
        std::vector<std::pair<int, int>> choices;
        for (int empty = 0; empty < board.cellCount(); ++empty) {
            if (kinds[empty] != kind::kEmpty) continue;
            for (const Side side : kSides) {
                const int from = board.neighbour(empty, side);
                // Caps and fixed tiles stay where the solved board put them. Since each slide
                // moves a tile into a neighbouring gap, playing the slides backwards solves the
                // board again.
                if (from < 0 || from == last || fixed[from] || kinds[from] == kind::kEmpty || isCap(kinds[from]))
                    continue;
                choices.push_back({from, empty});
            }
        }
        // With every gap walled in the scramble ends early, and the later test for the fewest
        // slides decides whether the draft is still good enough.
        if (choices.empty()) return;
        const auto [from, to] = random.pick(choices);
        std::swap(kinds[from], kinds[to]);
        // The tile that went from 6 to 5 now lies in 5 and may not be the next to move; that would
        // undo the slide or waste it on the same tile.
        last = to;
    }
}

// Gives the cells in the order the ball rolls through them, which makes the result comparable with
// a level's track.
std::vector<int> cellsWalked(const Puzzle& puzzle) {
    std::vector<int> cells;
    for (const Roll& roll : puzzle.walk().rolls) cells.push_back(roll.cell);
    return cells;
}

// Replays the fixed lesson moves, which fit a board of side 4, and demands that the win comes with
// the last of them.
Status checkLesson(const Level& level) {
    if (level.side != 4) return fail("the lesson's board is {}", level.side);
    Puzzle puzzle(level);
    for (const Move move : kLessonMoves) {
        if (puzzle.solved()) return fail("the lesson is solved before its last slide");
        if (!puzzle.move(move)) return fail("the lesson cannot slide cell {}", move.cell);
    }
    if (!puzzle.solved()) return fail("the lesson's two slides do not bring the ball home");
    return {};
}

// Rates by the length of the solution found and then by the number of tiles that can move. A board
// already solved is refused before the search.
Result<Rating> rate(const Level& level) {
    const Puzzle start(level);
    if (start.solved()) return fail("it is solved at the start");
    const auto slides = findSlides(start, kMostPositions);
    if (!slides) return fail("the search finds no way home");
    const int movable = static_cast<int>(std::ranges::count(level.tileMovable, true));
    return Rating{{static_cast<int>(slides->size()), movable}, identityOf(level)};
}

Table tableOf(std::string file, std::vector<Package> packages, const std::vector<Recipe>& recipes, bool teaches) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "track", "fixedCells", "kinds"};
    table.packages = std::move(packages);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        // Recipe i fills package i, so there must be at least as many packages as recipes, in the
        // same order.
        table.batches.push_back({table.packages[i].count, draftOf(recipes[i]), 4});
    }
    if (teaches) table.pinned = {{Catalogue::kLessonLevel, lessonDraft()}};
    table.rate = rateLevel(levelOf, rate);
    table.prove = [teaches](int id, const Row& row) -> Status {
        const auto level = levelOf(row);
        if (!level) return level.failure();
        // The id alone does not make a lesson: another table may use the same number, so `teaches`
        // has to agree.
        return prove(*level, teaches && id == Catalogue::kLessonLevel);
    };
    return table;
}

/// Played in the order of their numbers, unlike those of most games.
std::vector<Package> classicInOrder() {
    std::vector<Package> packages;
    for (int number = 0; number < Catalogue::kClassicPackages; ++number) {
        // Package 3, for example, starts at id 150 and holds 50 levels.
        packages.push_back({fmt::format("classic {}", number), number * 50, 50});
    }
    return packages;
}

}  // namespace

Result<Level> levelOf(const Row& row) {
    return readSideFirst<Level>(row);
}

Draft draftOf(Recipe recipe) {
    return [recipe](Random& random) -> std::optional<Row> {
        Level board;
        // Only the side is set; that is enough for the questions about cells and neighbours asked
        // of this board.
        board.side = recipe.side;
        const int empties = random.between(recipe.emptyCells.least, recipe.emptyCells.most);
        const auto track = trackOf(board, random.between(recipe.trackCells.least, recipe.trackCells.most), random);
        if (!track) return std::nullopt;
        std::vector<int> kinds = solvedKinds(board, *track, empties, random);

        // Candidates for fixing are all tiles but the caps, on the track or off it.
        std::vector<int> loose;
        for (int cell = 0; cell < board.cellCount(); ++cell) {
            if (kinds[cell] != kind::kEmpty && !isCap(kinds[cell])) loose.push_back(cell);
        }
        random.shuffle(loose);
        // Limited by the number of loose tiles, so that the range taken from the list below stays
        // within it.
        const int fixedCount = std::min<int>(random.between(recipe.fixedTiles.least, recipe.fixedTiles.most),
                                             static_cast<int>(loose.size()));
        std::vector<int> fixed(loose.begin(), loose.begin() + fixedCount);
        std::ranges::sort(fixed);
        std::vector<bool> isFixed(board.cellCount(), false);
        for (const int cell : fixed) isFixed[cell] = true;

        // The fixed tiles are chosen before this step, while each tile still lies in its solved
        // place; fixed afterwards, a track piece could be held where it blocks the solution.
        scramble(kinds, board, isFixed, random.between(recipe.scrambleSlides.least, recipe.scrambleSlides.most),
                 random);
        // The level keeps the track that the search lays, which may be another than the one scrambled.
        std::vector<int> laid = *track;
        // Each round writes the row, solves it and compares the ball's path with the stored track.
        // If they differ, the path becomes the track and the row is tried again, with tiles and
        // fixed cells unchanged. A draft whose path still differs in the third round is dropped.
        for (int round = 0; round < 3; ++round) {
            Row row = rowOf(recipe.side, laid, fixed, kinds);
            const auto level = levelOf(row);
            if (!level) return std::nullopt;
            Puzzle puzzle(*level);
            const auto slides = findSlides(puzzle, kMostPositions);
            // Many random slides may cancel out, so the length of the solution counts here and not
            // the number of slides scrambled.
            if (!slides || std::ssize(*slides) < recipe.leastSlides) return std::nullopt;
            for (const Move slide : *slides) puzzle.move(slide);
            const std::vector<int> walked = cellsWalked(puzzle);
            if (walked == laid) return row;
            laid = walked;
        }
        return std::nullopt;
    };
}

Draft lessonDraft() {
    return [](Random& random) -> std::optional<Row> {
        // Down from the cap in the top left corner and along the bottom row, with its two gaps at cells 8 and 1.
        const std::vector<int> track{12, 8, 4, 0, 1, 2, 3};
        std::vector<int> kinds{4, 99, 2, 73, 1, 2, -1, -1, 99, 1, -1, -1, 74, -1, -1, -1};
        for (int& each : kinds) {
            // Fills the entries left at -1 with a blank or a decoy. The others stay as written, so
            // the path and its gaps are the same in each lesson drawn.
            if (each < 0) each = random.chance(kBlankShare) ? kind::kBlank : random.between(1, 6);
        }
        return rowOf(4, track, {}, kinds);
    };
}

// Draws the level as points, so that boards of the same form can be compared. Each tile is its
// centre plus one point per open side, and a tile with no opening is its centre alone.
std::string identityOf(const Level& level) {
    Figure figure(Lattice::Square);
    // A cell is 3 units wide with its centre in the middle. The right opening of cell 0 is then
    // (2, 1) and the left opening of its neighbour (3, 1), so openings that face each other stay
    // distinct.
    const auto centre = [&](int cell) { return Point{3 * level.column(cell) + 1, 3 * level.row(cell) + 1}; };
    const auto towards = [](Point point, Side side) {
        switch (side) {
            case Side::Up: return Point{point.x, point.y + 1};
            case Side::Down: return Point{point.x, point.y - 1};
            case Side::Left: return Point{point.x - 1, point.y};
            case Side::Right: return Point{point.x + 1, point.y};
            case Side::None: break;
        }
        return point;
    };
    std::vector<bool> fixed(level.cellCount(), false);
    for (const int cell : level.fixedCells) fixed[cell] = true;
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        const int each = level.kinds[cell];
        if (each == kind::kEmpty) continue;
        std::vector<Point> points{centre(cell)};
        for (const Side side : kSides) {
            if (reaches(each, side) || capOpening(each) == side) points.push_back(towards(centre(cell), side));
        }
        // The ends of the track are tested first, so they keep the roles 1 and 2 even if they are
        // listed as fixed. Among the rest, fixed and loose tiles differ, because the same picture
        // with another tile held is another puzzle.
        const int role = cell == level.track.front() ? 1 : cell == level.track.back() ? 2 : fixed[cell] ? 3 : 4;
        figure.add(role, std::move(points));
    }
    std::vector<Point> track;
    for (const int cell : level.track) track.push_back(centre(cell));
    // The track is added under a role of its own, so two boards with the same tiles but different
    // tracks are not taken for one.
    figure.add(5, std::move(track));
    return figure.identity();
}

Status prove(const Level& level, bool lesson) {
    Puzzle puzzle(level);
    if (puzzle.solved()) return fail("it is solved at the start");
    // Any way home will do here; the rating has counted the fewest slides.
    auto slides = findSomeSlides(puzzle, kMostPositions);
    // The second search runs when the first comes back empty; the level fails only if both do.
    if (!slides) slides = findSlides(puzzle, kMostPositions);
    if (!slides) return fail("the search finds no way home");
    for (const Move slide : *slides) {
        if (puzzle.solved()) return fail("it is solved before the last slide");
        if (!puzzle.move(slide)) return fail("the search's slide of cell {} is not allowed", slide.cell);
    }
    if (!puzzle.solved()) return fail("the slides do not bring the ball home");
    // If the ball happened to roll along the level's own track, nothing more is needed. Otherwise
    // both searches are tried again with the track as the aim, each from a fresh puzzle, since
    // this one has already been played to its end.
    if (cellsWalked(puzzle) != level.track && !findSomeSlides(Puzzle(level), kMostPositions, Aim::Track) &&
        !findSlides(Puzzle(level), kMostPositions, Aim::Track)) {
        return fail("its own track cannot be laid");
    }
    return lesson ? checkLesson(level) : Status{};
}

}  // namespace tracks

Family unrollFamily() {
    using tracks::Recipe;
    // Packages 0 to 4, played in that order.
    const std::vector<Recipe> classic{
        {4, {6, 8}, {2, 2}, {0, 1}, {4, 10}, 2},      {4, {7, 10}, {2, 2}, {0, 2}, {10, 24}, 4},
        {5, {8, 12}, {2, 2}, {1, 2}, {16, 40}, 6},    {5, {9, 14}, {2, 3}, {1, 3}, {24, 60}, 8},
        {6, {11, 18}, {2, 3}, {2, 4}, {40, 100}, 10},
    };
    const std::vector<Recipe> extension{{6, {10, 18}, {3, 3}, {4, 7}, {40, 120}, 10}};
    // Only the first table teaches and so pins the lesson; the extension has one package and one
    // recipe. The two labels name the measures in the order in which rate returns them.
    return {
        "UNROLL",
        {"slides", "loose tiles"},
        {
            tracks::tableOf("UnrollData.csv", tracks::classicInOrder(), classic, true),
            tracks::tableOf("expand/UnrollEXData.csv", extensionPackages({0}), extension, false),
        },
    };
}

}  // namespace levels
