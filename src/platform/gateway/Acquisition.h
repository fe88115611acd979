#pragma once

#include <cstdint>

#include "platform/rules/AcquisitionRules.h"

namespace platform {

class Analytics;

/// Sends the events of the acquisition rules, and counts the play time of the first day.
class Acquisition {
public:
    explicit Acquisition(Analytics& analytics) : m_analytics(analytics) {}

    /// Reads what is stored, builds the rules and checks them once.
    void initUAEvent();
    /// Checks every rule and sends the events of those that fire.
    void triggerUAEvent();
    /// Adds play time while the first day lasts.
    void checkFirstDaySession(float dt);
    /// Reports, once, a player who sees a third interstitial after eleven minutes of the first day.
    void checkEarlyEngagement(int earlierInterstitials);

private:
    void send(const UAEventItem& rule, double rise);
    void sendValue(Channel channel, const std::string& name, double dollars);
    void sendPlain(Channel channel, const std::string& name);
    std::int64_t secondsSinceInstall() const;

    Analytics& m_analytics;
    std::vector<UAEventItem> m_vecUAEvents;
    std::int64_t m_nFirstDaySec = 0;
    bool m_bFirstDayTracking = false;
    float m_fFirstDaySessionSec = 0;
    float m_fSessionSaveTick = 0;
};

}  // namespace platform
