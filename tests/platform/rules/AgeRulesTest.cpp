/*
 * Checks the age limits and the play window at their edges, one second to either side, with the
 * device set to several time zones.
 */
#include <gtest/gtest.h>

#include "platform/rules/AgeRules.h"

using namespace platform;

namespace {

constexpr std::int64_t kYear = 360 * 86400;
constexpr std::int64_t kSaturdayNoonUtc = 1704542400;  // 2024-01-06, 20:00 in the region

// Without `tzset` the C library may go on using the zone it read earlier.
void useZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

TEST(AgeRules, BucketsChangeOnYearsOf360Days) {
    useZone("UTC");
    constexpr std::int64_t kBorn = 1262304000;
    constexpr const char* kIdentity = "110101201001010011";
    // Eight years are 2880 days here; one second less still gives the younger bucket.
    for (const auto& [years, younger] : {std::pair{8, 0}, {16, 1}, {18, 2}}) {
        EXPECT_EQ(ageBucket(kIdentity, kBorn + years * kYear - 1), AgeBucket(younger));
        EXPECT_EQ(ageBucket(kIdentity, kBorn + years * kYear), AgeBucket(younger + 1));
    }
    for (const char* unreadable : {"", "1101012010010", "1101012010x1010011"}) {
        EXPECT_EQ(ageBucket(unreadable, kBorn), AgeBucket::Adult) << unreadable;
    }
}

TEST(AgeRules, TheServersTimeOpensTheWindowWhateverTheDevicesZone) {
    for (const char* zone : {"UTC", "CST-8", "EST5"}) {
        useZone(zone);
        // One second before 21:00 in the region, the last that is open. Two days earlier is a
        // Thursday, closed at the same hour.
        const std::tm lastMinute = playClock(kSaturdayNoonUtc + 3599, 0);
        EXPECT_TRUE(inPlayWindow(lastMinute)) << zone;
        EXPECT_EQ(secondsLeftInHour(lastMinute), 60);
        EXPECT_FALSE(inPlayWindow(playClock(kSaturdayNoonUtc + 3600, 0)));
        EXPECT_FALSE(inPlayWindow(playClock(kSaturdayNoonUtc - 2 * 86400, 0)));
        // Without a server time the device's clock and zone decide. "CST-8" is eight hours ahead
        // of UTC and reads 20:00; the others read 12:00 and 07:00.
        EXPECT_EQ(inPlayWindow(playClock(0, kSaturdayNoonUtc)), zone == std::string("CST-8"));
    }
}

}  // namespace
