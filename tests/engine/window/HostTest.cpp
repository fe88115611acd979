#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/TempFolder.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Task.h"
#include "engine/window/HeadlessHost.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes all that reaches it, and runs `script` once its scene is up.
class Witness : public Application {
public:
    Status start() override {
        Stage::get().setDesignHeight(400);
        const Ref<Node> scene = Node::create();
        const auto noting = [this](const char* what) {
            return [this, what](const Touch& touch) {
                seen.push_back(fmt::format("{} {:.0f} {:.0f}", what, touch.position.x, touch.position.y));
                return true;
            };
        };
        scene->listenForTouches({.began = noting("down"),
                                 .moved = noting("move"),
                                 .ended = noting("up"),
                                 .cancelled = noting("cancel"),
                                 .wheel = [this](Vec2 point, float notches) {
                                     seen.push_back(fmt::format("wheel {:.0f} {:.0f} {}", point.x, point.y, notches));
                                     return true;
                                 }});
        scene->listenForKeys([this](Key key) {
            seen.emplace_back(key == Key::Back ? "back" : "key");
            return true;
        });
        scene->after(0, script);
        Stage::get().setScene(scene);
        return {};
    }
    void enterBackground() override { seen.emplace_back("background"); }
    void enterForeground() override { seen.emplace_back("foreground"); }
    void close() override { seen.emplace_back(Stage::get().scene() ? "close" : "close without a scene"); }

    std::function<void()> script = [] {};
    std::vector<std::string> seen;
};

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushButton(Uint8 state, int x, int y) {
    const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
}

void pushWindow(Uint8 what) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

TEST(WindowTest, CarriesTheMouseKeysAndWindowEventsThroughALetterbox) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Witness witness;
    witness.script = [] {
        // The 200 by 400 stage now lies between bars of 100 pixels, at two units a pixel.
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 200);
        pushButton(SDL_PRESSED, 50, 100);
        pushButton(SDL_RELEASED, 50, 100);
        pushButton(SDL_PRESSED, 110, 10);
        push({.motion = {.type = SDL_MOUSEMOTION, .x = 120, .y = 10}});
        push({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1}});
        pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        pushButton(SDL_RELEASED, 120, 10);
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
        push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
        pushWindow(SDL_WINDOWEVENT_MINIMIZED);
        pushWindow(SDL_WINDOWEVENT_RESTORED);
        pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        push({.type = SDL_QUIT});
    };
    const Status ran = runInWindow(witness, {.width = 100, .height = 200, .icon = ""});
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_THAT(witness.seen, ElementsAre("down 21 379", "move 41 379", "wheel 41 379 -1", "cancel 41 379", "back",
                                          "background", "foreground", "close"));
}

// A resize moves the stage under a pointer that stays: what it holds and what it scrolls are where it is now.
TEST(WindowTest, AfterAResizeTheHeldMouseAndTheWheelAreWhereThePointerNowIs) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Witness witness;
    witness.script = [] {
        // The 200 by 400 stage fills the window, at two units a pixel.
        pushButton(SDL_PRESSED, 60, 100);
        Stage::get().scene()->after(0.1f, [] {
            // Now it lies between bars of 50 pixels, so the pointer is 50 pixels nearer its left edge.
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 200);
            push({.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1}});
            pushButton(SDL_RELEASED, 60, 100);
            // Over a bar the wheel scrolls nothing.
            push({.motion = {.type = SDL_MOUSEMOTION, .x = 20, .y = 100}});
            push({.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1}});
            push({.type = SDL_QUIT});
        });
    };
    const Status ran = runInWindow(witness, {.width = 100, .height = 200, .icon = ""});
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_THAT(witness.seen, ElementsAre("down 121 199", "move 21 199", "wheel 21 199 1", "up 21 199", "close"));
}

