/*
 * Builds the two tables of pipe levels and holds the checks that a level must pass. tableOf turns
 * recipes into batches of drafts and hands over two callbacks: rate, which accepts a level with
 * exactly one answer and records the effort of finding it, and prove, which parses a row again and
 * runs the full set of checks. Both rest on countSolutions, while the checks on networks, hints
 * and the lesson play the level through a Puzzle. identityOf gives rate the key under which
 * equivalent boards count as one.
 */
#include "levels/pipes/PipesFamily.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "games/pipes/rules/Puzzle.h"
#include "levels/pipes/Drafts.h"
#include "levels/pipes/Solver.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace plumbing {
namespace {

using namespace pipes;

constexpr int kTutorialLevel = 0;

int recoloured(int colour, const std::array<int, 4>& primaries) {
    if (colour >= 1 && colour <= 3) return primaries[colour];
    if (colour < kMixOf12 || colour > kMixOf13) return colour;
    // The pairs follow the order of the mix constants, so the subtraction picks the pair. With
    // primaries {0, 2, 1, 3} the mix of 2 and 3 becomes that of 1 and 3: (1 << 1) | (1 << 3) = 10.
    const int mixes[][2] = {{1, 2}, {2, 3}, {1, 3}};
    const auto [a, b] = mixes[colour - kMixOf12];
    return shownColour((1 << primaries[a]) | (1 << primaries[b]));
}

Point offset(Point centre, Side side) {
    switch (side) {
        case Up: return {centre.x, centre.y + 1};
        case Down: return {centre.x, centre.y - 1};
        case Left: return {centre.x - 1, centre.y};
        case Right: return {centre.x + 1, centre.y};
    }
    return centre;
}

/// Pieces that meet in the answer, sinks included.
std::vector<int> networksOf(const Level& level, const Puzzle& answer) {
    // Each piece starts as its own root, and two roots are joined only where openings face each
    // other from both sides, so a dead end joins nothing.
    std::vector<int> parent(level.pieces.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto find = [&](int piece) {
        while (parent[piece] != piece) piece = parent[piece];
        return piece;
    };
    for (int piece = 0; piece < std::ssize(level.pieces); ++piece) {
        for (const Side side : kSides) {
            if (!(answer.openings(piece) & side)) continue;
            const int across = level.neighbour(level.pieces[piece].cell, side);
            if (across < 0) continue;
            for (const int other : level.piecesOf[across]) {
                if (answer.openings(other) & opposite(side)) parent[find(piece)] = find(other);
            }
        }
    }
    for (int& each : parent) each = find(each);
    return parent;
}

// Walks the roots and gathers the pieces of each. A piece that joins nothing is a network of its
// own and fails here, since it cannot be both source and sink.
Status checkNetworks(const Level& level) {
    Puzzle answer(level);
    answer.showAnswer();
    const std::vector<int> network = networksOf(level, answer);
    for (int root = 0; root < std::ssize(network); ++root) {
        if (network[root] != root) continue;
        int primaries = 0;
        bool hasSink = false;
        for (int piece = 0; piece < std::ssize(network); ++piece) {
            if (network[piece] != root) continue;
            const Piece& each = level.pieces[piece];
            // One bit per colour: sources 1 and 3 give 2 | 8 = 10, and two sources of one colour
            // count as one.
            if (each.shape == Shape::Source) primaries |= 1 << each.colour;
            hasSink = hasSink || each.shape == Shape::Sink;
        }
        if (primaries == 0 || !hasSink) return fail("a network lacks a source or a sink");
        if (shownColour(primaries) == kAllPrimaries) return fail("a network carries all three primaries");
    }
    return {};
}

Status checkHints(const Level& level) {
    if (level.turnable.size() < 3) return fail("only {} pieces for the hints", level.turnable.size());
    Puzzle puzzle(level);
    std::vector<int> order(level.turnable.size());
    // Filled from the back, so three pieces give the order 2, 1, 0, with each index exactly once.
    std::iota(order.rbegin(), order.rend(), 0);
    puzzle.drawHintOrder(order);
    while (const auto hint = puzzle.nextHint()) puzzle.layHint(*hint);
    if (!puzzle.flood().solved()) return fail("the hints do not solve it");
    return {};
}

Status checkLesson(const Level& level) {
    if (std::ranges::any_of(level.cells,
                            [](CellKind kind) { return kind != CellKind::Single && kind != CellKind::Empty; })) {
        return fail("the lesson has a crossing or a double elbow");
    }
    Puzzle puzzle(level);
    // The board is flooded before each tap, so a lesson that comes out solved with steps left over
    // is refused.
    for (int step = 0; puzzle.tutorialCell(step); ++step) {
        if (puzzle.flood().solved()) return fail("the lesson is solved before its step {}", step);
        puzzle.tap(*puzzle.tutorialCell(step));
    }
    if (!puzzle.flood().solved()) return fail("one tap on each pipe in turn does not solve the lesson");
    return {};
}

Result<Rating> rate(const Level& level) {
    const Effort effort = countSolutions(level);
    if (effort.solutions != 1) return fail("{} answers", effort.solutions == 0 ? "no" : "several");
    return Rating{{effort.guesses, effort.passes}, identityOf(level)};
}

/// `batches` gives each recipe with the levels that it drafts, in the order of play.
Table tableOf(std::string file, std::vector<Package> packages, const std::vector<std::pair<int, Recipe>>& batches,
              std::optional<Recipe> lesson) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "solvedRotations", "kinds", "startRotations"};
    table.packages = std::move(packages);
    for (const auto& [count, recipe] : batches) table.batches.push_back({count, draftOf(recipe), 6});
    if (lesson) table.pinned = {{kTutorialLevel, lessonOf(*lesson)}};
    table.rate = rateLevel(levelOf, rate);
    // The flag is copied into the callback, since `lesson` is gone once tableOf returns. Without
    // it, level 0 of the extension would be held to the rules of a lesson.
    table.prove = [teaches = lesson.has_value()](int id, const Row& row) -> Status {
        const auto level = levelOf(row);
        if (!level) return level.failure();
        return prove(*level, teaches && id == kTutorialLevel);
    };
    return table;
}

}  // namespace

