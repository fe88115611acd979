/*
 * Keeps calendar days in the progress store as two numbers, the year and the day of the year, and
 * answers from them whether a new day has begun.
 */
#include "core/store/StoredDate.h"

#include "core/store/UserFileData.h"

namespace core {

CalendarDay storedDate(const key::Date& keys) {
    return {store().get(keys.year), store().get(keys.dayOfYear)};
}

void storeDate(const key::Date& keys, CalendarDay day) {
    store().transaction([&] {
        store().set(keys.year, day.year);
        store().set(keys.dayOfYear, day.dayOfYear);
    });
}

void storeToday(const key::Daily& keys) {
    store().transaction([&] {
        storeDate(keys.last, CalendarDay::today());
        storeDate(keys.earlierSeen, {});
    });
}

bool isNewDaySince(const key::Daily& keys) {
    return isNewDay(CalendarDay::today(), storedDate(keys.last), keys.earlierSeen);
}

bool isNewDay(CalendarDay today, CalendarDay last, const key::Date& earlierSeen) {
    const CalendarDay seen = storedDate(earlierSeen);
    CalendarDay earliest = seen;
    const bool newDay = isNewDay(today, last, earliest);
    // Written only if the other overload moved the earliest day, so that merely asking does not
    // raise the store's version and cause a save.
    if (earliest != seen) storeDate(earlierSeen, earliest);
    return newDay;
}

}  // namespace core
