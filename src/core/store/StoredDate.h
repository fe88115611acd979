#pragma once

#include "core/store/Keys.h"
#include "core/util/CalendarDay.h"

namespace core {

/// The date stored under the two keys; all zero when there is none.
CalendarDay storedDate(const key::Date& keys);

/// Stores today's local date.
void storeToday(const key::Date& keys);

/// Whether today is a new day after the stored date. True when none is stored.
bool isNewDaySince(const key::Date& keys);

}  // namespace core
