#include <algorithm>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <glm/glm.hpp>

#include "base/Log.h"
#include "base/TempFolder.h"
#include "core/progress/GameInfo.h"
#include "drive/driver/Driver.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "frame/IGameBase.h"

namespace {

struct Drag {
    drive::Driver& driver;
    std::vector<Vec2> path;
    int tick = 0;
    int drawn = 0;
    int drawCalls = 0;

    /// The finger's next point, a tick and the frame drawn off screen, forth and back along the path.
    void frame() {
        const int period = 2 * static_cast<int>(path.size()) - 2;
        const int phase = tick++ % period;
        engine::Stage::get().input().touchMoved(0, path[phase < std::ssize(path) ? phase : period - phase]);
        driver.host().tick();
        if (const auto painted = driver.host().drawFrame(); painted && painted->drawn) {
            ++drawn;
            drawCalls += painted->drawCalls;
        }
    }
};

/// Apart, so that a profiler can count what the measured frames take, and only those.
[[gnu::noinline]] void measuredFrame(Drag& drag) {
    drag.frame();
}

}  // namespace

int main(int argc, char** argv) {
    std::string game = "BLOCKS";
    int frames = 200;
    CLI::App cli(
        "Drags a finger fast over the last level of a family's last classic package and draws each frame off screen, "
        "for counting what a frame of a drag costs under a profiler: only measuredFrame's calls are the measured "
        "frames.");
    cli.add_option("GAME", game, "The family's game, as BLOCKS, FLOW, TANGRAM or UNICURSAL");
    cli.add_option("--frames", frames, "How many frames are measured, after 20 that are not")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    const GameInfo* info = findGameInfo(game);
    if (!info) {
        Log::error("there is no game {}", game);
        return 1;
    }
    const TempFolder folder;
    drive::Driver driver({.dataDir = folder / "data"});
    if (!driver.level(game, kClassicMode, info->classicPackages - 1, kLevelsPerClassicPackage - 1)) return 1;
    Drag drag{driver, driver.fastDragPath()};
    // The board's pictures come in, and its entrance plays.
    for (int i = 0; i < 60; ++i) {
        driver.host().tick();
        (void)driver.host().drawFrame();
    }
    engine::Stage::get().input().touchBegan(0, drag.path.front());
    for (int i = 0; i < 20; ++i) drag.frame();
    drag.drawn = drag.drawCalls = 0;
    for (int i = 0; i < frames; ++i) measuredFrame(drag);
    engine::Stage::get().input().touchCancelled(0);
    fmt::print("{}: {} frames measured, {} drawn, {:.1f} draw calls a frame\n", game, frames, drag.drawn,
               drag.drawn ? static_cast<double>(drag.drawCalls) / drag.drawn : 0.0);
    return 0;
}
