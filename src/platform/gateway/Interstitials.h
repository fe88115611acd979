#pragma once

#include <optional>

#include "platform/gateway/WaitOverlay.h"
#include "platform/rules/InterstitialPacer.h"
#include "platform/rules/RepeatedAttempt.h"

namespace platform {

struct Services;

/// Decides whether an ad moment shows an interstitial, the promotion page or nothing, and reports the moments at
/// which one was due. Intervals are seconds; 0 is the default.
class Interstitials {
public:
    explicit Interstitials(Services& services) : m_services(services) {}

    /// Reads the A-B test and registers the handlers.
    void start();
    /// Applies and reports the remote interval of the next-level place.
    void ABtestCfg();
    /// Lets time pass, and retries a postponed interstitial.
    void update(float dt);

    /// An ad moment.
    void myShowBigAd(AdPlace place, int interval, bool countPoints, bool reportShould);
    /// Whether enough play has passed, by the timer or the points as the A-B test says.
    bool canShowAdsNew(AdPlace place, int interval, bool countPoints);
    /// Whether the player has passed enough levels and has not bought the ads off.
    bool isCanShowAds();
    /// Whether the player has passed enough levels and an interstitial is loaded.
    bool myIsBigAdAvailable(int interval);
    /// Whether one is loaded.
    static bool myIsBigAdAvailableGroup(int interval);
    /// Gives up a postponed interstitial.
    void resetTriggerAds() { m_retry.reset(); }
    /// An interstitial or the promotion page has closed: the wait for the next one begins.
    void adClosed();

    /// Arms the prefetch, unless the ads are bought off.
    void checkAutoShowAds();
    /// Arms it for the next frame.
    void reFreshBigAds() { m_prefetch.restart(); }
    /// The prefetch: asks every five seconds whether an interstitial is loaded, until one is.
    void myAutoFetchBigAds(float dt);

    InterstitialPacer& pacer() { return m_pacer; }
    WaitOverlay& waitOverlay() { return m_waitOverlay; }
    int testGroup() const { return m_adsTest.testGroup; }

private:
    /// A postponed interstitial and what it waits for.
    struct Retry {
        enum Until { CooledDown, Loaded };
        AdPlace place;
        Until until;
        float waited = 0;
    };

    void initFirebsaeAdsTest();
    void hideAdCallBack();
    bool usesPoints();
    bool passedLevelGate();
    bool isAllowed();
    void reportDue(AdPlace place, int interval);
    void sendDueEvents(AdPlace place);
    void backfill(AdPlace place, int interval, bool countPoints);
    void countShown(AdPlace place);
    void show(AdPlace place);
    void triggerAdsContinue(AdPlace place, Retry::Until until);
    void checkAdsContinueShow(float dt);

    Services& m_services;
    ADSTEST m_adsTest;
    InterstitialPacer m_pacer;
    WaitOverlay m_waitOverlay;
    RepeatedAttempt m_prefetch;
    std::optional<Retry> m_retry;
    std::optional<AdPlace> m_withheldReport;
    int m_currentInterval = 0;
    float m_pausedFor = 0;
    bool m_isBigAd = false;  // the ad on screen is an interstitial, not a video
};

}  // namespace platform
