#pragma once

#include "platform/rules/RepeatedAttempt.h"

namespace platform {

class Analytics;
class RemoteValues;
class ResultInbox;

/// The banner at the bottom of the screen.
class Banner {
public:
    Banner(RemoteValues& remote, Analytics& analytics) : m_remote(remote), m_analytics(analytics) {}

    /// Registers the handlers.
    void start(ResultInbox& inbox);
    /// Starts the banner once consent is settled.
    void update();

    /// Consent is settled: the next `update` starts the banner.
    void allow() { m_bannerStartPending = true; }
    /// Shows it, unless the ads are bought off.
    static void myShowBanner();
    /// Takes it away, and ends the automatic attempts.
    void myRemoveBanner();
    /// The design units to keep free for it.
    int getBannerHight();

    /// Arms the automatic attempts, unless the ads are bought off.
    void checkAutoShowAds();
    /// Makes an attempt every five seconds until one shows the banner.
    void myAutoShowBanner(float dt);

private:
    RemoteValues& m_remote;
    Analytics& m_analytics;
    bool m_bannerStartPending = false;
    RepeatedAttempt m_autoShow;
};

}  // namespace platform
