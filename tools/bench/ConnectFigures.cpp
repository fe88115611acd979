/*
 * Measures Connect's frames while a path is dragged and while the board rests. Two meters gather
 * the frames of all the listed levels, and the figures are reported only after the last level, so
 * a failure on the way prints none of them.
 */
#include "bench/ConnectFigures.h"

#include "base/TempFolder.h"
#include "bench/Benchmark.h"
#include "bench/FrameMeter.h"
#include "drive/driver/Driver.h"
#include "drive/driver/players/ConnectPlayer.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "games/connect/FlowLayer.h"

namespace bench {
namespace {

struct Place {
    int mode;
    int package;
    int index;
};

constexpr Place kLargestLevels[] = {{0, 4, 49}, {1, 7, 149}, {1, 8, 149}, {1, 6, 149}, {1, 4, 149}};
constexpr int kDragFrames = 200;
constexpr int kIdleFrames = 40;

/// Draws all paths but the longest, then sweeps the finger along that one, a cell each frame, over and over.
Status measureLevel(drive::Driver& game, FrameMeter& dragging, FrameMeter& idle) {
    // The cast throws if the open puzzle is not a FlowLayer.
    const auto& screen = dynamic_cast<const FlowLayer&>(*game.puzzle());
    const std::vector<flow::Path>& answer = screen.puzzle().level().answer;
    for (const flow::Path& path : std::span(answer).subspan(1)) drawPath(game, screen, path);
    game.wait(1);
    // This meter is thrown away, so the frame that draws the new paths counts in neither figure.
    if (const Status warmedUp = FrameMeter(game.host()).run(1); !warmedUp) return warmedUp;
    if (const Status ran = idle.run(kIdleFrames); !ran) return ran;

    engine::Input& input = engine::Stage::get().input();
    // The finger turns back to the start before the path's last two cells: with 12 cells it visits
    // 0 to 9, then 0 again. The path needs at least three cells, or the remainder would divide by
    // zero.
    const auto pointAt = [&](int frame) { return drive::pointOf(screen, {answer[0][frame % (answer[0].size() - 2)]}); };
    input.touchBegan(0, pointAt(0));
    const Status ran = dragging.run(kDragFrames, [&](int frame) { input.touchMoved(0, pointAt(frame)); });
    // Ends the touch, so that no finger is left down for the next level.
    input.cancelTouches();
    return ran;
}

}  // namespace

Status measureConnect() {
    const TempFolder folder;
    // Declared after the folder and so destroyed before it, as the driver keeps its data there.
    drive::Driver game({.dataDir = folder.path()});
    FrameMeter dragging(game.host());
    FrameMeter idle(game.host());
    for (const Place place : kLargestLevels) {
        if (!game.level("FLOW", place.mode, place.package, place.index)) return fail("a level did not open");
        if (const Status measured = measureLevel(game, dragging, idle); !measured) return measured;
    }
    report("connect_draw_calls", dragging.mostDrawCalls(), "calls");
    // Taken over the 1,000 dragged frames of the five levels together, so ten frames may be
    // slower.
    report("connect_frame_cpu_ms", percentile(dragging.cpuMs(), 99), "ms");
    report("connect_frame_ms", percentile(dragging.wholeMs(), 99), "ms");
    report("connect_idle_frames_drawn", idle.framesDrawn(), "frames");
    return {};
}

}  // namespace bench
