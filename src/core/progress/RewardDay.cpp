/*
 * Reads and writes the claim day under one key, through the stored-date helpers.
 */
#include "core/progress/RewardDay.h"

#include "core/store/Keys.h"
#include "core/store/StoredDate.h"

namespace core {

bool isRewardDay() {
    return isNewDaySince(key::kDailyRewardClaimed);
}

void storeRewardClaimed() {
    storeToday(key::kDailyRewardClaimed);
}

}  // namespace core
