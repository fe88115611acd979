#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "base/TempFolder.h"
#include "drive/driver/Driver.h"
#include "drive/driver/Script.h"

namespace {

/// A local date, "2027-03-10", or date and time, "2027-03-10T08:30:00".
std::optional<std::time_t> parseDate(const std::string& text) {
    std::tm parts{};
    const std::string whole = text.find('T') == text.npos ? text + "T12:00:00" : text;
    const char* end = strptime(whole.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (!end || *end) return std::nullopt;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

void runScript(drive::Driver& driver, std::istream& script, const std::string& name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const Result<std::string> output = drive::runStep(driver, line);
        if (!output) return Log::error("{}:{}: {}", name, number, output.error());
        std::cout << *output << std::flush;
    }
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
    cli.add_option("--date", date, "The local time at start, as 2027-03-10 or 2027-03-10T08:30:00")
        ->check([](const std::string& text) { return parseDate(text) ? "" : "not a date: " + text; });
    cli.add_flag("--tall", tall, "Pretend a tall phone's screen");
    cli.add_option("SCRIPT", script, "A file, or - for standard input")->required()->check([](const std::string& path) {
        return path == "-" ? "" : CLI::ExistingFile(path);
    });
    CLI11_PARSE(cli, argc, argv);

    const TempFolder scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.path();
    if (!date.empty()) options.date = *parseDate(date);
    if (tall) options.pixels = drive::kTallScreen;

    if (drive::Driver driver(options); driver.started()) {
        std::ifstream file(script);
        runScript(driver, script == "-" ? std::cin : file, script);
    }
    return Log::errorCount() == 0 ? 0 : 1;
}
