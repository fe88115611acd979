#pragma once

#include <cstdint>

namespace core {

/// How long the game has been installed, as advertisement pacing and analytics count it.
class DayCounters {
public:
    /// Stores the origin of every counter.
    static void recordFirstStart(std::int64_t now);

    /// Sets `m_adsDay` from the network's time, or the device's without one.
    void checkShowAdsDay();
    /// Sets `m_attributionDay` in the same way.
    void checkTenjinDay();
    /// Sets `m_gameDay` and counts this start.
    void CheckGameDay(std::int64_t now);
    /// Starts the count of today's interstitials again when `m_adsDay` has moved on.
    void checkInterstitialDay() const;

    /// True at the first call of each local day: the cloud data may be refreshed.
    static bool checkCloudDataUpDate();

    int m_adsDay = 0;              ///< 0 on the day of installation.
    int m_attributionDay = 10000;  ///< 1 on the day of installation.
    int m_gameDay = 0;             ///< Whole days since the first start.
    int m_gameDayStarts = 0;       ///< Starts today, this one included.
};

}  // namespace core
