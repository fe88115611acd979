#pragma once

#include "core/store/Keys.h"
#include "core/util/CalendarDay.h"

namespace core {

/// The date stored under the two keys; empty when there is none.
CalendarDay storedDate(const key::Date& keys);
void storeDate(const key::Date& keys, CalendarDay day);

/// Stores today's local date as the day of the daily thing.
void storeToday(const key::Daily& keys);

/// Whether today is a new day after the stored one, by `isNewDay`. True when none is stored.
bool isNewDaySince(const key::Daily& keys);

/// `isNewDay` with the earliest day seen kept under `earlierSeen`.
bool isNewDay(CalendarDay today, CalendarDay last, const key::Date& earlierSeen);

}  // namespace core
