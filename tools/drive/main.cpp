/*
 * Runs a script of steps against the game without a display. The options are parsed, the log sink
 * is set and the whole script is read before the driver starts; then the steps run in order and
 * their output goes to standard output, while log messages go to standard error. A shared Place
 * tells the sink which script line is running. The exit code is 0 only if no error was logged,
 * whether by a step or by the game itself.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "base/TempFolder.h"
#include "drive/driver/Driver.h"
#include "drive/driver/Script.h"

namespace {

/// A local date, "2027-03-10", or date and time, "2027-03-10T08:30:00".
std::optional<std::time_t> parseDate(const std::string& text) {
    std::tm parts{};
    // A bare date means noon: "2027-03-10" is read as "2027-03-10T12:00:00".
    const std::string whole = text.find('T') == text.npos ? text + "T12:00:00" : text;
    const char* end = strptime(whole.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // Text left over after the seconds is refused too, not just a failed match.
    if (!end || *end) return std::nullopt;
    // Leaves mktime to find out whether summer time applies; the 0 from the initializer would
    // claim that it does not.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

/// The step that runs, for the errors that it logs.
struct Place {
    std::string script;
    // Counted from 1; 0 means that no step is running, and errors then carry no place.
    int line = 0;
};

/// Every error goes out on one line that begins with the program's name and the script's file and line.
void logErrorsAt(const Place& place) {
    static const bool verbose = std::getenv("ZEPHYRNOOK_VERBOSE") != nullptr;
    // The sink keeps a reference, so it sees each new line number, and `place` must outlive all
    // logging.
    Log::setSink([&place](Log::Level level, std::string_view text) {
        std::string line(text);
        std::ranges::replace(line, '\n', ' ');
        if (level == Log::Level::Error) {
            const std::string where = place.line > 0 ? fmt::format("{}:{}: ", place.script, place.line) : "";
            fmt::print(stderr, "drive: {}{}\n", where, line);
        } else if (level == Log::Level::Warning || verbose) {
            fmt::print(stderr, "{}: {}\n", level == Log::Level::Warning ? "warning" : "info", line);
        }
    });
}

/// Reads the whole script first, so that a script that cannot be read fails before the game starts.
Result<std::vector<std::string>> readScript(const std::string& name) {
    std::ifstream file;
    if (name != "-") {
        std::error_code error;
        // Checked separately because opening a folder as a stream can succeed on some systems and
        // fail only on reading.
        if (std::filesystem::is_directory(name, error)) return fail("cannot read {}: it is a folder", name);
        file.open(name);
        if (!file) return fail("cannot read {}", name);
    }
    std::istream& script = name == "-" ? std::cin : file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(script, line);) lines.push_back(line);
    // The normal end of input also sets failbit, so only badbit tells of a real read error.
    if (script.bad()) return fail("cannot read {}", name);
    return lines;
}

void runScript(drive::Driver& driver, const std::vector<std::string>& lines, Place& place) {
    // The place's own line is the loop counter, which keeps the sink up to date; step 1 is
    // lines[0].
    for (place.line = 1; place.line <= std::ssize(lines); ++place.line) {
        const Result<std::string> output = drive::runStep(driver, lines[place.line - 1]);
        // A step can end the script with an empty error, and then nothing is logged.
        if (!output && !output.error().empty()) Log::error("{}", output.error());
        if (!output) return;
        std::cout << *output << std::flush;
    }
    place.line = 0;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string date;
    std::string script;
    bool tall = false;

    CLI::App cli("Plays the real game without a display, on a virtual clock.");
    cli.footer("A script has one step a line:\n" + drive::describeSteps());
    cli.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    cli.add_option("--data-dir", options.dataDir, "The writable folder; a fresh one unless given");
    cli.add_option("--seed", options.seed, "Seeds the game's random numbers and the monkey");
    // For CLI11 an empty string from a check means that the value is valid.
    cli.add_option("--date", date, "The local time at start, as 2027-03-10 or 2027-03-10T08:30:00")
        ->check([](const std::string& text) { return parseDate(text) ? "" : "not a date: " + text; });
    cli.add_flag("--tall", tall, "Pretend a tall phone's screen");
    cli.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    CLI11_PARSE(cli, argc, argv);

    Place place{script};
    logErrorsAt(place);
    const Result<std::vector<std::string>> lines = readScript(script);
    if (!lines) {
        Log::error("{}", lines.error());
        return 1;
    }

    // Declared before the driver, so the folder is removed only after the driver is gone.
    const TempFolder scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.path();
    // The option's check has already parsed this text, so there is a value to take.
    if (!date.empty()) options.date = *parseDate(date);
    if (tall) options.pixels = drive::kTallScreen;

    // The driver lives only within this statement, so errors logged while it shuts down still
    // count in the exit code.
    if (drive::Driver driver(options); driver.started()) runScript(driver, *lines, place);
    return Log::errorCount() == 0 ? 0 : 1;
}
