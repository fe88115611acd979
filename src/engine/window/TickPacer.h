#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace engine {

/// When the window's loop ticks. While anything is drawn the ticks come 40 a second, and after a stall only the last
/// few are made up, so that motions do not leap. A screen that has drawn nothing for half a second rests: the loop
/// then wakes a few times a second, or sooner when a timer is due, and runs the ticks that came due one after another,
/// each of its usual length, so that a screen left alone costs next to nothing and what a timer starts comes on its
/// tick. The first tick that brings a change, and any event, ends the rest at once. A change that ends a rest and is
/// not followed by another within a fifth of a second, as a clock's digits are, was a lone one: the screen rests again
/// then, and does not wait out the half second.
class TickPacer {
public:
    using Time = std::chrono::steady_clock;

    static constexpr std::chrono::microseconds kTick{25'000};
    /// After a stall, at most this many ticks run before the next picture.
    static constexpr int kMostTicksPerFrame = 4;
    /// Ticks without a picture before the screen counts as at rest.
    static constexpr int kTicksBeforeRest = 20;
    /// While at rest, the loop wakes once in this many ticks.
    static constexpr int kRestTicks = 8;
    /// Ticks without a picture after a lone change before the screen rests again. A motion whose steps come at most
    /// this many ticks apart goes on at the usual pace.
    static constexpr int kTicksAfterLoneChange = 8;

    explicit TickPacer(Time::time_point now) : m_nextTick(now) {}

    /// Runs the ticks due at `now`. `tick` runs one and says whether something now waits to be drawn; at rest the
    /// first that does ends the run, and the time it leaves behind is given up.
    void runDue(Time::time_point now, const std::function<bool()>& tick);
    /// A picture was shown.
    void drew() { m_quietTicks = m_loneChange ? kTicksBeforeRest - kTicksAfterLoneChange : 0; }
    /// An event came: the next tick comes at its usual time, and the time the rest left behind is still made up.
    void woken() { m_woken = true; }
    /// When the loop should next run ticks if no event comes first. `ticksUntilTimer` says when the soonest timer is
    /// due, 1 being the next tick.
    Time::time_point wakeAt(std::optional<int> ticksUntilTimer = {}) const;
    bool resting() const { return m_quietTicks >= kTicksBeforeRest; }

private:
    Time::time_point m_nextTick;
    int m_quietTicks = 0;
    bool m_woken = false;
    /// The last change ended a rest, and none has come since.
    bool m_loneChange = false;
};

}  // namespace engine
