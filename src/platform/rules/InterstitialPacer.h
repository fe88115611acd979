#pragma once

#include <string>
#include <vector>

#include "platform/rules/AdPlace.h"

namespace platform {

/// The interstitial A-B test: which of five classes of places may show one, and how often.
struct ADSTEST {
    static constexpr int kEntries = 5;

    int testGroup = 1;
    int testId = 0;
    std::vector<int> placeStates;     // 1 where interstitials are allowed
    std::vector<int> placeIntervals;  // seconds

    /// Takes the group and the test id from the service's texts.
    void setGroup(const std::string& groupText, const std::string& idText);

    /// Appends the next entry from the service's texts; a text out of range gives the entry's default.
    void addEntry(const std::string& stateText, const std::string& intervalText);

    /// Replaces the interval of the next-level entry, once it exists.
    void setNextLevelInterval(int seconds);

    /// Whether the place may show one. Writes the place's interval when the test has an entry for it.
    bool placeAdsConfig(AdPlace place, int& interval) const;
};

/// The name under which it is reported that an interstitial was due.
const char* reportName(AdPlace place);

/// The name under which an interstitial is shown.
const char* groupName(AdPlace place);

/// Seconds and points gathered toward an interval. Finishing and replaying levels earn points.
struct PointRule {
    float coolDown = 0;  // seconds since it was last settled
    float time = 0;      // seconds carried toward the interval
    int points = 0;

    void advance(float dt);
    void earn(AdPlace place);
    bool due(AdPlace place, int interval) const;

    /// Pays for one interval: with time first, then with points.
    void settle(int interval);
};

/// Decides when enough play has passed for another interstitial. Intervals are seconds; 0 is the default.
class InterstitialPacer {
public:
    /// The plain timers stop here, so they never meet a longer interval.
    static constexpr float kDefaultInterval = 120;

    /// Lets time pass. While `paused` only the plain timers run.
    void advance(float dt, bool paused = false);

    /// From now on the interval is set remotely, and no points are counted.
    void stopCountingPoints() { m_countsPoints = false; }
    bool countsPoints() const { return m_countsPoints; }

    /// The timer rule: whether the interval has passed since the last interstitial closed.
    bool cooledDown(int interval) const;

    /// The point rule, after earning the place's points if asked to.
    bool hasEarnedShow(AdPlace place, int interval, bool countPoints);

    /// Whether the should-show timer has met the interval.
    bool isTimerReportDue(int interval) const;
    /// Starts that timer again.
    void restartTimerReport() { m_shouldShow = 0; }
    /// Both in one: starts it again if it is due.
    bool takeTimerReport(int interval);

    /// Whether the report rule is due after earning the place's points; if so it is settled.
    bool takePointReport(AdPlace place, int interval);

    /// An interstitial closed: the timer rule starts again.
    void restartCoolDown() { m_coolDown = 0; }

    /// An interstitial closed: both point rules pay for it.
    void settle(int interval);

private:
    void earn(PointRule& rule, AdPlace place) const;

    float m_coolDown = 0;
    float m_shouldShow = 0;
    PointRule m_show;
    PointRule m_report;
    bool m_countsPoints = true;
};

}  // namespace platform