// Workers hand their answers to the window's loop while it rests between ticks; each must run there, in order, and a
// quit among them must close the window while the worker still posts.
TEST(WindowTest, WorkPostedFromAnotherThreadReachesTheRestingLoopInOrderUntilAQuitAmongIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    constexpr int kPosts = 40, kQuitAt = 25;
    std::vector<int> ran;
    std::atomic<int> offTheLoop = 0;
    std::atomic<bool> stop = false;
    std::jthread worker;
    Witness witness;
    witness.script = [&] {
        const std::thread::id loop = std::this_thread::get_id();
        worker = std::jthread([&, loop] {
            // A screen that draws nothing rests after half a second.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            for (int i = 0; !stop; ++i) {
                if (i < kPosts) {
                    Stage::get().post([&, i, loop] {
                        if (std::this_thread::get_id() != loop) ++offTheLoop;
                        ran.push_back(i);
                        if (i == kQuitAt) Stage::get().quit();
                    });
                } else {
                    Stage::get().post([] {});
                }
                // Some posts come one by one to a loop at rest, some in a burst.
                if (i % 10 < 3) std::this_thread::sleep_for(std::chrono::milliseconds(60));
            }
        });
    };
    const Status shown = runInWindow(witness, {.width = 100, .height = 200, .icon = ""});
    stop = true;
    worker = {};
    Stage::get().clear();
    ASSERT_TRUE(shown) << shown.error();
    EXPECT_EQ(offTheLoop, 0);
    ASSERT_GE(ran.size(), kQuitAt + 1u);
    for (std::size_t i = 0; i < ran.size(); ++i) ASSERT_EQ(ran[i], static_cast<int>(i));
    EXPECT_THAT(witness.seen, ElementsAre("close"));
}

TEST(WindowTest, WithoutADisplayItSaysSo) {
    const TempFolder noSockets;
    setenv("XDG_RUNTIME_DIR", noSockets.path().c_str(), 1);
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
    Witness witness;
    EXPECT_THAT(runInWindow(witness, {}).error(), testing::HasSubstr("cannot open a display"));
    EXPECT_THAT(witness.seen, testing::IsEmpty());
}

TEST(HeadlessHostTest, InTheBackgroundOnlyTheClockMoves) {
    Witness witness;
    witness.script = [] { audio().playEffect("hello.ogg"); };
    HeadlessHost host;
    Clock::set(1000);
    ASSERT_TRUE(host.start(witness));
    host.tick();
    host.enterBackground();
    host.wait(60);
    EXPECT_EQ(Clock::now(), 1060);
    EXPECT_THAT(host.audio().played(), testing::IsEmpty());

    host.enterForeground();
    host.drag({{1, 2}, {30, 40}});
    host.close();
    EXPECT_THAT(host.audio().played(), ElementsAre("hello.ogg"));
    EXPECT_THAT(witness.seen, ElementsAre("background", "foreground", "down 1 2", "move 30 40", "up 30 40", "close"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "no picture was asked for";
}

TEST(HeadlessHostTest, DrawsOnlyAfterAChange) {
    HeadlessHost host;
    const Ref<Label> label = Label::create("1", 40);
    Stage::get().setScene(Node::create());
    host.tick();
    Stage::get().scene()->addChild(label);
    EXPECT_TRUE(host.drawFrame()->drawn);
    label->setText("1");
    host.wait(1);
    EXPECT_FALSE(host.drawFrame()->drawn);
    label->setText("2");
    EXPECT_TRUE(host.drawFrame()->drawn);
}

// A hint gives up after some seconds of the virtual clock; a solver that takes a moment on the wall clock must not
// lose to a clock that races ahead while it works.
TEST(HeadlessHostTest, AWorkerThatHoldsTheClockAnswersBeforeAVirtualTimeLimit) {
    HeadlessHost host;
    Stage::get().setScene(Node::create());
    std::optional<int> answer;
    const Task solver = Task::start(
        [](const std::stop_token&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return 7;
        },
        [&](int value) { answer = value; }, {.holdsClock = true});
    const double before = Stage::get().time();
    EXPECT_TRUE(host.waitUntil([&] { return answer.has_value(); }, 10));
    EXPECT_EQ(answer, 7);
    EXPECT_LT(Stage::get().time() - before, 10);

    // Once it has answered, the clock runs free again.
    const auto start = std::chrono::steady_clock::now();
    host.wait(60);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

// A picture taken after a worker's answer must not depend on how long the worker took on a busy machine.
TEST(HeadlessHostTest, HeldWorkFinishedFirstAnswersOnTheNextTickHoweverLongItTook) {
    std::vector<double> answeredAfter;
    for (const int milliseconds : {0, 250}) {
        HeadlessHost host;
        Stage::get().setScene(Node::create());
        const double start = Stage::get().time();
        std::optional<double> answeredAt;
        const Task solver = Task::start(
            [milliseconds](const std::stop_token&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
                return 0;
            },
            [&](int) { answeredAt = Stage::get().time(); }, {.holdsClock = true});
        ASSERT_TRUE(host.finishHeldWork());
        EXPECT_FALSE(answeredAt) << "the answer waits for a tick";
        host.tick();
        ASSERT_TRUE(answeredAt) << "after " << milliseconds << " ms";
        answeredAfter.push_back(*answeredAt - start);
    }
    EXPECT_EQ(answeredAfter[0], answeredAfter[1]);
}

}  // namespace
}  // namespace engine
