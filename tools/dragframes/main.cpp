#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <glm/glm.hpp>

#include "base/Log.h"
#include "base/TempFolder.h"
#include "core/progress/GameInfo.h"
#include "core/store/UserFileData.h"
#include "core/theme/Themes.h"
#include "drive/driver/Driver.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "frame/IGameBase.h"
#include "minigames/base/MiniGames.h"
#include "minigames/base/catalogue/Catalogue.h"
#include "minigames/slices/SlicesGameLayer.h"

namespace {

struct Drag {
    drive::Driver& driver;
    std::vector<Vec2> path;
    /// Where the finger is.
    Vec2 at{};
    int tick = 0;
    int drawn = 0;
    int drawCalls = 0;
    /// The pixels of the boxes that changed, over the frames drawn.
    std::int64_t pixels = 0;
    engine::DrawList shown;
    /// Whether each frame's time is printed.
    bool times = false;

    /// The finger's next point, a tick and the frame drawn off screen, forth and back along the path.
    void frame() {
        const int period = 2 * static_cast<int>(path.size()) - 2;
        const int phase = tick++ % period;
        at = path[static_cast<size_t>(phase < std::ssize(path) ? phase : period - phase)];
        engine::Stage::get().input().touchMoved(0, at);
        driver.host().tick();
        if (const auto painted = driver.host().drawFrame(); painted && painted->drawn) {
            ++drawn;
            drawCalls += painted->drawCalls;
            if (times)
                fmt::print("tick {}: {:.2f} ms recording, {:.2f} ms drawing\n", tick, painted->recordMs,
                           painted->rasterMs);
        }
    }

    /// What changed since the frame before, recorded again apart from the measured frames; each box printed when
    /// `print`.
    void countPixels(bool print) {
        const engine::DrawList& list = driver.host().recordFrame();
        std::string boxes;
        for (const engine::PixelBox& box : engine::changedAreas(shown, list)) {
            pixels += std::int64_t{box.width()} * box.height();
            boxes += fmt::format(" {}x{} at {},{}", box.width(), box.height(), box.left, box.bottom);
        }
        if (print) fmt::print("frame {}:{}\n", tick, boxes);
        shown = list;
    }
};

/// Whether the picture that the frames painted, box by box, is the one that a whole repaint gives; false on any
/// pixel that differs or a picture that cannot be taken.
bool paintedAsWhole(drive::Driver& driver) {
    const Result<engine::Device*> device = engine::device();
    const Result<engine::Image> whole = driver.host().screenshot();
    if (!device || !whole) return false;
    const engine::Image painted = (*device)->readOffscreen();
    return painted.width() == whole->width() && painted.pixels() == whole->pixels();
}

/// A run of Pie Slices as `bench` plays it: a tap every 0.9 s on the fullest plate that takes the slice.
struct SlicesRun {
    static constexpr int kTicksATap = 36;

    drive::Driver& driver;
    const minigames::slices::SlicesGameLayer& layer;
    int tick = 0;
    int drawn = 0;
    int drawCalls = 0;
    double recordMs = 0;
    double rasterMs = 0;
    /// The pixels of the boxes that changed, over the frames drawn.
    std::int64_t pixels = 0;
    engine::DrawList shown;
    std::optional<Vec2> finger;
    /// Whether each frame's time is printed.
    bool times = false;

    void frame() {
        engine::Input& input = engine::Stage::get().input();
        const int phase = tick++ % kTicksATap;
        if (phase == 1 && finger) input.touchEnded(0, *finger);
        if (phase == 0 && (finger = fullestPlate())) input.touchBegan(0, *finger);
        driver.host().tick();
        if (const auto painted = driver.host().drawFrame(); painted && painted->drawn) {
            ++drawn;
            drawCalls += painted->drawCalls;
            recordMs += painted->recordMs;
            rasterMs += painted->rasterMs;
            if (times)
                fmt::print("tick {}: {:.2f} ms recording, {:.2f} ms drawing\n", tick, painted->recordMs,
                           painted->rasterMs);
        }
    }

