#include "levels/splat/SplatFamily.h"

#include <algorithm>
#include <cstdint>

#include "base/NumberList.h"
#include "games/splat/rules/Catalogue.h"
#include "games/splat/rules/Puzzle.h"
#include "games/splat/rules/Search.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace paint {
namespace {

using namespace splat;

constexpr Direction kWays[] = {Direction::Down, Direction::Left, Direction::Up, Direction::Right};
/// Rolls tried while carving, for each one that stays.
constexpr int kTriesPerRoll = 40;
/// Of the rolls that would carve nothing new, the share kept.
constexpr float kRepeatChance = 0.15f;
/// The search of the fewest rolls gives up beyond this many positions.
constexpr int kMostPositions = 120'000;
/// Where it gives up, a search that keeps only the positions that have painted most finds a short answer.
constexpr int kSearchWidth = 1500;

enum class Carved : std::uint8_t { Rock, Floor, Stop };

Row rowOf(int columns, int rows, const std::vector<Carved>& carved, const std::vector<int>& stops) {
    Numbers cells;
    for (const Carved cell : carved) cells.push_back(cell == Carved::Floor ? 1 : 0);
    return {fmt::format("{}^{}", columns, rows), joinNumbers(cells), std::to_string(stops.front()), joinNumbers(stops)};
}

/// The cell that way on a board of that many columns and rows, or -1.
int stepFrom(int columns, int rows, int cell, Direction way) {
    const Step step = stepOf(way);
    const int row = cell / columns + step.rows;
    const int column = cell % columns + step.columns;
    return row < 0 || row >= rows || column < 0 || column >= columns ? -1 : row * columns + column;
}

std::optional<Row> carve(const Recipe& recipe, Random& random) {
    const int columns = random.between(recipe.columns.least, recipe.columns.most);
    const int rows = random.between(recipe.rows.least, recipe.rows.most);
    const int cells = columns * rows;
    const int wanted = cells * random.between(recipe.floor.least, recipe.floor.most) / 100;
    std::vector<Carved> carved(cells, Carved::Rock);
    int ball = random.below(cells);
    carved[ball] = Carved::Floor;
    int floor = 1;
    std::vector<int> stops{ball};
    for (int tries = 0; floor < wanted && tries < kTriesPerRoll * wanted; ++tries) {
        const Direction way = random.pick(kWays);
        // The roll may run over floor and rock, never through a stop's wall.
        std::vector<int> reach;
        for (int next = stepFrom(columns, rows, ball, way); next >= 0 && carved[next] != Carved::Stop;
             next = stepFrom(columns, rows, next, way)) {
            reach.push_back(next);
        }
        if (reach.empty()) continue;
        int length = random.between(1, static_cast<int>(reach.size()));
        // It stops only before something that is not floor.
        while (length > 0 && length < std::ssize(reach) && carved[reach[length]] == Carved::Floor) --length;
        if (length == 0) continue;
        // Rolls over painted floor only make the answer longer; a few are kept to let the maze double back.
        const auto fresh = std::count_if(reach.begin(), reach.begin() + length,
                                         [&](int cell) { return carved[cell] == Carved::Rock; });
        if (fresh == 0 && !random.chance(kRepeatChance)) continue;
        for (int step = 0; step < length; ++step) {
            if (carved[reach[step]] == Carved::Rock) ++floor;
            carved[reach[step]] = Carved::Floor;
        }
        if (length < std::ssize(reach)) carved[reach[length]] = Carved::Stop;
        ball = reach[length - 1];
        stops.push_back(ball);
    }
    if (floor < wanted) return std::nullopt;
    return rowOf(columns, rows, carved, stops);
}

/// The cells where the ball stops on those rolls, the start first.
std::vector<int> stopsOf(const Level& level, const std::vector<Direction>& rolls) {
    Puzzle puzzle(level);
    std::vector<int> stops{puzzle.ball()};
    for (const Direction way : rolls) {
        puzzle.roll(way);
        stops.push_back(puzzle.ball());
    }
    return stops;
}

}  // namespace

Result<Level> levelOf(const Row& row) {
    if (row.size() != 4) return fail("{} columns, not 4", row.size());
    return Level::parse({row[0], row[1], row[2], row[3]});
}

Draft draftOf(Recipe recipe) {
    return [recipe](Random& random) -> std::optional<Row> {
        std::optional<Row> row = carve(recipe, random);
        if (!row) return std::nullopt;
        const auto level = levelOf(*row);
        if (!level) return std::nullopt;
        const Puzzle start(*level);
        std::optional<std::vector<Direction>> rolls = fewestRolls(start, kMostPositions);
        // A wider search where the narrow one runs into a dead end.
        for (int width = kSearchWidth; !rolls && width <= 4 * kSearchWidth; width *= 4) {
            rolls = someRolls(start, width, static_cast<int>(level->answer.size()));
        }
        if (rolls && rolls->size() < level->answer.size()) (*row)[3] = joinNumbers(stopsOf(*level, *rolls));
        return row;
    };
}

