/*
 * Measures the Sokoban and escape solvers on the levels of the committed tables. Each level is
 * solved from its start and again from positions further along a known answer, so that hints asked
 * for in the middle of a game count too. The samples of each solver gather in a Figures of its
 * own, and nothing is reported until both have run through.
 */
#include "bench/SolverFigures.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "base/NumberList.h"
#include "bench/AllocationMeter.h"
#include "bench/Benchmark.h"
#include "games/sliding/rules/Escape.h"
#include "games/sliding/rules/Sokoban.h"
#include "games/sliding/solvers/EscapeSolver.h"
#include "games/sliding/solvers/SokobanSolver.h"

namespace bench {
namespace {

/// The rows of a committed table, each split at its commas, the header left out.
Result<std::vector<std::vector<std::string>>> rowsOf(const std::string& file) {
    const std::string path = fmt::format("{}/{}", ZN_LEVELS_FOLDER, file);
    std::ifstream in(path);
    if (!in) return fail("cannot read {}", file);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    // Reads the header and drops it.
    std::getline(in, line);
    while (std::getline(in, line)) {
        // Starts with one empty cell for the first letters to go into. Empty cells are kept, so
        // "3,,a" gives three cells and the column numbers stay right.
        std::vector<std::string> cells(1);
        for (const char c : line) {
            if (c == ',') {
                cells.emplace_back();
            } else {
                cells.back() += c;
            }
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Uses the steady clock, which changes to the system's time do not move.
template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What all the solves of one solver add up to: every time is kept, the sizes are the largest of
// any single solve, and failures counts the solves without an answer.
struct Figures {
    std::vector<double> times;
    /// The most heap that one solve held, counted at every allocation.
    std::size_t peakBytes = 0;
    /// The most that the Sokoban solver counted for itself: positions, their table and the queue.
    std::size_t ownCount = 0;
    std::size_t positions = 0;
    int failures = 0;
};

void solveSokoban(const sliding::Sokoban& game, Figures& figures) {
    sliding::SolverFigures one;
    std::string letters;
    bool solved = false;
    // Armed just before the solve, so that the peak leaves out the level and the game, which are
    // already in memory.
    const AllocationMeter meter;
    figures.times.push_back(millisecondsOf([&] {
        // The map text is built inside the timed work, so its cost counts as part of the solve.
        solved = sliding::startSolve(game.mapText(), game.level().columnOf(game.hero()), game.heroRowFromTop(),
                                     game.level().columns, game.level().rows, letters, {}, &one);
    }));
    // A failed solve does not stop the run, and its time and memory still count.
    figures.failures += solved ? 0 : 1;
    figures.peakBytes = std::max(figures.peakBytes, meter.peakBytes());
    figures.ownCount = std::max(figures.ownCount, one.peakBytes);
    figures.positions = std::max(figures.positions, one.positions);
}

Status measureSokoban(Figures& figures) {
    const auto rows = rowsOf("SokobanData.csv");
    if (!rows) return rows.failure();
    for (const auto& row : *rows) {
        // Each row needs at least seven cells: the first names the level in errors, and the others
        // describe it.
        const auto hero = parseNumber(row[5]);
        if (!hero) return hero.failure();
        const auto level = sliding::SokobanLevel::parse({row[1], row[2], row[3], row[4], *hero, row[6]});
        if (!level) return fail("Sokoban level {}: {}", row[0], level.error());
        sliding::Sokoban game(*level);
        const std::string& letters = level->solution;
        // Kept across the quarters, so that each one plays only the moves since the last.
        std::size_t played = 0;
        for (const int quarter : {0, 1, 2, 3}) {
            // With a solution of 10 letters the solver starts after 0, 2, 5 and 7 moves. The last
            // quarter is never played, so a level with a solution is not yet solved when it is
            // measured.
            for (; played < letters.size() * quarter / 4; ++played) {
                sliding::Direction direction{};
                sliding::directionOfLetter(letters[played], direction);
                game.move(direction);
            }
            solveSokoban(game, figures);
        }
    }
    return {};
}

Status measureEscape(Figures& figures) {
    for (const char* file : {"UnblockData.csv", "expand/UnblockEXData.csv"}) {
        const auto rows = rowsOf(file);
        if (!rows) return rows.failure();
        for (const auto& row : *rows) {
            const auto side = parseNumber(row[1]);
            if (!side) return side.failure();
            const auto level = sliding::EscapeLevel::parse({*side, row[2], row[3], row[4], row[5]});
            if (!level) return fail("escape level {}: {}", row[0], level.error());
            sliding::Escape game(*level);
            std::vector<sliding::HintStep> way;
            for (const int third : {0, 1, 2}) {
                // Outlives the block below, because the answer is still needed after the meter has
                // stopped.
                std::optional<sliding::Solve> solve;
                {
                    // The block ends the meter before the hint steps are worked out, and their
                    // memory stays out of the count.
                    const AllocationMeter meter;
                    figures.times.push_back(millisecondsOf(
                        [&] { solve.emplace(sliding::Board(game.solverText(), game.side()), std::stop_token{}); }));
                    figures.peakBytes = std::max(figures.peakBytes, meter.peakBytes());
                }
                figures.positions = std::max(figures.positions, static_cast<std::size_t>(solve->expanded));
                figures.failures += solve->found ? 0 : 1;
                // Only the first answer sets the way; the later solves are measured but not
                // followed.
                if (third == 0) {
                    std::vector<sliding::Slide> slides;
                    for (const auto& action : solve->actions) slides.push_back({action.letter, action.distance});
                    // The last action is left out, so that the way stops short of the end of the
                    // answer.
                    if (!slides.empty()) slides.pop_back();
                    way = game.hintSteps(slides);
                }
                // On to the next third of the first answer's way.
                const std::size_t from = way.size() * third / 3;
                // A way of 10 steps is cut at 3, 6 and 10, so the three solves start after 0, 3
                // and 6 steps.
                const std::size_t to = way.size() * (third + 1) / 3;
                for (std::size_t i = from; i < to; ++i) game.slide(way[i].block, way[i].cells);
            }
        }
    }
    return {};
}

}  // namespace

Status measureSolvers() {
    Figures sokoban;
    if (const Status measured = measureSokoban(sokoban); !measured) return measured;
    Figures escape;
    if (const Status measured = measureEscape(escape); !measured) return measured;
    // Percentiles of two sets cannot be combined afterwards, so the samples are joined first.
    std::vector<double> all = sokoban.times;
    all.insert(all.end(), escape.times.begin(), escape.times.end());
    // The worst solve found, and beside it the median and the 99th percentile.
    report("hint_solve_ms", percentile(all, 100), "ms");
    report("hint_solve_ms_median", percentile(all, 50), "ms");
    report("hint_solve_ms_p99", percentile(all, 99), "ms");
    // Divides by 1,048,576, so 3,145,728 bytes are reported as 3.
    const auto megabytes = [](std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
    // The larger of the two and not their sum, since the solvers run one after the other.
    report("solver_peak_mb", megabytes(std::max(sokoban.peakBytes, escape.peakBytes)), "MB");
    report("sokoban_peak_mb", megabytes(sokoban.peakBytes), "MB");
    // Stands beside the metered peak, to show how much of the heap the solver's own count covers.
    report("sokoban_own_count_mb", megabytes(sokoban.ownCount), "MB");
    report("sokoban_solve_ms_p50", percentile(sokoban.times, 50), "ms");
    report("sokoban_solve_ms_max", percentile(sokoban.times, 100), "ms");
    report("sokoban_positions_max", static_cast<double>(sokoban.positions), "positions");
    report("sokoban_solve_failures", sokoban.failures, "solves");
    report("escape_solve_ms_max", percentile(escape.times, 100), "ms");
    report("escape_peak_mb", megabytes(escape.peakBytes), "MB");
    report("escape_boards_max", static_cast<double>(escape.positions), "boards");
    report("escape_solve_failures", escape.failures, "solves");
    return {};
}

}  // namespace bench
