/*
 * Derives day numbers and start counts from times kept in the store. recordFirstStart writes the
 * origins that the later checks measure from. checkShowAdsDay has to run before
 * checkInterstitialDay, which compares m_adsDay with the stored day. The ads and attribution days
 * prefer network time, while CheckGameDay uses the time it is given.
 */
#include "core/progress/DayCounters.h"

#include <cstdint>
#include <optional>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/services/PlatformServices.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "core/util/Clamp.h"

namespace core {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;
constexpr int kUnknownAdsDay = 1000;
constexpr int kUnknownAttributionDay = 10000;

/// The time of the first start and its hour of the day in universal time.
struct Origin {
    Key<std::int64_t> time;
    Key<int> hour;
};

constexpr std::int64_t kNoOrigin = -1;
constexpr Origin kAdsOrigin{{"id_65", kNoOrigin}, {"id_66"}};
constexpr Origin kAttributionOrigin{{"id_94", kNoOrigin}, {"id_95"}};
constexpr Key<std::int64_t> kFirstStartOfDay{"id_8"};
constexpr Key<int> kStartsToday{"id_141"};
constexpr Key<int> kStartsEver{"id_143"};
constexpr key::Daily kCloudRefreshed{{{"id_45"}, {"id_46"}}, {{"cloud_back_year"}, {"cloud_back_day"}}};
/// Beside the time of the first start of the day, which is kept in seconds.
constexpr key::Date kFirstStartEarlierSeen{{"first_start_back_year"}, {"first_start_back_day"}};

/// The day number, which grows within the hour after each midnight in universal time.
std::optional<int> daysSince(const Origin& origin, std::int64_t networkTime) {
    const std::int64_t start = core::store().get(origin.time);
    if (start == kNoOrigin) return std::nullopt;
    // A network time of 0 means there is none, and the device clock steps in.
    const std::int64_t now = networkTime != 0 ? networkTime : Clock::now();
    // Adding the hour of the first start moves the day change close to midnight. After a start at
    // 22:30 the stored hour is 22: at 23:30 (1 + 22) / 24 is 0, at 00:30 (2 + 22) / 24 is 1.
    return core::clampToInt(((now - start) / kSecondsPerHour + core::store().get(origin.hour)) / kHoursPerDay);
}

}  // namespace

void DayCounters::recordFirstStart(std::int64_t now) {
    core::store().set(key::kFirstStartTime, now);
    for (const Origin& origin : {kAdsOrigin, kAttributionOrigin}) {
        core::store().set(origin.time, now);
        // For now = 100000, 27 whole hours have passed, and 27 % 24 gives hour 3.
        core::store().set(origin.hour, static_cast<int>(now / kSecondsPerHour % kHoursPerDay));
    }
}

void DayCounters::checkShowAdsDay() {
    const std::int64_t networkTime = core::platformServices().mygetNetUTCTimeSec();
    const bool online = networkTime != 0;
    const std::optional<int> days = daysSince(kAdsOrigin, networkTime);
    if (days) Log::info("------onlineSec-----------{}--{:d}-", online ? networkTime : Clock::now(), online);
    m_adsDay = days.value_or(kUnknownAdsDay);
}

void DayCounters::checkTenjinDay() {
    const std::optional<int> days = daysSince(kAttributionOrigin, core::platformServices().mygetNetUTCTimeSec());
    // The first day counts as 1 here, not 0. The sum is made in 64 bits so that the largest int is
    // clamped instead of overflowing.
    m_attributionDay = days ? core::clampToInt(std::int64_t{*days} + 1) : kUnknownAttributionDay;
}

void DayCounters::CheckGameDay(std::int64_t now) {
    UserFileData& store = core::store();
    const std::int64_t age = now - store.get(key::kFirstStartTime);
    // Whole periods of 24 hours since the first start, not calendar days: 23 hours give 0 even if
    // midnight has passed, 25 give 1.
    m_gameDay = core::clampToInt(age / kSecondsPerHour / kHoursPerDay);
    const std::int64_t firstStart = store.get(kFirstStartOfDay);
    // 0 stands for no recorded start and must not be turned into a date in 1970.
    const CalendarDay last = firstStart == 0 ? CalendarDay{} : CalendarDay::at(firstStart);
    if (isNewDay(CalendarDay::at(now), last, kFirstStartEarlierSeen)) {
        // The new date and the zeroed count belong together. With only the date stored, the next
        // start would see no new day and carry on the old count.
        store.transaction([&] {
            store.set(kFirstStartOfDay, now);
            store.set(kStartsToday, 0);
            storeDate(kFirstStartEarlierSeen, {});
        });
    }
    // Comes after the reset, so the first start of a day makes the count 1.
    m_gameDayStarts = store.add(kStartsToday, 1);
    store.add(kStartsEver, 1);
}

void DayCounters::checkInterstitialDay() const {
    // A day number lower than the stored one, as after a clock set back, also keeps the count.
    if (core::store().get(key::kInterstitialsDay) >= m_adsDay) return;
    core::store().set(key::kInterstitialsDay, m_adsDay);
    core::store().set(key::kInterstitialsToday, 0);
}

bool DayCounters::checkCloudDataUpDate() {
    if (!core::isNewDaySince(kCloudRefreshed)) return false;
    // The day is noted before the caller acts, so a second call on that day gives false whatever
    // became of the first refresh.
    core::storeToday(kCloudRefreshed);
    return true;
}

}  // namespace core
