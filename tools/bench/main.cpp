/*
 * Runs the chosen groups of figures one after another, each through a child process, and turns
 * their outcomes into one exit status. The table supplies both the names that the command line
 * accepts and the functions to run. Two hidden flags are handled while the arguments are parsed,
 * before any group starts.
 */
#include <algorithm>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "bench/Benchmark.h"
#include "bench/EngineFigures.h"
#include "bench/GameFigures.h"
#include "bench/SolverFigures.h"
#include "bench/SoundFigures.h"
#include "bench/WindowFigures.h"
#include "bench/WorkFigures.h"
#include "drive/driver/ChildProcess.h"

namespace {

// The order here is the order of running, whatever order the command line gives.
constexpr bench::Benchmark kBenchmarks[] = {
    {"start", bench::measureStart},      {"levels", bench::measureLevelOpening}, {"frames", bench::measureFrames},
    {"idle", bench::measureIdling},      {"screens", bench::measureScreens},     {"long-play", bench::measureLongPlay},
    {"sprites", bench::measureSprites},  {"window", bench::measureWindow},       {"solvers", bench::measureSolvers},
    {"sound", bench::measureSoundStart}, {"work", bench::measureFixedWork},
};

bool runInOwnProcess(const bench::Benchmark& benchmark) {
    drive::ChildProcess child([&] {
        if (const Status ran = benchmark.run(); !ran) Log::error("{}", ran.error());
        // An error that was only logged fails the group too, even when its function returned
        // success.
        return Log::errorCount() == 0;
    });
    if (!child.succeeded()) fmt::print(stderr, "the group \"{}\" failed\n", benchmark.name);
    return child.succeeded();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> known;
    for (const bench::Benchmark& benchmark : kBenchmarks) known.emplace_back(benchmark.name);
    // Stays as it is when no group is named, so all run.
    std::vector<std::string> chosen = known;

    CLI::App app("Measures speed and memory, and prints a line of name, value and unit for each figure.");
    app.add_option("GROUP", chosen, "The groups of figures to measure; all when none is named")
        ->check(CLI::IsMember(known));
    app.add_option_function<std::string>(bench::kFirstFrameFlag, bench::drawFirstFrameAndExit)->group("");
    // The callback never returns, so with this flag the loop below is not reached.
    app.add_option_function<std::string>(bench::kHomeInWindowFlag, bench::startInWindowAndTime)->group("");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    CLI11_PARSE(app, argc, argv);

    bool succeeded = true;
    for (const bench::Benchmark& benchmark : kBenchmarks) {
        // A group named twice runs once, and `&=` lets later groups run after a failure.
        if (std::ranges::count(chosen, benchmark.name) > 0) succeeded &= runInOwnProcess(benchmark);
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
