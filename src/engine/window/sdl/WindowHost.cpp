/*
 * Drives the stage from SDL. Each pass of the loop runs the ticks that are due, draws if the stage
 * asks for it, updates the audio and then sleeps in the event wait until the next tick or an
 * event. Events become touches, keys and text for the stage's input, with window points mapped
 * through the letterboxed viewport to design units. `runInWindow` runs an application this way,
 * while `StageWindow` runs the same loop without one until its caller's condition holds. The host
 * refers to its `GlWindow` without owning it, so the window must outlive it.
 */
#include <algorithm>
#include <chrono>

#include <SDL.h>

#include "base/Memory.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/window/Letterbox.h"
#include "engine/window/Lifecycle.h"
#include "engine/window/TickPacer.h"
#include "engine/window/Window.h"
#include "engine/window/sdl/GlWindow.h"

namespace engine {
namespace {

using Time = TickPacer::Time;

// The pacer's tick in microseconds and the float tick length must agree once rounded, or the loop
// would run ticks at another rate than the one they are taken to last.
static_assert(TickPacer::kTick ==
              std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(kTickSeconds)));
// The id that all mouse input goes under, so that a press, its moves and its release belong to one
// touch.
constexpr int kMouseTouch = 0;

class WindowHost {
public:
    explicit WindowHost(GlWindow& window) : m_window(window), m_audio(createSdlAudio()) {
        setAudio(m_audio.get());
        setDeviceSource([&window] { return &window.device(); });
        // Work that another thread hands over wakes a resting loop, as an event does.
        m_stage.setWakeOnPost([] {
            // SDL lets any thread push an event. `handle` does nothing with this type: ending the
            // wait is all it is for.
            SDL_Event wake{};
            wake.type = SDL_USEREVENT;
            SDL_PushEvent(&wake);
        });
    }

    // The lifecycle closes while the device source and the audio are still set, so that what it
    // takes down can reach them. Both are withdrawn before the members go, or the global audio
    // pointer would outlive `m_audio`.
    ~WindowHost() {
        m_stage.setWakeOnPost({});
        m_lifecycle.close();
        setDeviceSource({});
        setAudio(nullptr);
    }

    Status run(Application& application) {
        if (Status started = m_lifecycle.start(application); !started) return started;
        // Never done by itself: only a request to quit ends an application's loop.
        loop([] { return false; });
        return {};
    }

    /// Until the stage is asked to quit, or `done` says so after a pass.
    void loop(const std::function<bool()>& done) {
        // Made anew because the member's start time was taken at construction, before the
        // application started.
        m_pacer = TickPacer(Time::now());
        m_stage.requestRedraw();
        while (!m_stage.quitRequested()) {
            // In the background nothing ticks or draws, but the audio is still updated and `done`
            // is still asked.
            if (!m_lifecycle.isInBackground()) {
                runDueTicks();
                if (m_stage.needsRedraw()) {
                    draw();
                } else {
                    m_window.device().letGoOfUnused();
                }
                followTextEntry();
            }
            m_audio->update();
            if (done()) return;
            handleEventsUntilNextTick();
        }
    }

    int framesDrawn() const { return m_framesDrawn; }

    /// As the mouse would: `down` presses, `up` lets go, neither moves. At a point in design units.
    void pushMouse(Vec2 point, MouseStep step) {
        const PixelBox box = viewport();
        glm::ivec2 points;
        SDL_GetWindowSize(m_window.handle(), &points.x, &points.y);
        // The reverse of `toStage`: design units to pixels inside the viewport, then to window
        // points with y turned to count down. With a drawable of 1600 by 1200, a window of 800 by
        // 600 and a viewport of 800 by 1200 from (400, 0), the stage's middle is pixel (800, 600)
        // and point (400, 300).
        const Vec2 pixel =
            Vec2(box.left, box.bottom) + point / m_stage.size().corner() * Vec2(box.width(), box.height());
        const Vec2 scale = Vec2(points) / Vec2(pixelSize());
        SDL_Event event{};
        const int x = static_cast<int>(pixel.x * scale.x), y = static_cast<int>(points.y - pixel.y * scale.y);
        if (step == MouseStep::Move) {
            event.type = SDL_MOUSEMOTION;
            event.motion = {.type = SDL_MOUSEMOTION, .windowID = SDL_GetWindowID(m_window.handle()), .x = x, .y = y};
        } else {
            event.type = step == MouseStep::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button = {.type = event.type,
                            .windowID = SDL_GetWindowID(m_window.handle()),
                            .button = SDL_BUTTON_LEFT,
                            .state = static_cast<Uint8>(step == MouseStep::Down ? SDL_PRESSED : SDL_RELEASED),
                            .clicks = 1,
                            .x = x,
                            .y = y};
        }
        // Queued rather than handled here, so it takes the same path through `handle` as a real
        // mouse event.
        SDL_PushEvent(&event);
    }

private:
    void runDueTicks() {
        m_pacer.runDue(Time::now(), [this] {
            // Once a quit is requested, a tick that is still due returns before it steps the
            // stage.
            if (m_stage.quitRequested()) return true;
            m_stage.tick();
            return m_stage.needsRedraw();
        });
    }

