#pragma once

#include <compare>
#include <cstdint>

namespace core {

/// A local date as the store keeps it.
struct CalendarDay {
    int year = 0;       ///< Less 1900.
    int dayOfYear = 0;  ///< From 0.

    /// The local date of the game's clock.
    static CalendarDay today();
    /// The local date of a time in seconds since the epoch.
    static CalendarDay at(std::int64_t seconds);

    /// The "new day" test of everything daily. Year and day are each compared on their own.
    bool isNewDayAfter(CalendarDay earlier) const { return earlier.year < year || earlier.dayOfYear < dayOfYear; }

    /// By the calendar: year first, then the day.
    auto operator<=>(const CalendarDay&) const = default;
};

}  // namespace core
