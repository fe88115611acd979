/*
 * Runs the actions, updates and timers of nodes from one global tick. Schedules with work put
 * themselves on a shared busy list through enlist(), and tickAll() takes that list through three
 * phases, then drops idle and nulled entries. New work is stamped with the following tick, so
 * nothing starts in the tick that created it. The action and timer phases walk copies, and flags
 * on the shared entries tell them what was stopped meanwhile.
 */
#include "engine/scene/Schedule.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

std::uint64_t g_tick = 0;
/// The last tick in which a timer that waits, rather than polls, ran.
std::uint64_t g_timerRan = 0;

/// The schedules with work to do. One that leaves is nulled rather than erased, since a tick may be walking the list.
std::vector<Schedule*>& busySchedules() {
    static auto& list = *new std::vector<Schedule*>;
    return list;
}

}  // namespace

void Schedule::tickAll(float seconds) {
    ++g_tick;
    std::vector<Schedule*>& busy = busySchedules();
    // Schedules that join during the tick lie beyond this count and wait for the next one. The
    // loop goes by index because joining may move the list's storage.
    const std::size_t count = busy.size();
    for (const auto phase : {&Schedule::tickActions, &Schedule::tickUpdate, &Schedule::tickTimers}) {
        for (std::size_t i = 0; i < count; ++i) {
            // One scope for each call, so nodes removed in it are released before the next entry
            // is looked at.
            const CallScope scope;
            if (busy[i]) (busy[i]->*phase)(seconds);
        }
    }
    std::erase_if(busy, [](Schedule* schedule) {
        if (schedule && schedule->isIdle()) schedule->m_listed = false;
        return !schedule || !schedule->m_listed;
    });
}

std::optional<int> Schedule::ticksUntilTimer() {
    // Both numbers start at 0, so without the first test this would hold before any tick has run.
    if (g_tick > 0 && g_timerRan == g_tick) return 1;
    std::optional<int> soonest;
    for (const Schedule* schedule : busySchedules()) {
        if (!schedule || schedule->m_paused) continue;
        for (const auto& timer : schedule->m_timers) {
            if (timer->cancelled || timer->polls()) continue;
            // A timer counts from the tick after it was set, which is the next one at the latest.
            const double left = (timer->seconds - kTimeSlack - timer->elapsed) / kTickSeconds;
            // Rounded up and at least 1: 2.3 ticks left gives 3, and an overdue timer gives 1.
            const int ticks = std::max(1, static_cast<int>(std::ceil(left)));
            soonest = std::min(soonest.value_or(ticks), ticks);
        }
    }
    return soonest;
}

void Schedule::enlist() {
    if (m_paused || m_listed || isIdle()) return;
    m_listed = true;
    busySchedules().push_back(this);
}

void Schedule::resume() {
    m_paused = false;
    enlist();
}

void Schedule::pause() {
    m_paused = true;
    // m_listed promises exactly one live entry, so the search succeeds. A node that leaves and
    // returns within a tick gets a new entry at the end and misses the rest of that tick.
    if (std::exchange(m_listed, false)) *std::ranges::find(busySchedules(), this) = nullptr;
}

void Schedule::run(Action action, int tag) {
    if (!action.start) return;
    m_actions.push_back(std::make_shared<RunningAction>(Action::Run{m_node}, std::move(action), tag, g_tick + 1));
    enlist();
}

void Schedule::stopActions(std::optional<int> tag) {
    // The list is put right before the stopped actions go, as their closures may own nodes.
    for (auto& running : std::vector(m_actions)) {
        if (tag && running->tag != *tag) continue;
        // For a tickActions() that is walking its own copy and would otherwise still run this
        // action.
        running->run.stopped = true;
        std::erase(m_actions, running);
    }
}

bool Schedule::hasActions(std::optional<int> tag) const {
    return std::ranges::any_of(m_actions, [tag](const auto& running) { return !tag || running->tag == *tag; });
}

void Schedule::tickActions(float seconds) {
    for (const auto& running : std::vector(m_actions)) {
        if (m_paused || running->run.stopped || running->firstTick > g_tick) continue;
        // Started on its first tick and not in run(), so the action begins from the node's state
        // at that time.
        if (!running->step) running->step = running->action.start(running->run);
        running->elapsed += seconds;
        // Time is capped so that the last step lands on the end: with a duration of 1, an elapsed
        // 1.05 is passed as 1.
        running->step(std::min(running->elapsed, running->action.duration));
        if (hasPassed(running->elapsed, running->action.duration)) std::erase(m_actions, running);
    }
}

Schedule::Timer* Schedule::findTimer(std::string_view key) const {
    const auto found = std::ranges::find_if(m_timers, [key](const auto& timer) { return timer->key == key; });
    // An empty key matches nothing, so timers without a key run side by side and cannot be
    // cancelled by key.
    return key.empty() || found == m_timers.end() ? nullptr : found->get();
}

void Schedule::addTimer(float seconds, std::string_view key, bool repeats, std::function<void()> callback) {
    if (Timer* pending = findTimer(key)) {
        pending->seconds = seconds;
        pending->elapsed = 0;
        // The pending timer keeps its callback and whether it repeats; the new ones are dropped.
        pending->firstTick = g_tick + 1;
        return;
    }
    m_timers.push_back(std::make_shared<Timer>(std::string(key), seconds, repeats, std::move(callback), g_tick + 1));
    enlist();
}

void Schedule::cancel(std::string_view key) {
    if (Timer* timer = findTimer(key)) {
        timer->cancelled = true;
        std::erase_if(m_timers, [](const auto& each) { return each->cancelled; });
    }
}

bool Schedule::isScheduled(std::string_view key) const {
    return findTimer(key) != nullptr;
}

void Schedule::tickTimers(float seconds) {
    for (const auto& timer : std::vector(m_timers)) {
        if (m_paused || timer->cancelled || timer->firstTick > g_tick) continue;
        timer->elapsed += seconds;
        if (!hasPassed(timer->elapsed, timer->seconds)) continue;
        // Carries the remainder into the next round, but no more than one tick's worth. With ticks
        // of 0.1, a timer of 0.25 runs at 0.3 and keeps 0.05, while one of 0.02 cannot pile up a
        // backlog beyond 0.1.
        timer->elapsed = std::min<double>(timer->elapsed - timer->seconds, seconds);
        // Removed before the callback, which may then set a new timer under the same key.
        if (!timer->repeats) std::erase(m_timers, timer);
        if (!timer->polls()) g_timerRan = g_tick;
        timer->callback();
    }
}

void Schedule::setUpdating(bool updating) {
    if (!updating) m_updatesFrom.reset();
    // Turning updates on twice keeps the first start, so the repeated call does not skip an
    // update.
    if (updating && !m_updatesFrom) m_updatesFrom = g_tick + 1;
    enlist();
}

void Schedule::tickUpdate(float seconds) {
    if (m_updatesFrom && *m_updatesFrom <= g_tick) m_node.update(seconds);
}

void Schedule::stopAll() {
    m_updatesFrom.reset();
    // The member list is empty before the callbacks are destroyed, and the flag stops a
    // tickTimers() that is still walking its copy.
    for (const auto& timer : std::exchange(m_timers, {})) timer->cancelled = true;
    stopActions(std::nullopt);
}

}  // namespace engine