std::string identityOf(const Level& level) {
    Puzzle answer(level);
    answer.showAnswer();
    std::string least;
    // Slot 0 stays put while next_permutation takes 1, 2, 3 through all six orders, starting from
    // the sorted one; the least of the six texts stands for them all.
    std::array<int, 4> primaries{0, 1, 2, 3};
    do {
        Figure figure(Lattice::Square);
        for (int piece = 0; piece < std::ssize(level.pieces); ++piece) {
            const Piece& each = level.pieces[piece];
            // Each cell takes a 3 by 3 patch, so the openings of neighbours do not coincide: in
            // row 0, column 2 has its centre at (7, 1) and its right opening at (8, 1), while
            // column 3 has its left opening at (9, 1).
            const Point centre{3 * level.column(each.cell) + 1, 3 * level.row(each.cell) + 1};
            std::vector<Point> points{centre};
            for (const Side side : kSides) {
                if (answer.openings(piece) & side) points.push_back(offset(centre, side));
            }
            if (each.kind == CellKind::DoubleElbow) {
                // The corner between its two openings tells one pairing from the other.
                Point corner = centre;
                for (const Side side : kSides) {
                    if (!(answer.openings(piece) & side)) continue;
                    const Point step = offset(centre, side);
                    // Openings up and right from centre (1, 1) add (0, 1) and (1, 0), which gives
                    // corner (2, 2).
                    corner = {corner.x + step.x - centre.x, corner.y + step.y - centre.y};
                }
                points.push_back(corner);
            }
            // Kind, shape and colour share one number by decimal places, which keeps them apart as
            // long as shape and colour stay below 10.
            const int role = 100 * static_cast<int>(each.kind) + 10 * static_cast<int>(each.shape) +
                             recoloured(each.colour, primaries);
            figure.add(role, std::move(points));
        }
        const std::string identity = figure.identity();
        if (least.empty() || identity < least) least = identity;
    } while (std::next_permutation(primaries.begin() + 1, primaries.end()));
    return least;
}

Status prove(const Level& level, bool lesson) {
    if (Puzzle(level).flood().solved()) return fail("it is solved at the start");
    if (const Effort effort = countSolutions(level); effort.solutions != 1) {
        return fail("it has {} answers", effort.solutions == 0 ? "no" : "several");
    }
    if (const Status checked = checkNetworks(level); !checked) return checked;
    if (const Status checked = checkHints(level); !checked) return checked;
    return lesson ? checkLesson(level) : Status{};
}

}  // namespace plumbing

Family pipesFamily() {
    using plumbing::Recipe;
    // In the order of play: packages 0, 5, 1, 6, 2, 3, 4. Packages 3 and 4 show the legend of mixes.
    const std::vector<std::pair<int, Recipe>> classic{
        {50, {4, {2, 3}}}, {50, {5, {2, 3}}},         {50, {5, {3, 4}}},         {50, {6, {2, 4}}},
        {50, {6, {3, 4}}}, {50, {7, {3, 4}, {1, 1}}}, {50, {7, {3, 4}, {1, 2}}},
    };
    // The extension is open from the start, so its first package climbs from the boards of the second classic
    // package to those of its own.
    const std::vector<std::pair<int, Recipe>> extension{
        {50, {5, {2, 3}}},
        {50, {6, {3, 4}}},
        {50, {7, {4, 5}}},
        {150, {8, {4, 5}, {0, 0}, {2, 3}}},
        {150, {9, {5, 6}, {0, 0}, {2, 4}}},
        {150, {10, {5, 6}, {0, 0}, {3, 4}}},
    };
    // The lesson has side 4 and two networks; its specials stay at zero because checkLesson
    // refuses special cells. The extension has no lesson, so nothing in it is pinned.
    return {
        "PLUMBER",
        {"guesses", "passes"},
        {
            plumbing::tableOf("pipes/Normal/PipesData.csv", classicPackages(), classic, Recipe{4, {2, 2}}),
            plumbing::tableOf("expand/PipesEXData.csv", extensionPackages({0, 1, 2, 3}), extension, std::nullopt),
        },
    };
}

}  // namespace levels
