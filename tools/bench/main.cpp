#include <algorithm>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Log.h"
#include "bench/Benchmark.h"
#include "bench/ConnectFigures.h"
#include "bench/EngineFigures.h"

namespace {

constexpr bench::Benchmark kBenchmarks[] = {
    {"sprites", bench::measureSprites},
    {"connect", bench::measureConnect},
};

bool runInOwnProcess(const bench::Benchmark& benchmark) {
    const pid_t child = fork();
    if (child == 0) {
        if (const Status ran = benchmark.run(); !ran) Log::error("{}: {}", benchmark.name, ran.error());
        std::exit(Log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) {
        Log::error("{} did not run to its end", benchmark.name);
        return false;
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> known;
    for (const bench::Benchmark& benchmark : kBenchmarks) known.emplace_back(benchmark.name);
    std::vector<std::string> chosen = known;

    CLI::App app("Measures speed and memory, and prints a line of name, value and unit for each figure.");
    app.add_option("GROUP", chosen, "The groups of figures to measure; all when none is named")
        ->check(CLI::IsMember(known));
    CLI11_PARSE(app, argc, argv);

    bool succeeded = true;
    for (const bench::Benchmark& benchmark : kBenchmarks) {
        if (std::ranges::count(chosen, benchmark.name) > 0) succeeded &= runInOwnProcess(benchmark);
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
