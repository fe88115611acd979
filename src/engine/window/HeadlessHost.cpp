/*
 * Drives the shared stage by hand: taps, drags, key presses and waitUntil() all go through tick(),
 * which moves the stage or, in the background, the clock alone. The constructor sets the frame
 * size, the audio and the device source for the whole engine, and the destructor withdraws the
 * last two. Recording a frame needs only the renderer; drawing one first gets the device, which
 * opens the off-screen window on first use.
 */
#include "engine/window/HeadlessHost.h"

#include <chrono>

#include "base/Clock.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Task.h"
#include "engine/window/sdl/GlWindow.h"

namespace engine {
namespace {

constexpr int kFinger = 0;

using Stopwatch = std::chrono::steady_clock;

constexpr auto kWallTick = std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<float>(kTickSeconds));

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

}  // namespace

struct HeadlessHost::Graphics {
    std::unique_ptr<GlWindow> window;
    Renderer renderer;

    // A failed opening leaves `window` null, so the next call tries again; a success is kept and
    // reused.
    Result<Device*> device() {
        if (!window) {
            Result<std::unique_ptr<GlWindow>> opened = GlWindow::openOffscreen();
            if (!opened) return opened.failure();
            window = std::move(*opened);
        }
        return &window->device();
    }
};

HeadlessHost::HeadlessHost(Size pixels) : m_graphics(std::make_unique<Graphics>()) {
    Clock::set(Clock::now());
    Stage::get().setFrameSize(pixels);
    setAudio(&m_audio);
    setDeviceSource([this] { return m_graphics->device(); });
}

HeadlessHost::~HeadlessHost() {
    close();
    // The source captures `this` and the audio is a member, so both are withdrawn before the
    // members go. The application closes first, while both are still in place.
    setDeviceSource({});
    setAudio(nullptr);
}

void HeadlessHost::tick() {
    // While a worker that holds the clock runs, a tick takes at least its time on the wall clock.
    if (Task::clockHeld()) Task::waitWhileClockHeld(m_lastTick + kWallTick);
    // Taken after the wait and before the work, so the tick's own work counts towards the next
    // one's least time.
    m_lastTick = Stopwatch::now();
    m_lifecycle.isInBackground() ? Clock::advance(kTickSeconds) : Stage::get().tick();
    if (m_afterTick) m_afterTick();
}

void HeadlessHost::wait(float seconds) {
    waitUntil([] { return false; }, seconds);
}

bool HeadlessHost::waitUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    for (int ticks = 0; !condition(); ++ticks) {
        // Multiplying the count keeps rounding errors from piling up as in a running sum. The
        // condition is asked first, so one that already holds costs no tick.
        if (hasPassed(ticks * double{kTickSeconds}, timeoutSeconds)) return false;
        tick();
    }
    return true;
}

bool HeadlessHost::finishHeldWork(float wallSeconds) {
    // A task hands its answer to the stage before it lets go of the clock.
    Task::waitWhileClockHeld(
        Stopwatch::now() + std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<float>(wallSeconds)));
    return !Task::clockHeld();
}

void HeadlessHost::tap(Vec2 point) {
    drag({point});
}

// Three points give four ticks: down, two moves, and the lift at the last point.
void HeadlessHost::drag(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    Input& input = Stage::get().input();
    input.touchBegan(kFinger, points.front());
    tick();
    for (size_t i = 1; i < points.size(); ++i) {
        input.touchMoved(kFinger, points[i]);
        tick();
    }
    input.touchEnded(kFinger, points.back());
    tick();
}

void HeadlessHost::press(Key key) {
    Stage::get().input().key(key);
    tick();
}

Result<Image> HeadlessHost::screenshot() {
    return captureScreen(Stage::get().frameSize().height / Stage::get().size().height);
}

const DrawList& HeadlessHost::recordFrame() {
    const Size pixels = Stage::get().frameSize();
    return m_graphics->renderer.record(Stage::get(), static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

Result<HeadlessHost::Frame> HeadlessHost::drawFrame() {
    Stage& stage = Stage::get();
    if (!stage.needsRedraw()) return Frame{};
    const Result<Device*> device = m_graphics->device();
    if (!device) return device.failure();

    const double recordStart = Clock::threadMilliseconds();
    const DrawList& list = recordFrame();
    const double recordMs = Clock::threadMilliseconds() - recordStart;
    const auto rasterStart = Stopwatch::now();
    if (const Status drawn = (*device)->drawOffscreen(list); !drawn) return drawn.failure();
    // A failed drawing returns before this and leaves the stage unmarked, so a later call can draw
    // the frame again.
    stage.markDrawn();
    return Frame{true, list.drawCalls(), recordMs, millisecondsSince(rasterStart)};
}

}  // namespace engine