    /// What changed since the frame before, recorded again apart from the measured frames; each box printed when
    /// `print`.
    void countPixels(bool print) {
        const engine::DrawList& list = driver.host().recordFrame();
        std::string boxes;
        for (const engine::PixelBox& box : engine::changedAreas(shown, list)) {
            pixels += std::int64_t{box.width()} * box.height();
            boxes += fmt::format(" {}x{} at {},{}", box.width(), box.height(), box.left, box.bottom);
        }
        if (print) fmt::print("frame {}:{}\n", tick, boxes);
        shown = list;
    }

    bool ended() const { return !layer.rules().canGoOn() && !layer.isMoving(); }

    std::optional<Vec2> fullestPlate() const {
        const std::optional<int> best = layer.rules().fullestTakingTarget();
        if (!best) return std::nullopt;
        return layer.target(*best).layout().worldPosition();
    }
};

/// Apart, so that a profiler can count what the measured frames take, and only those.
[[gnu::noinline]] void measuredFrame(Drag& drag) {
    drag.frame();
}

[[gnu::noinline]] void measuredFrame(SlicesRun& run) {
    run.frame();
}

/// Plays a whole run of Pie Slices, or `frames` ticks of it, and says what its frames painted; each frame's boxes too
/// when `boxes`, and its time when `times`.
int playSlices(int frames, bool boxes, bool times) {
    const TempFolder folder;
    drive::Driver driver({.dataDir = folder / "data"});
    driver.home();
    const minigames::MiniGame& game = *minigames::miniGameNamed(minigames::kSlices);
    core::store().set(game.tutorialDone, true);
    engine::Node* ground = driver.mainLayer().addChild(
        engine::ColorRect::create(game_ui::Themes::getThemeColor(15), engine::Stage::get().size()), 30);
    const auto* layer = dynamic_cast<minigames::slices::SlicesGameLayer*>(
        ground->addChild(minigames::createSubGame(minigames::kSlices), game.hostZ));
    if (!layer) return 1;
    SlicesRun run{driver, *layer};
    run.times = times;
    for (int i = 0; i < 60; ++i) {
        driver.host().tick();
        (void)driver.host().drawFrame();
    }
    run.shown = driver.host().recordFrame();
    int ticks = 0;
    for (; ticks < frames && !run.ended(); ++ticks) {
        measuredFrame(run);
        run.countPixels(boxes);
    }
    const double drawn = std::max(run.drawn, 1);
    fmt::print(
        "sub_slices: {} ticks ({:.1f} s), {} frames drawn, {} points; a frame: {:.1f} draw calls, {:.0f} pixels "
        "changed, "
        "{:.2f} ms recording, {:.2f} ms drawing\n",
        ticks, ticks * 0.025, run.drawn, layer->rules().score(), run.drawCalls / drawn, run.pixels / drawn,
        run.recordMs / drawn, run.rasterMs / drawn);
    return 0;
}

/// Solves a level by the probe's strokes, as the frame group plays it, and prints what each frame changed and took.
int playSolve(const std::string& game, const std::vector<int>& place, const std::string& shots, bool check) {
    const TempFolder folder;
    drive::Driver driver({.dataDir = folder / "data"});
    if (!driver.level(game, place[0], place[1], place[2])) return 1;
    for (int i = 0; i < 60; ++i) {
        driver.host().tick();
        (void)driver.host().drawFrame();
    }
    Drag drag{driver, {}};
    drag.shown = driver.host().recordFrame();
    std::int64_t frames = 0;
    int unlike = 0;
    driver.host().afterEachTick([&] {
        const auto painted = driver.host().drawFrame();
        if (!painted || !painted->drawn) return;
        ++frames;
        ++drag.tick;
        fmt::print("tick {}: {:.2f} ms recording, {:.2f} ms drawing\n", drag.tick, painted->recordMs,
                   painted->rasterMs);
        drag.countPixels(true);
        if (!shots.empty()) (void)driver.shot(fmt::format("{}/{}-{:03}.png", shots, game, drag.tick));
        if (check && !paintedAsWhole(driver)) ++unlike;
    });
    const bool solved = driver.solve();
    driver.host().afterEachTick({});
    if (check) fmt::print("{}: {} frames unlike a whole repaint\n", game, unlike);
    fmt::print("{} {} {} {}: {} frames, {:.0f} pixels changed a frame\n", game, place[0], place[1], place[2], frames,
               static_cast<double>(drag.pixels) / static_cast<double>(std::max<std::int64_t>(frames, 1)));
    return solved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game = "BLOCKS";
    int frames = 200;
    bool boxes = false;
    bool times = false;
    bool check = false;
    std::string shots;
    CLI::App cli(
        "Drags a finger fast over the last level of a family's last classic package and draws each frame off screen, "
        "for counting what a frame of a drag costs under a profiler: only measuredFrame's calls are the measured "
        "frames.");
    cli.add_option("GAME", game,
                   "The family's game, as BLOCKS, FLOW, TANGRAM or UNICURSAL; or sub_slices, a run of Pie Slices as "
                   "bench plays it, to its end or for as many ticks as --frames");
    cli.add_option("--frames", frames, "How many frames are measured, after 20 that are not")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--boxes", boxes,
                 "Prints the boxes that each frame of a drag changed, from the one in which the finger comes down to "
                 "those after it lifts");
    cli.add_flag("--times", times,
                 "Prints what each frame of a drag took, from the one in which the finger comes down");
    cli.add_flag("--check", check,
                 "Compares each measured frame of a drag, and the frames after the finger lifts, with a whole repaint");
    cli.add_option("--shots", shots, "Writes a picture of each measured frame of a drag into this folder");
    std::vector<int> solve;
    cli.add_option("--solve", solve,
                   "Solves this level (mode, package, index) by the probe's strokes, as the frame group plays it, and "
                   "prints the boxes and time of each frame")
        ->expected(3);
    CLI11_PARSE(cli, argc, argv);
    if (!solve.empty()) return playSolve(game, solve, shots, check);
    if (game == minigames::kSlices) return playSlices(frames, boxes, times);

