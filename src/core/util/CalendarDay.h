#pragma once

#include <compare>
#include <cstdint>

namespace core {

/// A local date as the store keeps it.
struct CalendarDay {
    int year = 0;       ///< Less 1900; 0 stands for no date.
    int dayOfYear = 0;  ///< From 0.

    /// The local date of the game's clock.
    static CalendarDay today();
    /// The local date of a time in seconds since the epoch.
    static CalendarDay at(std::int64_t seconds);

    bool empty() const { return year == 0; }

    /// By the calendar: year first, then the day.
    auto operator<=>(const CalendarDay&) const = default;
};

/// The "new day" of everything daily: whether `today` is later by the calendar than `last`, the day that the daily
/// thing last happened (always, when there is none). A clock that stands before `last` begins no day; since it may
/// just have been put right after standing ahead, the day after the earliest such day does. `earlierSeen` keeps that
/// earliest day, empty while there is none, and is moved back here.
bool isNewDay(CalendarDay today, CalendarDay last, CalendarDay& earlierSeen);

}  // namespace core
