/*
 * Turns clock times into local calendar days and decides when a daily thing is due again, even
 * after the clock was set back.
 */
#include "core/util/CalendarDay.h"

#include "base/Clock.h"

namespace core {

CalendarDay CalendarDay::today() {
    return at(Clock::now());
}

CalendarDay CalendarDay::at(std::int64_t seconds) {
    const std::tm date = Clock::local(seconds);
    return {date.tm_year, date.tm_yday};
}

// With last on day 10 and the clock back on day 5, earlierSeen becomes 5 and the answer is false;
// on day 6 it is true.
bool isNewDay(CalendarDay today, CalendarDay last, CalendarDay& earlierSeen) {
    if (last.empty() || today >= last) return today > last;
    if (earlierSeen.empty() || today < earlierSeen) {
        earlierSeen = today;
        return false;
    }
    return today > earlierSeen;
}

}  // namespace core