    const GameInfo* info = findGameInfo(game);
    if (!info) {
        Log::error("there is no game {}", game);
        return 1;
    }
    const TempFolder folder;
    drive::Driver driver({.dataDir = folder / "data"});
    if (!driver.level(game, kClassicMode, info->classicPackages - 1, kLevelsPerClassicPackage - 1)) return 1;
    Drag drag{driver, driver.fastDragPath()};
    drag.times = times;
    // The board's pictures come in, and its entrance plays.
    for (int i = 0; i < 60; ++i) {
        driver.host().tick();
        (void)driver.host().drawFrame();
    }
    drag.shown = driver.host().recordFrame();
    engine::Stage::get().input().touchBegan(0, drag.path.front());
    for (int i = 0; i < 20; ++i) {
        drag.frame();
        // From the frame in which the finger comes down, which is not measured.
        drag.countPixels(boxes);
    }
    drag.drawn = drag.drawCalls = 0;
    drag.pixels = 0;
    int unlike = 0;
    for (int i = 0; i < frames; ++i) {
        measuredFrame(drag);
        drag.countPixels(boxes);
        if (!shots.empty() && !driver.shot(fmt::format("{}/{}-{:03}.png", shots, game, i))) return 1;
        if (check && !paintedAsWhole(driver)) ++unlike;
    }
    engine::Stage::get().input().touchEnded(0, drag.at);
    // The piece lands or goes back, and whatever it uncovered is painted again.
    const std::int64_t measured = drag.pixels;
    for (int i = 0; (check || boxes) && i < 40; ++i) {
        ++drag.tick;
        driver.host().tick();
        if (const auto painted = driver.host().drawFrame(); !painted) return 1;
        if (boxes) drag.countPixels(true);
        if (check && !paintedAsWhole(driver)) ++unlike;
    }
    drag.pixels = measured;
    if (check) fmt::print("{}: {} frames unlike a whole repaint\n", game, unlike);
    const double drawn = std::max(drag.drawn, 1);
    fmt::print("{}: {} frames measured, {} drawn; a frame: {:.1f} draw calls, {:.0f} pixels changed\n", game, frames,
               drag.drawn, drag.drawCalls / drawn, drag.pixels / drawn);
    return 0;
}
