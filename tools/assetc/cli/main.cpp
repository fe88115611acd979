/*
 * Reads the command line and either lists the icon names or brings the output folder up to date.
 * Faults go to stderr and make the exit code 1, whether they were reported by the build or thrown
 * as exceptions.
 */
#include <algorithm>
#include <thread>

#include <CLI/CLI.hpp>

#include "assetc/Build.h"
#include "assetc/art/Icons.h"
#include "base/FileIO.h"

namespace {

/// A new compiler may write other bytes for the same sources.
std::string ownVersion() {
    // On Linux this path leads to the running executable, so the fingerprint covers the program's
    // own bytes.
    const auto program = file::read("/proc/self/exe");
    return assetc::Fingerprint().add(program ? *program : "").text();
}

int build(const std::string& sources, const assetc::RunOptions& options) {
    const assetc::Report report = assetc::buildAssets(sources, options);
    for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
    // A run that changes nothing prints no summary. Faults do not suppress it, since other assets
    // may still have been written.
    if (report.written + report.removed > 0) {
        fmt::print("assets: {} written, {} removed\n", report.written, report.removed);
    }
    return report.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string sources = "assets";
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is asked
    // for.
    assetc::RunOptions options{"build/assets", ownVersion(), int(std::max(1u, std::thread::hardware_concurrency()))};
    bool listIcons = false;

    CLI::App app("Builds the game's assets from their sources; see docs/assets.md.");
    app.add_option("sources", sources, "The folder of sources")->capture_default_str()->check(CLI::ExistingDirectory);
    app.add_option("output", options.outputFolder, "The folder to bring up to date")->capture_default_str();
    app.add_option("-j,--jobs", options.threads, "How many threads to use")->check(CLI::PositiveNumber);
    app.add_flag("--icons", listIcons, "List the icon names that art can use");
    // This macro returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    if (!listIcons) return build(sources, options);
    for (const auto& [name, outline] : assetc::iconOutlines()) fmt::print("{}\n", name);
    return 0;
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
}
