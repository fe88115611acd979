#include "core/progress/RewardDay.h"

#include "core/store/Keys.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"

namespace core {
namespace {

/// The earliest day seen before the day of the last claim, since that claim; the year is 0 while there is none.
constexpr key::Date kEarlierDaySeen{{"reward_back_year"}, {"reward_back_day"}};

}  // namespace

bool isRewardDay() {
    const CalendarDay claimed = storedDate(key::kDailyRewardClaimed);
    if (claimed.year == 0) return true;
    const CalendarDay today = CalendarDay::today();
    if (today >= claimed) return today > claimed;
    const CalendarDay seen = storedDate(kEarlierDaySeen);
    if (seen.year == 0 || today < seen) {
        storeToday(kEarlierDaySeen);
        return false;
    }
    return today > seen;
}

void storeRewardClaimed() {
    store().transaction([] {
        storeToday(key::kDailyRewardClaimed);
        store().set(kEarlierDaySeen.year, 0);
        store().set(kEarlierDaySeen.dayOfYear, 0);
    });
}

}  // namespace core