    void draw() {
        const PixelBox box = viewport();
        // Leaves before `markDrawn`, so the request to redraw stands until the window has room for
        // a picture.
        if (box.empty()) return;
        const bool shown = m_window.present(m_renderer.record(m_stage, box.width(), box.height()), box);
        m_stage.markDrawn();
        // Asked for after `markDrawn`, which would otherwise wipe out the request for another try.
        if (!shown) m_stage.requestRedraw();
        m_pacer.drew();
        ++m_framesDrawn;
    }

    void followTextEntry() {
        const bool wanted = m_stage.input().wantsText();
        if (wanted != static_cast<bool>(SDL_IsTextInputActive())) (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
    }

    /// At rest an event ends the wait at once, so that a touch is answered in the next tick.
    void handleEventsUntilNextTick() {
        SDL_Event event;
        const Time::time_point wakeAt = m_pacer.wakeAt(m_stage.ticksUntilTimer());
        do {
            // Rounded up so that the wait does not end just short of the tick: 0.3 ms left waits 1
            // ms. An overdue tick gives a negative count, held at 0 because SDL takes -1 as a wait
            // without end, which is what the background wants.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Time::now()).count();
            const int timeout =
                m_lifecycle.isInBackground() ? -1 : static_cast<int>(std::max<decltype(+left)>(left, 0));
            if (!SDL_WaitEventTimeout(&event, timeout)) return;
            // Empties the queue before the clock is looked at again, so that a burst of events is
            // handled in one go.
            do handle(event);
            while (SDL_PollEvent(&event));
            m_pacer.woken();
        } while (!m_stage.quitRequested() && !m_pacer.resting() && Time::now() < wakeAt);
    }

    void handle(const SDL_Event& event) {
        Input& input = m_stage.input();
        switch (event.type) {
            case SDL_QUIT: return m_stage.quit();
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEMOTION:
                m_pointer = {event.motion.x, event.motion.y};
                return input.touchMoved(kMouseTouch, toStage(m_pointer));
            case SDL_MOUSEWHEEL: return handleWheel(event.wheel);
            case SDL_KEYDOWN: return handleKey(event.key);
            case SDL_TEXTINPUT: return input.text(event.text.text);
            default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            // The release may go to another window, so a touch in progress is cancelled rather
            // than left waiting for it.
            case SDL_WINDOWEVENT_FOCUS_LOST: return m_stage.input().cancelTouches();
            case SDL_WINDOWEVENT_MINIMIZED: return m_lifecycle.setInBackground(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: return m_lifecycle.setInBackground(false);
            case SDL_WINDOWEVENT_EXPOSED: m_window.exposed(); return m_stage.requestRedraw();
            case SDL_WINDOWEVENT_SIZE_CHANGED: return resized();
            default: return;
        }
    }

    /// The stage moves under a pointer that stays: a finger held down follows it at once, as it would have at
    /// its next move.
    void resized() {
        m_window.forgetPicture();
        m_stage.requestRedraw();
        if (m_pressed) m_stage.input().touchMoved(kMouseTouch, toStage(m_pointer));
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        m_pointer = {event.x, event.y};
        const Vec2 point = toStage(m_pointer);
        m_pressed = event.state == SDL_PRESSED;
        // A release counts wherever it happens, so a touch dragged onto the bars still ends; only
        // a press has to lie on the stage.
        if (!m_pressed) {
            m_stage.input().touchEnded(kMouseTouch, point);
        } else if (m_stage.overlay().localBounds().contains(point)) {
            m_stage.input().touchBegan(kMouseTouch, point);
        }
    }

    /// At the pointer where it is now, which the window may have moved the stage from under; none over the bars.
    void handleWheel(const SDL_MouseWheelEvent& event) {
        const Vec2 point = toStage(m_pointer);
        if (m_stage.overlay().localBounds().contains(point)) m_stage.input().wheel(point, event.preciseY);
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        // Ahead of the check for repeats, so that holding Backspace goes on erasing, while Back
        // and Enter act once for each press.
        if (key == SDLK_BACKSPACE) m_stage.input().key(Key::Backspace);
        if (event.repeat) return;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) m_stage.input().key(Key::Back);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) m_stage.input().key(Key::Enter);
    }

