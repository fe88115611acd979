#include "core/store/StoredDate.h"

#include "core/store/UserFileData.h"

namespace core {

CalendarDay storedDate(const key::Date& keys) {
    return {store().get(keys.year), store().get(keys.dayOfYear)};
}

void storeToday(const key::Date& keys) {
    const CalendarDay today = CalendarDay::today();
    store().transaction([&] {
        store().set(keys.year, today.year);
        store().set(keys.dayOfYear, today.dayOfYear);
    });
}

bool isNewDaySince(const key::Date& keys) {
    const CalendarDay stored = storedDate(keys);
    return stored.year == 0 || CalendarDay::today().isNewDayAfter(stored);
}

}  // namespace core