Draft lessonDraft() {
    return [](Random& random) -> std::optional<Row> {
        constexpr int kSide = 5;
        // A loop: up column `left` from the start to `top`, right to `right`, down to `low`, left to `end`.
        const int left = random.between(0, 2), right = random.between(left + 2, kSide - 1);
        const int start = random.between(0, 2), top = random.between(start + 2, kSide - 1);
        const int low = random.between(start, top - 1), end = random.between(0, left);
        std::vector<Carved> carved(kSide * kSide, Carved::Rock);
        const auto open = [&](int row, int column) { carved[row * kSide + column] = Carved::Floor; };
        for (int row = start; row <= top; ++row) open(row, left);
        for (int column = left; column <= right; ++column) open(top, column);
        for (int row = low; row <= top; ++row) open(row, right);
        for (int column = end; column <= right; ++column) open(low, column);
        const std::vector<int> stops{start * kSide + left, top * kSide + left, top * kSide + right, low * kSide + right,
                                     low * kSide + end};
        Row row = rowOf(kSide, kSide, carved, stops);
        const auto level = levelOf(row);
        if (!level || !prove(*level, true)) return std::nullopt;
        return row;
    };
}

std::string identityOf(const Level& level) {
    Figure figure(Lattice::Square);
    std::vector<Point> floor;
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        if (level.isFloor(cell)) floor.push_back({level.column(cell), level.row(cell)});
    }
    figure.add(0, std::move(floor));
    figure.add(1, {{level.column(level.start), level.row(level.start)}});
    return figure.identity();
}

Status prove(const Level& level, bool lesson) {
    Puzzle puzzle(level);
    if (puzzle.solved()) return fail("it is painted at the start");
    for (int roll = 0; const auto way = puzzle.answerRoll(roll); ++roll) {
        if (puzzle.roll(*way).stop(level.stops[roll]) != level.stops[roll + 1])
            return fail("roll {} goes astray", roll);
    }
    if (!puzzle.solved()) return fail("the answer leaves {} cells unpainted", puzzle.unpainted());
    if (lesson) {
        const std::vector<Direction> swipes(std::begin(kLessonSwipes), std::end(kLessonSwipes));
        if (level.answer != swipes) return fail("the lesson's level is not painted by up, right, down and left");
    }
    return {};
}

}  // namespace paint

namespace {

/// `batches` gives each recipe with the levels that it drafts, in the order of play.
Table tableOf(std::string file, std::vector<Package> packages,
              const std::vector<std::pair<int, paint::Recipe>>& batches, bool lesson) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "cells", "start", "solution"};
    table.packages = std::move(packages);
    for (const auto& [count, recipe] : batches) table.batches.push_back({count, paint::draftOf(recipe), 6});
    if (lesson) table.pinned[splat::kLessonLevelId] = paint::lessonDraft();
    table.rate = [](const Row& row) -> Result<Rating> {
        const auto level = paint::levelOf(row);
        if (!level) return level.failure();
        int floor = 0;
        for (int cell = 0; cell < level->cellCount(); ++cell) floor += level->isFloor(cell) ? 1 : 0;
        return Rating{{static_cast<int>(level->answer.size()), floor}, paint::identityOf(*level)};
    };
    table.prove = [lesson](int id, const Row& row) -> Status {
        const auto level = paint::levelOf(row);
        if (!level) return level.failure();
        return paint::prove(*level, lesson && id == splat::kLessonLevelId);
    };
    return table;
}

}  // namespace

Family splatFamily() {
    using paint::Recipe;
    // In the order of play: packages 0, 5, 1, 6, 2, 3, 4; the floor grows from 14 cells to some 80.
    const std::vector<std::pair<int, Recipe>> classic{
        {50, {{5, 5}, {5, 6}, {55, 62}}},     {50, {{6, 6}, {6, 7}, {50, 58}}},  {50, {{7, 7}, {7, 8}, {48, 55}}},
        {50, {{7, 8}, {8, 9}, {46, 52}}},     {50, {{8, 9}, {9, 10}, {44, 50}}}, {50, {{9, 10}, {10, 12}, {42, 48}}},
        {50, {{11, 12}, {12, 14}, {40, 46}}},
    };
    // The extension is open from the start: it begins on boards of the second classic package and grows past the
    // last one.
    const std::vector<std::pair<int, Recipe>> extension{
        {25, {{6, 6}, {6, 7}, {50, 58}}},     {25, {{7, 8}, {8, 9}, {46, 52}}},     {25, {{9, 11}, {10, 12}, {42, 48}}},
        {25, {{11, 13}, {12, 15}, {40, 46}}}, {50, {{13, 16}, {15, 18}, {40, 46}}},
    };
    return {
        "SPLAT",
        {"rolls", "floor"},
        {
            tableOf("Splat_Data.csv", classicPackages(), classic, true),
            tableOf("expand/SplatEXData.csv", extensionPackages({0}), extension, false),
        },
    };
}

}  // namespace levels