    glm::ivec2 pixelSize() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(m_window.handle(), &size.x, &size.y);
        return size;
    }

    // Worked out anew at each call, so a resize leaves no stale copy behind.
    PixelBox viewport() const {
        const glm::ivec2 size = pixelSize();
        return letterbox(m_stage.size(), size.x, size.y);
    }

    /// From the window's points, which count down and may be several pixels each.
    Vec2 toStage(glm::ivec2 point) const {
        glm::ivec2 points;
        SDL_GetWindowSize(m_window.handle(), &points.x, &points.y);
        // The half aims at the middle of the point. In a window 600 points high with a drawable of
        // 1200 pixels, y = 0 becomes 599.5 points from the bottom, or pixel 1199. A point over the
        // bars comes out beyond the stage's bounds.
        const Vec2 pixel = Vec2(point.x + 0.5f, points.y - point.y - 0.5f) * Vec2(pixelSize()) / Vec2(points);
        const PixelBox box = viewport();
        return (pixel - Vec2(box.left, box.bottom)) * m_stage.size().corner() / Vec2(box.width(), box.height());
    }

    GlWindow& m_window;
    Stage& m_stage = Stage::get();
    std::unique_ptr<Audio> m_audio;
    Renderer m_renderer;
    Lifecycle m_lifecycle;
    TickPacer m_pacer{Time::now()};
    /// Where the mouse was last seen, in the window's points.
    glm::ivec2 m_pointer{};
    bool m_pressed = false;
    // Counts the frames that the window refused as well.
    int m_framesDrawn = 0;
};

}  // namespace

// The host refers to the window, so it is declared after it and destroyed before it.
struct StageWindow::Parts {
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<WindowHost> host;
};

Result<std::unique_ptr<StageWindow>> StageWindow::open(const WindowOptions& options) {
    // The process that measures the window holds its memory as the game's would.
    keepAllocatorLean();
    Result<std::unique_ptr<GlWindow>> window = GlWindow::open(options);
    if (!window) return window.failure();
    std::unique_ptr<StageWindow> shown(new StageWindow);
    shown->m_parts = std::make_unique<Parts>();
    shown->m_parts->window = std::move(*window);
    shown->m_parts->host = std::make_unique<WindowHost>(*shown->m_parts->window);
    return shown;
}

StageWindow::StageWindow() = default;

StageWindow::~StageWindow() {
    if (m_parts) m_parts->host.reset();
}

void StageWindow::run(const std::function<bool()>& done) {
    m_parts->host->loop(done);
}

int StageWindow::framesDrawn() const {
    return m_parts->host->framesDrawn();
}

std::int64_t StageWindow::pixelsShown() const {
    return m_parts->window->pixelsShown();
}

void StageWindow::pushMouse(Vec2 point, MouseStep step) {
    m_parts->host->pushMouse(point, step);
}

Status runInWindow(Application& application, const WindowOptions& options) {
    // Before the graphics driver starts its threads, which take their arenas as they first allocate.
    keepAllocatorLean();
    const Result<std::unique_ptr<GlWindow>> window = GlWindow::open(options);
    if (!window) return window.failure();
    Stage::get().setFrameSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    // The host is a temporary that goes when this statement ends, before the window it refers to.
    return WindowHost(**window).run(application);
}

}  // namespace engine
