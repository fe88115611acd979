#pragma once

namespace core {

/// Whether the daily reward (the calendar's day or the gift box) is due: today is later by the calendar than the
/// day of the last claim. A clock that stands before that day pays nothing; since it may just have been put right
/// after standing ahead, the reward comes again on the day after the earliest such day.
bool isRewardDay();

/// Stores today as the day of the claim.
void storeRewardClaimed();

}  // namespace core
