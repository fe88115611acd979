/*
 * Sorts an identity number into an age bracket and turns a clock reading into the answers that a
 * play-time limit needs. ageBucket stands alone, while inPlayWindow and secondsLeftInHour both
 * read the broken-down time that playClock fills in. Nothing is kept between calls, so the caller
 * passes in the current time.
 */
#include "platform/rules/AgeRules.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

constexpr std::size_t kBirthDateStart = 6;
constexpr std::size_t kBirthDateLength = 8;  // YYYYMMDD
// Eighteen of these years are 6480 days, which pass about three months before the 18th birthday.
constexpr std::int64_t kYearSeconds = 360 * 86400;
constexpr std::int64_t kRegionOffset = 8 * 3600;
constexpr int kPlayHour = 20;

enum Weekday { kSunday = 0, kFriday = 5, kSaturday = 6 };

}  // namespace

AgeBucket ageBucket(std::string_view identity, std::int64_t now) {
    if (identity.size() < kBirthDateStart + kBirthDateLength) return AgeBucket::Adult;
    const std::string digits(identity.substr(kBirthDateStart, kBirthDateLength));
    // Plain digits keep stoi from throwing, and eight of them fit an int.
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return AgeBucket::Adult;

    const int date = std::stoi(digits);
    std::tm birth{};
    // 20080315 becomes year 108, month 2 and day 15, since tm counts years from 1900 and months
    // from 0.
    birth.tm_year = date / 10000 - 1900;
    birth.tm_mon = date / 100 % 100 - 1;
    birth.tm_mday = date % 100;

    const std::int64_t age = now - std::mktime(&birth);
    if (age < 8 * kYearSeconds) return AgeBucket::Under8;
    if (age < 16 * kYearSeconds) return AgeBucket::Under16;
    return age < 18 * kYearSeconds ? AgeBucket::Under18 : AgeBucket::Adult;
}

std::tm playClock(std::int64_t serverTime, std::int64_t deviceTime) {
    std::tm fields{};
    if (serverTime != 0) {
        // The offset is added first, so gmtime_r yields the region's wall time whatever zone the
        // device is set to.
        const std::time_t regional = serverTime + kRegionOffset;
        gmtime_r(&regional, &fields);
    } else {
        const std::time_t local = deviceTime;
        localtime_r(&local, &fields);
    }
    return fields;
}

bool inPlayWindow(const std::tm& time) {
    return time.tm_hour == kPlayHour &&
           (time.tm_wday == kFriday || time.tm_wday == kSaturday || time.tm_wday == kSunday);
}

int secondsLeftInHour(const std::tm& time) {
    // Seconds are ignored: 20:45:30 gives 900.
    return 3600 - 60 * time.tm_min;
}

}  // namespace platform
