#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Touch.h"
#include "engine/window/Lifecycle.h"

namespace engine {

struct DrawList;

/// Runs the engine without a display, on a virtual clock, as fast as the machine allows. No graphics context exists
/// until a picture is asked for. There is one at a time, and it leaves the stage empty.
///
/// Single touches, a second finger, a cancel, the wheel and text go straight to `Stage::get().input()`; dates to
/// `Clock::set`.
class HeadlessHost {
public:
    /// What drawing one frame took.
    struct Frame {
        /// False when nothing had changed; all else is then 0.
        bool drawn = false;
        int drawCalls = 0;
        /// Walking the tree and batching, in processor time of the calling thread, which neither the rasteriser's
        /// threads nor other programs add to.
        double recordMs = 0;
        /// The driver and the rasteriser, in time on the clock.
        double rasterMs = 0;
    };

    /// `pixels` is the size of the pretended screen. The clock stops where it is, and moves with the ticks from there.
    explicit HeadlessHost(Size pixels = {540, 960});
    ~HeadlessHost();

    /// Optional: without an application the host runs whatever is put on the stage. The application must outlive the
    /// host, or be closed first.
    Status start(Application& application) { return m_lifecycle.start(application); }
    void enterBackground() { m_lifecycle.setInBackground(true); }
    void enterForeground() { m_lifecycle.setInBackground(false); }
    /// Closes the application and empties the stage.
    void close() { m_lifecycle.close(); }

    /// In the background only the clock moves. While a task holds the clock, ticks come no faster than the wall
    /// clock's; otherwise as fast as they can.
    void tick();
    /// Has `hook` called after each tick, whoever asked for that, until it is replaced.
    void afterEachTick(std::function<void()> hook) { m_afterTick = std::move(hook); }
    /// Ticks for that long, rounded up.
    void wait(float seconds);
    /// Ticks until `condition` holds; false when it does not within the time.
    bool waitUntil(const std::function<bool()>& condition, float timeoutSeconds = 10);
    /// Waits on the wall clock, with no tick, until no task holds the clock; false if one still does after
    /// `wallSeconds`. Their answers then come with the next tick, at the same moment of the virtual clock however long
    /// the work took on this machine, so that what follows looks the same from run to run.
    bool finishHeldWork(float wallSeconds = 120);

    /// Touches down and lifts, with a tick after each. Points are in design units.
    void tap(Vec2 point);
    /// Touches down on the first point, jumps to each of the others and lifts, with a tick after each.
    void drag(const std::vector<Vec2>& points);
    /// Presses a key and ticks.
    void press(Key key);

    /// The screen as it is now.
    Result<Image> screenshot();
    /// Draws as the window would, so only when something has changed, and keeps no picture.
    Result<Frame> drawFrame();
    /// Runs the nodes' drawing code and paints nothing, so it needs no graphics context.
    const DrawList& recordFrame();

    /// What was played.
    RecordingAudio& audio() { return m_audio; }

private:
    struct Graphics;

    std::unique_ptr<Graphics> m_graphics;
    std::function<void()> m_afterTick;
    std::chrono::steady_clock::time_point m_lastTick;
    RecordingAudio m_audio;
    Lifecycle m_lifecycle;
};

}  // namespace engine
