/*
 * Works out small decisions for the top bar from plain numbers, without any state.
 */
#include "game_ui/home/rules/TopBarRules.h"

#include <algorithm>

namespace game_ui::home {

// 150 of 200 gives 75; a need of zero or less gives 0.
float experiencePercent(int experience, int needed) {
    return needed > 0 ? std::clamp(100.f * experience / needed, 0.f, 100.f) : 0;
}

bool remindsOfGift(int hour, int minute) {
    constexpr int kWaitHours = 4;
    constexpr int kEarliest = 8;
    constexpr int kLatest = 23;
    // Hours do not wrap at midnight: 19:59 gives 24, which is past the latest, so there is no
    // reminder.
    const int due = hour + kWaitHours + (minute == 59 ? 1 : 0);
    return due >= kEarliest && due <= kLatest;
}

}  // namespace game_ui::home
