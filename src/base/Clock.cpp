/*
 * Serves the time from the system, or from a stored count of milliseconds once `set` has been
 * called. Nothing here goes back to the system's time.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace {

std::atomic<bool> g_isSet = false;
std::atomic<std::int64_t> g_setMillis = 0;

}  // namespace

std::time_t Clock::now() {
    return nowMillis() / 1000;
}

std::int64_t Clock::nowMillis() {
    using namespace std::chrono;
    if (g_isSet) return g_setMillis;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::set(std::time_t time) {
    // Stored before the flag, so a thread that sees the flag also finds the time.
    g_setMillis = std::int64_t{time} * 1000;
    g_isSet = true;
}

void Clock::advance(double seconds) {
    // Rounds to whole milliseconds: a sixtieth of a second adds 17.
    g_setMillis += std::llround(seconds * 1000);
}

std::tm Clock::local(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

int Clock::localDay(std::time_t time) {
    using namespace std::chrono;
    const std::tm parts = local(time);
    // Counts calendar dates rather than spans of 24 hours, so days made longer or shorter by clock
    // changes still count as one. Local 2 January 1970 gives 1.
    const sys_days date = year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday;
    return static_cast<int>(date.time_since_epoch().count());
}

double Clock::threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
