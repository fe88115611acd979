#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {

/// Work on a thread of its own, whose result is handed to the engine's thread while the task lives. Keep it as a
/// member of what wants the result: destroying or cancelling it asks the work to stop, waits for its thread and
/// drops the result, so `done` may capture `this`. The work must look at its stop token often, and must touch no
/// node; `done` runs on the engine's thread, at the start of a tick.
class Task {
public:
    struct Options {
        /// A host on a virtual clock ticks no faster than the wall clock while the work runs, so that a time limit
        /// on the engine's side cannot pass before the answer comes.
        bool holdsClock = false;
    };

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept;
    ~Task();

    /// Runs `work(std::stop_token)` and, unless stopped, calls `done` with what it returned.
    template <class Work, class Done>
    static Task start(Work work, Done done) {
        // Not a default argument: clang reads none that needs a nested class's member initialisers.
        return start(std::move(work), std::move(done), Options{});
    }
    template <class Work, class Done>
    static Task start(Work work, Done done, Options options) {
        using Value = std::invoke_result_t<Work&, std::stop_token>;
        auto slot = std::make_shared<std::optional<Value>>();
        return launch([work = std::move(work), slot](std::stop_token stop) mutable { slot->emplace(work(stop)); },
                      [done = std::move(done), slot]() mutable { done(std::move(**slot)); }, options);
    }

    /// Started, and `done` has not yet been called.
    bool running() const;
    /// Asks the work to stop and waits for it; `done` will not be called.
    void cancel();

    /// For a host on a virtual clock: whether any running task holds the clock.
    static bool clockHeld();
    /// Returns at `deadline`, or earlier once no task holds the clock.
    static void waitWhileClockHeld(std::chrono::steady_clock::time_point deadline);

private:
    struct Shared;

    static Task launch(std::function<void(std::stop_token)> work, std::function<void()> finish, Options options);

    std::shared_ptr<Shared> m_shared;
    std::jthread m_thread;
};

}  // namespace engine
