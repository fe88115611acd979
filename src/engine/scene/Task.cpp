#include "engine/scene/Task.h"

#include <condition_variable>
#include <mutex>

#include "base/Memory.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// How many running tasks hold the clock.
struct ClockHolds {
    std::mutex mutex;
    std::condition_variable released;
    int count = 0;

    void add(int change) {
        {
            const std::lock_guard lock(mutex);
            count += change;
        }
        released.notify_all();
    }
};

ClockHolds& holds() {
    static ClockHolds& instance = *new ClockHolds;
    return instance;
}

/// Lets go of the clock when the worker ends, however it ends.
struct Hold {
    bool held;
    explicit Hold(bool held) : held(held) {}
    Hold(const Hold&) = delete;
    ~Hold() {
        if (held) holds().add(-1);
    }
};

}  // namespace

struct Task::Shared {
    /// Empty once called.
    std::function<void()> finish;

    void deliver() {
        if (!finish) return;
        const std::function<void()> call = std::exchange(finish, nullptr);
        call();
    }
};

Task& Task::operator=(Task&& other) noexcept {
    if (this == &other) return *this;
    cancel();
    m_shared = std::move(other.m_shared);
    m_thread = std::move(other.m_thread);
    return *this;
}

Task::~Task() {
    cancel();
}

bool Task::running() const {
    return m_shared && m_shared->finish;
}

void Task::cancel() {
    m_shared.reset();
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
}

Task Task::launch(std::function<void(std::stop_token)> work, std::function<void()> finish, Options options) {
    Task task;
    task.m_shared = std::make_shared<Shared>(Shared{std::move(finish)});
    if (options.holdsClock) holds().add(1);
    task.m_thread = std::jthread([work = std::move(work), owner = std::weak_ptr(task.m_shared),
                                  holdsClock = options.holdsClock](const std::stop_token& stop) mutable {
        const Hold hold(holdsClock);
        work(stop);
        // The work is dropped here, on its own thread, before the answer can arrive, and what it used goes back to
        // the system: a solver's search would otherwise stay with this thread's arena after it.
        work = nullptr;
        releaseFreeMemory();
        if (stop.stop_requested()) return;
        Stage::get().post([owner = std::move(owner)] {
            if (const std::shared_ptr<Shared> shared = owner.lock()) shared->deliver();
        });
    });
    return task;
}

bool Task::clockHeld() {
    ClockHolds& state = holds();
    const std::lock_guard lock(state.mutex);
    return state.count > 0;
}

void Task::waitWhileClockHeld(std::chrono::steady_clock::time_point deadline) {
    ClockHolds& state = holds();
    std::unique_lock lock(state.mutex);
    state.released.wait_until(lock, deadline, [&] { return state.count == 0; });
}

}  // namespace engine
