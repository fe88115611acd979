#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Time.h"

namespace engine {

/// The actions, timers and update of one node. The game reaches it through `Node`.
class Schedule {
public:
    explicit Schedule(Node& node) : m_node(node) {}
    ~Schedule() { pause(); }

    /// Moves every node in the scene on: all actions, then all updates, then all timers.
    static void tickAll(float seconds);
    /// Ticks of `kTickSeconds` until a timer is due, 1 being the next tick; none while no timer waits. Right after a
    /// timer ran it is 1 as well, since the updates of the next tick may be the first to show what it changed. A timer
    /// that repeats every tick polls, as an update does, and waits for nothing.
    static std::optional<int> ticksUntilTimer();

    void resume();
    void pause();

    void run(Action action, int tag);
    /// No tag means all.
    void stopActions(std::optional<int> tag);
    bool hasActions(std::optional<int> tag) const;

    void addTimer(float seconds, std::string_view key, bool repeats, std::function<void()> callback);
    void cancel(std::string_view key);
    bool isScheduled(std::string_view key) const;

    void setUpdating(bool updating);
    void stopAll();

private:
    struct RunningAction {
        Action::Run run;
        Action action;
        int tag;
        std::uint64_t firstTick;
        Action::Step step;
        double elapsed = 0;
    };
    struct Timer {
        std::string key;
        float seconds;
        bool repeats;
        std::function<void()> callback;
        std::uint64_t firstTick;
        double elapsed = 0;
        bool cancelled = false;

        bool polls() const { return repeats && seconds <= kTickSeconds; }
    };

    void tickActions(float seconds);
    void tickUpdate(float seconds);
    void tickTimers(float seconds);
    Timer* findTimer(std::string_view key) const;
    bool isIdle() const { return m_actions.empty() && m_timers.empty() && !m_updatesFrom; }
    void enlist();

    Node& m_node;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    std::vector<std::shared_ptr<Timer>> m_timers;
    /// The first tick to call `update` in.
    std::optional<std::uint64_t> m_updatesFrom;
    bool m_paused = true;
    bool m_listed = false;
};

}  // namespace engine
