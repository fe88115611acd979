#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/GameApplication.h"
#include "engine/files/Files.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) {
    constexpr char kName[] = "zephyrnook";
    std::string dataFolder = engine::files::defaultWritableFolder(kName);

    CLI::App options("A collection of logic puzzles.", kName);
    options.set_version_flag("--version", fmt::format("{} {}", kName, ZN_VERSION), "Print the version and exit");
    options.add_option("--data-dir", dataFolder, "Where progress and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    options.failure_message(
        [&](const CLI::App*, const CLI::Error& error) { return fmt::format("{}: {}\n", kName, error.what()); });
    CLI11_PARSE(options, argc, argv);

    // On the terminal, and in a box for a game started from a menu.
    const auto refuse = [&](const std::string& why) {
        fmt::print(stderr, "{}: {}\n", kName, why);
        engine::showMessageBox(kName, fmt::format("{} cannot start: {}", kName, why));
        return EXIT_FAILURE;
    };
    // A second copy stops here, before it opens a window, so that two never write one save.
    if (const Status opened = engine::files::openWritableFolder(dataFolder); !opened) return refuse(opened.error());
    app::GameApplication application(dataFolder);
    const Status ran = engine::runInWindow(
        application, {.title = kName, .keptPrograms = engine::files::defaultCacheFolder(kName) + "/programs"});
    return ran ? EXIT_SUCCESS : refuse(ran.error());
}
