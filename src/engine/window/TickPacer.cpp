/*
 * Keeps the due time of the next tick and a count of quiet ones, from which it tells rest from
 * motion.
 */
#include "engine/window/TickPacer.h"

#include <algorithm>

namespace engine {

void TickPacer::runDue(Time::time_point now, const std::function<bool()>& tick) {
    const bool wasResting = resting();
    const int most = wasResting ? kRestTicks + 1 : kMostTicksPerFrame;
    // Awake after a stall of one second, this moves the due time to 75 ms ago, so four ticks run:
    // for 75, 50, 25 and 0 ms ago.
    m_nextTick = std::max(m_nextTick, now - (most - 1) * kTick);
    while (m_nextTick <= now) {
        m_woken = false;
        m_nextTick += kTick;
        ++m_quietTicks;
        const bool changed = tick();
        if (changed) {
            m_quietTicks = std::min(m_quietTicks, kTicksBeforeRest - 1);
            m_loneChange = wasResting;
        }
        if (changed && wasResting) {
            m_nextTick = std::max(m_nextTick, now + kTick);
            return;
        }
    }
}

auto TickPacer::wakeAt(std::optional<int> ticksUntilTimer) const -> Time::time_point {
    if (!resting() || m_woken) return m_nextTick;
    // Tick 1 is m_nextTick itself, so a timer due in 3 ticks adds only 2.
    const int ticks = std::clamp(ticksUntilTimer.value_or(kRestTicks), 1, kRestTicks);
    return m_nextTick + (ticks - 1) * kTick;
}

}  // namespace engine
