#include "bench/GameFigures.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <optional>

#include <unistd.h>

#include "base/Clock.h"
#include "base/FileIO.h"
#include "base/Log.h"
#include "base/TempFolder.h"
#include "bench/AllocationMeter.h"
#include "bench/Benchmark.h"
#include "bench/FrameMeter.h"
#include "core/progress/GameInfo.h"
#include "core/state/UIGlobalData.h"
#include "drive/driver/ChildProcess.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "frame/IGameBase.h"
#include "frame/InGameLayer.h"
#include "frame/PuzzleTable.h"

namespace bench {
namespace {

using drive::Driver;
using game_ui::globalData;

constexpr int kFamilyCount = std::size(kFamilyGames);

/// The game of a new player.
struct Game {
    TempFolder folder;
    Driver driver{{.dataDir = folder.path()}};
};

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A line of the kernel's account of this process: "VmRSS" now, or its peak "VmHWM".
double megabytesOf(std::string_view field) {
    const std::string status = *file::read("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size() + 1)) / 1024;
}

int levelsIn(const frame::PuzzleRow& row) {
    return row.mode == kClassicMode ? kLevelsPerClassicPackage : kLevelsPerExtensionPackage;
}

/// The worst of one figure over several scenes, and its median.
using Worst = Spread;

/// A finger that lands every half second and swings up and down the screen.
void swing(int frame) {
    constexpr int kStrokeFrames = 20;
    engine::Input& input = engine::Stage::get().input();
    const Vec2 point = engine::Stage::get().size().center() + Vec2(0, 500 * std::sin(frame * 0.25f));
    if (frame % kStrokeFrames == 0) input.touchBegan(0, point);
    input.touchMoved(0, point);
}

/// A family's level whose board is the largest.
struct Level {
    std::string game;
    int mode = 0;
    int package = 0;
    int index = 0;
    /// Nodes under the board: its cells, pieces, marks and their labels.
    int pieces = 0;
    /// Strokes that solve it from its start.
    int strokes = 0;

    auto size() const { return std::pair{pieces, strokes}; }
    std::string name() const { return fmt::format("{} {} {} {}", game, mode, package, index); }
};

int nodesUnder(const engine::Node& node) {
    int count = 1;
    for (const auto& child : node.children()) count += nodesUnder(*child);
    return count;
}

/// Each family's worst level. Levels grow within a package and from package to package, so it is sought among the
/// last level of each package, in every mode: the board with the most nodes, which is the one with the most cells
/// and pieces, and of two alike the one that takes more strokes to solve.
Result<std::vector<Level>> worstLevels(Game& game) {
    std::map<std::string, Level> worst;
    for (const auto& [key, row] : frame::puzzleTable().rows()) {
        Level level{row.game, row.mode, row.package, levelsIn(row) - 1};
        if (!game.driver.level(level.game, level.mode, level.package, level.index)) {
            return fail("the level {} did not open", level.name());
        }
        const IGameBase* board = game.driver.puzzle();
        level.pieces = nodesUnder(*board);
        level.strokes = static_cast<int>(board->solvingStrokes().size());
        const auto found = worst.find(row.game);
        if (found == worst.end() || level.size() > found->second.size()) worst[row.game] = level;
    }
    std::vector<Level> levels;
    for (const char* name : kFamilyGames) {
        const auto found = worst.find(name);
        if (found == worst.end()) return fail("the family {} has no package", name);
        Log::info("the worst level of {} is {}: {} nodes, {} strokes", name, found->second.name(), found->second.pieces,
                  found->second.strokes);
        levels.push_back(found->second);
    }
    return levels;
}

}  // namespace

void drawFirstFrameAndExit(std::string_view dataDir) {
    Driver driver({.dataDir = std::string(dataDir)});
    driver.host().tick();
    drive::ChildProcess::exit(driver.started() && driver.host().drawFrame());
}

Status measureStart() {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const TempFolder folder;
        const auto exec = [&] {
            return !execl("/proc/self/exe", "bench", kFirstFrameFlag, folder.path().c_str(), nullptr);
        };
        bool drawn = false;
        times.push_back(millisecondsOf([&] { drawn = drive::ChildProcess(exec).succeeded(); }));
        if (!drawn) return fail("the game drew no frame");
    }
    report("first_frame_ms", percentile(times, 50), "ms");
    return {};
}

Status measureLevelOpening() {
    Game game;
    game.driver.home();
    std::vector<double> times;
    for (int tenth = 0; tenth <= 10; ++tenth) {
        for (const auto& [key, row] : frame::puzzleTable().rows()) {
            const int index = (levelsIn(row) - 1) * tenth / 10;
            const frame::LevelRef level{globalData().getGameIndexByName(row.game), row.mode, row.package, index};
            times.push_back(millisecondsOf([&] { game_ui::InGameLayer::open(level); }));
            game.driver.wait(1);
        }
    }
    report("level_open_ms", percentile(times, 99), "ms");
    return {};
}

/// Scrolls the lists fast and solves the last levels of every package at a cell a frame, each in a new game, and
/// keeps the worst 99th percentile of `figure` over them.
Status playFast(FrameMeter::Drawing drawing, const std::vector<double>& (FrameMeter::*figure)() const, Worst& worst) {
    constexpr int kLevelsEach = 4;
    // A scene's first frames decode its pictures, which is not what a drag costs.
    constexpr int kWarmUpFrames = 20;
    Game game;
    engine::HeadlessHost& host = game.driver.host();
    const auto note = [&](const FrameMeter& meter, std::string_view scene) {
        const double value = percentile((meter.*figure)(), 99);
        Log::info("{}: {:.2f} ms at the 99th percentile, {:.2f} ms at most", scene, value,
                  percentile((meter.*figure)(), 100));
        worst.add(value, scene);
    };

    for (const char* list : {"home-games", "home-levels", "progression-missions", "shop-themes", "settings-levels"}) {
        game.driver.open(list);
        FrameMeter meter(host, drawing);
        if (Status ran = FrameMeter(host, drawing).run(kWarmUpFrames); !ran) return ran;
        if (Status ran = meter.run(600, swing); !ran) return ran;
        engine::Stage::get().input().cancelTouches();
        note(meter, list);
    }
    for (const auto& [key, row] : frame::puzzleTable().rows()) {
        FrameMeter meter(host, drawing);
        // The probe's plan is the driver's work in place of a player's thinking, not the game's.
        game.driver.planThrough([&](const std::function<void()>& plan) { meter.aside(plan); });
        for (int index = levelsIn(row) - kLevelsEach; index < levelsIn(row); ++index) {
            game.driver.level(row.game, row.mode, row.package, index);
            if (Status ran = FrameMeter(host, drawing).run(kWarmUpFrames); !ran) return ran;
            if (Status ran = meter.watch([&] { game.driver.solve(); }); !ran) return ran;
        }
        game.driver.planThrough({});
        note(meter, fmt::format("{} {} {}", row.game, row.mode, row.package));
    }
    return {};
}

Status measureFrames() {
    Worst own;
    Worst whole;
    if (Status ran = playFast(FrameMeter::Drawing::Recorded, &FrameMeter::cpuMs, own); !ran) return ran;
    if (Status ran = playFast(FrameMeter::Drawing::Painted, &FrameMeter::wholeMs, whole); !ran) return ran;
    own.print("frame_cpu_ms", "ms");
    whole.print("frame_ms", "ms");
    return {};
}

Status measureIdling() {
    constexpr int kFrames = 1200;
    Game game;
    const Result<std::vector<Level>> levels = worstLevels(game);
    if (!levels) return levels.failure();
    Worst share;
    for (const Level& level : *levels) {
        if (!game.driver.level(level.game, level.mode, level.package, level.index)) {
            return fail("the level {} did not open", level.name());
        }
        if (Status ran = FrameMeter(game.driver.host()).run(120); !ran) return ran;
        const std::clock_t start = std::clock();
        const double ownStart = Clock::threadMilliseconds();
        FrameMeter meter(game.driver.host());
        if (Status ran = meter.run(kFrames); !ran) return ran;
        const double seconds = kFrames * engine::kTickSeconds;
        const double percent = 100.0 * (std::clock() - start) / CLOCKS_PER_SEC / seconds;
        const double own = (Clock::threadMilliseconds() - ownStart) / 10 / seconds;
        Log::info("{} at rest: {:.2f} % of a core, {:.2f} in the game's thread, {} frames drawn", level.name(), percent,
                  own, meter.framesDrawn());
        share.add(percent, level.name());
    }
    share.print("board_idle_cpu_percent", "%");
    return {};
}

Status measureScreens() {
    Game game;
    Worst drawCalls;
    for (int theme = 0; theme < kThemeCount; ++theme) {
        for (const drive::Screen& screen : drive::allScreens()) {
            if (screen.beforeHome) continue;
            // Each screen expects a new player, and some, such as the identity check, let nobody back home.
            game.driver.startAfresh({.dataDir = game.folder / fmt::format("{}-{}", screen.name, theme)});
            game.driver.useTheme(theme);
            game.driver.open(screen.name);
            FrameMeter meter(game.driver.host());
            if (Status ran = meter.run(1); !ran) return ran;
            drawCalls.add(meter.mostDrawCalls(), screen.name);
            Log::info("{} in theme {}: {} draw calls", screen.name, theme, meter.mostDrawCalls());
        }
    }
    drawCalls.print("draw_calls", "calls");
    report("headless_rss_mb", megabytesOf("VmHWM"), "MB");
    return {};
}

Status measureLongPlay() {
    Game game;
    double atFiftieth = 0;
    // The heap that our own code holds, apart from what the rasteriser and the libraries take with malloc.
    std::optional<AllocationMeter> heap;
    for (int played = 0; played < 500; ++played) {
        if (played == 50) {
            atFiftieth = megabytesOf("VmRSS");
            heap.emplace();
        }
        const char* name = kFamilyGames[played % kFamilyCount];
        const int packages = findGameInfo(name)->classicPackages;
        const int inGame = played / kFamilyCount;
        game.driver.level(name, kClassicMode, inGame % packages, inGame / packages % kLevelsPerClassicPackage);
        if (!game.driver.solve()) return fail("level {} was not solved", played);
        game.driver.wait(3);
        if (const auto frame = game.driver.host().drawFrame(); !frame) return frame.failure();
        // The virtual host keeps every sound effect started, for tests to read; a device keeps none.
        game.driver.host().audio().clearPlayed();
    }
    report("rss_growth_mb", megabytesOf("VmRSS") - atFiftieth, "MB");
    report("heap_growth_mb", static_cast<double>(heap->heldBytes()) / (1 << 20), "MB");
    return {};
}

}  // namespace bench
