/*
 * Runs one of four commands over the level tables of every family, or of those picked by game and
 * file. runAll walks the families in turn and hands each chosen table to run, which generates,
 * verifies, shows or reports. Within a family the tables share one Taken, filled in table order,
 * so that a later table is held against the levels of the earlier ones. Errors travel back as
 * Status values, and main turns the last one into a message and an exit code.
 */
#include <algorithm>
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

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
    // hardware_concurrency may return 0 where the number is not known, hence the floor of 1.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The command line takes no negative id, so -1 means that none was given; show then looks for
    // level -1 and reports that there is none.
    int id = -1;
};

Status showLevel(const Table& table, const Rows& rows, int id) {
    // Not every table can show its levels, so this is asked before the id is looked up.
    if (!table.show) return fail("{} has nothing to show of a level", table.file);
    const auto row = rows.find(id);
    if (row == rows.end()) return fail("{} has no level {}", table.file, id);
    const auto text = table.show(row->second);
    if (!text) return fail("{} level {}: {}", table.file, id, text.error());
    fmt::print("{} level {}\n{}", table.file, id, *text);
    return {};
}

// Each problem goes to the error stream on its own line, and the returned failure carries only
// their number.
Status proveRows(const Table& table, const Rows& rows, const Options& options, Taken& taken) {
    const std::vector<std::string> problems = verify(table, rows, options.jobs, taken);
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    if (!problems.empty()) return fail("{} has {} faults", table.file, problems.size());
    fmt::print("{:<28} {} levels proven\n", table.file, rows.size());
    return {};
}

/// Only a table that passes its proof replaces the old one.
Status generateTable(const Table& table, const Options& options, Taken& taken) {
    // The rows are held in memory until the proof is through, so a failure in either step returns
    // before writeTable touches the folder.
    const auto rows = generate(table, options.jobs, taken);
    if (!rows) return fail("{}: {}", table.file, rows.error());
    if (const Status proven = proveRows(table, *rows, options, taken); !proven) return proven;
    return writeTable(table, *rows, options.folder);
}

/// `taken` holds the levels of the family's tables before this one, and gets this one's.
Status run(const Family& family, const Table& table, const Options& options, Taken& taken) {
    if (options.command == "generate") return generateTable(table, options, taken);
    const auto rows = readTable(table, options.folder);
    if (!rows) return rows.failure();
    if (options.command == "verify") return proveRows(table, *rows, options, taken);
    if (options.command == "show") return showLevel(table, *rows, options.id);

    // Only report is left here, since main lets no other command through.
    const auto text = report(family, table, *rows, options.jobs);
    if (!text) return text.failure();
    fmt::print("{}", *text);
    return {};
}

bool chosen(const Table& table, const Options& options) {
    return options.table.empty() || options.table == table.file;
}

Status runAll(const Options& options) {
    bool found = false;
    std::vector<std::string> unsound;  // Proving goes on past a faulty table, so that one run names every fault.
    for (const Family& family : allFamilies()) {
        if (!options.game.empty() && options.game != family.game) continue;
        // One past the last chosen table, or 0 where the family has none. Of three tables with
        // only the second chosen, end is 2: the first is read for its levels, the second is run
        // and the third is never opened.
        std::size_t end = 0;
        for (std::size_t index = 0; index < family.tables.size(); ++index) {
            if (chosen(family.tables[index], options)) end = index + 1;
        }
        // Fresh for each family, so levels are compared within a family and not across games.
        Taken taken;
        for (auto table = family.tables.begin(); table != family.tables.begin() + end; ++table) {
            if (chosen(*table, options)) {
                found = true;
                const Status done = run(family, *table, options, taken);
                if (!done && options.command != "verify") return done;
                if (!done) unsound.push_back(table->file);
                continue;
            }
            // A table that is not chosen still holds levels that a later one may not copy.
            if (options.command == "report" || options.command == "show") continue;
            const auto rows = readTable(*table, options.folder);
            if (!rows) return rows.failure();
            if (const Status taking = take(*table, *rows, options.jobs, taken); !taking) return taking;
        }
    }
    // Reached with found still false when the game or file name matches nothing, which would
    // otherwise pass for success.
    if (!found) return fail("no level table fits \"{}\"", options.table.empty() ? options.game : options.table);
    if (!unsound.empty()) return fail("faults in {}", fmt::join(unsound, ", "));
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // CLI11 writes into these members by reference while it parses, so a default stands wherever
    // an option is not given.
    Options options;
    CLI::App app(
        "Writes the level tables, proves them, prints their difficulty (least/median/greatest), or shows one level.",
        "levels");
    app.add_option("command", options.command)
        ->required()
        ->check(CLI::IsMember({"generate", "verify", "report", "show"}));
    app.add_option("game", options.game, "A logic name such as FLOW; every game unless given");
    app.add_option("--table", options.table, "Only this file, such as FlowData.csv");
    app.add_option("--folder", options.folder, "Where the tables are; the project's assets/levels unless given");
    app.add_option("--jobs", options.jobs, "Threads; the levels are the same for any number")
        ->check(CLI::Range(1, 256));
    app.add_option("--id", options.id, "With show: the level to show")->check(CLI::NonNegativeNumber);
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    // On a parse error or a call for help this macro returns from main with CLI11's own exit code,
    // so runAll sees only checked options.
    CLI11_PARSE(app, argc, argv);

    const Status done = runAll(options);
    if (!done) fmt::print(stderr, "levels: {}\n", done.error());
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
