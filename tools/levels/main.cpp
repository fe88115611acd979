#include <algorithm>
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>

#include "levels/shared/Families.h"
#include "levels/shared/Generate.h"
#include "levels/shared/Verify.h"

namespace {

using namespace levels;

struct Options {
    std::string command;
    std::string game;
    std::string table;
    std::string folder = ZN_LEVELS_FOLDER;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

Status proveRows(const Table& table, const Rows& rows, const Options& options) {
    const std::vector<std::string> problems = verify(table, rows, options.jobs);
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    if (!problems.empty()) return fail("{} has {} faults", table.file, problems.size());
    fmt::print("{:<28} {} levels proven\n", table.file, rows.size());
    return {};
}

/// Only a table that passes its proof replaces the old one.
Status generateTable(const Table& table, const Options& options) {
    const auto rows = generate(table, options.jobs);
    if (!rows) return fail("{}: {}", table.file, rows.error());
    if (const Status proven = proveRows(table, *rows, options); !proven) return proven;
    return writeTable(table, *rows, options.folder);
}

Status run(const Family& family, const Table& table, const Options& options) {
    if (options.command == "generate") return generateTable(table, options);
    const auto rows = readTable(table, options.folder);
    if (!rows) return rows.failure();
    if (options.command == "verify") return proveRows(table, *rows, options);

    const auto text = report(family, table, *rows, options.jobs);
    if (!text) return text.failure();
    fmt::print("{}", *text);
    return {};
}

Status runAll(const Options& options) {
    bool found = false;
    for (const Family& family : allFamilies()) {
        if (!options.game.empty() && options.game != family.game) continue;
        for (const Table& table : family.tables) {
            if (!options.table.empty() && options.table != table.file) continue;
            found = true;
            if (const Status done = run(family, table, options); !done) return done;
        }
    }
    if (!found) return fail("no level table fits \"{}\"", options.table.empty() ? options.game : options.table);
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Writes the level tables, proves them, or prints their difficulty (least/median/greatest).", "levels");
    app.add_option("command", options.command)->required()->check(CLI::IsMember({"generate", "verify", "report"}));
    app.add_option("game", options.game, "A logic name such as FLOW; every game unless given");
    app.add_option("--table", options.table, "Only this file, such as FlowData.csv");
    app.add_option("--folder", options.folder, "Where the tables are; the project's assets/levels unless given");
    app.add_option("--jobs", options.jobs, "Threads; the levels are the same for any number")
        ->check(CLI::Range(1, 256));
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    CLI11_PARSE(app, argc, argv);

    const Status done = runAll(options);
    if (!done) fmt::print(stderr, "levels: {}\n", done.error());
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
