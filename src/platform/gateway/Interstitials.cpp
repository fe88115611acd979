/*
 * Takes an ad moment through a chain of checks: the placement settings, the player's allowance,
 * the due report, the cool-down or points, and last whether an ad is loaded. myShowBigAd runs that
 * chain and ends in an interstitial, the promotion page, a postponed retry or nothing. update
 * advances the pacer and the retry, which enters the same chain again without counting points or
 * reporting. When the platform says that an ad has closed, hideAdCallBack rearms the prefetch and,
 * after an interstitial, restarts the cool-down. start comes first, since it loads the test
 * settings and registers the handlers.
 */
#include "platform/gateway/Interstitials.h"

#include <utility>

#include "base/Log.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "platform/gateway/Later.h"
#include "platform/gateway/Services.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

using game_ui::globalData;

constexpr Key<int> kInterstitialsEver{"id_163"};
// The install day on which each of these last happened.
constexpr Key<int> kLastShowDay{"id_122", -1};
constexpr Key<int> kLastTimerReportDay{"id_124", -1};
constexpr Key<int> kLastPointReportDay{"id_125", -1};

constexpr int kPointAdsType = 2;
constexpr int kLevelGate = 10;
constexpr int kLevelGateWithPoints = 5;
constexpr int kNewPlayerLevels = 5;
constexpr float kAnnounceSeconds = 1;
constexpr float kRetrySeconds = 1;
constexpr float kPauseSeconds = 60;

/// Stores today's install day. False when it was there already.
bool markToday(const Key<int>& day) {
    // The default of -1 makes day 0 count as new: -1 >= 0 fails, 0 is stored, and a second call
    // that day returns false. A stored day later than today is kept and also gives false.
    if (core::store().get(day) >= globalData().m_adsDay) return false;
    core::store().set(day, globalData().m_adsDay);
    return true;
}

}  // namespace

void Interstitials::start() {
    initFirebsaeAdsTest();
    checkAutoShowAds();
    m_services.inbox.on(sdk::Native::nativeHideAd, [this] { hideAdCallBack(); });
    m_services.inbox.on(sdk::Native::nativeShowAd, [this] {
        globalData().m_ifAdShowing = true;
        m_waitOverlay.hideAdsWaitStart();
    });
}

void Interstitials::ABtestCfg() {
    const auto interval = static_cast<int>(m_services.remote.config(remote::kAdInterval));
    // A value above 1 switches point counting off and then serves as the next-level interval.
    // While points still count, the value is only reported.
    if (interval > 1) m_pacer.stopCountingPoints();
    if (!m_pacer.countsPoints()) m_adsTest.setNextLevelInterval(interval);
    m_services.analytics.mySetTGAUserProperties({"ABTest_100"}, {std::to_string(interval)});
    m_services.analytics.mySetTGAEventPublicProperties({"ABTest_100"}, {std::to_string(interval)});
}

void Interstitials::update(float dt) {
    const bool paused = m_services.state.getPauseNewAdTime();
    m_pacer.advance(dt, paused);
    // The pause ends by itself after 60 seconds on end; a single update without it sets the count
    // back to 0.
    m_pausedFor = paused ? m_pausedFor + dt : 0;
    if (m_pausedFor >= kPauseSeconds) m_services.state.setPauseNewAdTime(false);
    checkAdsContinueShow(dt);
}

void Interstitials::myShowBigAd(AdPlace place, int interval, bool countPoints, bool reportShould) {
    if (!m_adsTest.placeAdsConfig(place, interval)) return;
    // Kept for adClosed, which settles the pacer with the interval of the latest moment that got
    // past the placement settings.
    m_currentInterval = interval;
    if (!isAllowed()) return;
    if (reportShould) reportDue(place, interval);

    if (!canShowAdsNew(place, interval, countPoints)) {
        // A retry that already waits for the cool-down stays as it is, so the place postponed
        // first is kept. One that waits for loading may be replaced.
        if (!m_retry || m_retry->until != Retry::CooledDown) triggerAdsContinue(place, Retry::CooledDown);
    } else if (!myIsBigAdAvailable(0)) {
        backfill(place, interval, countPoints);
    } else {
        countShown(place);
        show(place);
    }
}

bool Interstitials::canShowAdsNew(AdPlace place, int interval, bool countPoints) {
    return usesPoints() ? m_pacer.hasEarnedShow(place, interval, countPoints) : m_pacer.cooledDown(interval);
}

bool Interstitials::isCanShowAds() {
    return !core::store().get(key::kNoAds) && passedLevelGate();
}

bool Interstitials::myIsBigAdAvailable(int interval) {
    return passedLevelGate() && myIsBigAdAvailableGroup(interval);
}

bool Interstitials::myIsBigAdAvailableGroup(int interval) {
    return (interval > 0 ? sdk::isCanShowInterstitialGroupInterval(interval) : sdk::isCanShowInterstitialGroup()) != 0;
}

void Interstitials::adClosed() {
    m_pacer.restartCoolDown();
    m_pacer.settle(m_currentInterval);
}

void Interstitials::checkAutoShowAds() {
    m_prefetch.setPending(!core::store().get(key::kNoAds));
}

void Interstitials::myAutoFetchBigAds(float dt) {
    // isDue stands first so that it receives dt on every call, even while the player is not to see
    // ads. The prefetch stays pending until all three conditions hold in the same call.
    if (m_prefetch.isDue(dt) && isCanShowAds() && myIsBigAdAvailableGroup(0)) m_prefetch.setPending(false);
}

void Interstitials::initFirebsaeAdsTest() {
    sdk::setIsNewUser(core::store().get(key::kPlayerLevel) < kNewPlayerLevels);
    m_adsTest.setGroup(sdk::getFirebaseTestGroupID(), sdk::getFirebaseTestTestID());
    for (int entry = 1; entry <= ADSTEST::kEntries; ++entry) {
        m_adsTest.addEntry(sdk::getFirebaseTestVaule1(entry), sdk::getFirebaseTestVaule2(entry));
    }
    ABtestCfg();
}

void Interstitials::hideAdCallBack() {
    globalData().m_ifAdShowing = false;
    reFreshBigAds();
    // The mark is cleared as it is read, so the close of a video, or a repeated report for the
    // same ad, does not restart the cool-down.
    if (std::exchange(m_isBigAd, false)) adClosed();
    m_services.acquisition.triggerUAEvent();
}

bool Interstitials::usesPoints() {
    return m_services.remote.secondAbTest(remote::kNewAdsType) == kPointAdsType;
}

bool Interstitials::passedLevelGate() {
    // With 7 levels passed, for example, a player in the points group is through the gate and one
    // in the timer group is not.
    return globalData().getAllPassLevel() >= (usesPoints() ? kLevelGateWithPoints : kLevelGate);
}

bool Interstitials::isAllowed() {
    return isCanShowAds() && !m_services.state.m_missionAdShown &&
           core::store().get(key::kInterstitialsToday) <= m_services.remote.config(remote::kAdsCount);
}

// Handles the timer and the points as two separate reports. When the points do not yet allow a
// report, the place is held in m_withheldReport, where a later place overwrites it; countShown
// sends its due events once an ad is shown after all.
void Interstitials::reportDue(AdPlace place, int interval) {
    const bool marksDay = place != AdPlace::Continue;
    // The group is checked first, so outside group 0 takeTimerReport is not called and no timer
    // report is used up.
    if (m_services.remote.abTest(remote::kVersionBack) == 0 && m_pacer.takeTimerReport(interval)) {
        Log::info("-------RollbackTest:ShouldShow-----{}------", static_cast<int>(place));
        if (marksDay) markToday(kLastTimerReportDay);
    }

    if (!m_pacer.takePointReport(place, interval)) {
        m_withheldReport = place;
        return;
    }
    Log::info("-------RollbackTest:ShouldShowByPoint-----{}------", static_cast<int>(place));
    m_withheldReport.reset();
    m_services.analytics.triggerRate(AdKind::Interstitial, CoverageStep::Due);
    sendDueEvents(place);
    m_services.analytics.myTGAEventPro(FunnelStep::InterstitialDue);
    if (marksDay) markToday(kLastPointReportDay);
}

void Interstitials::sendDueEvents(AdPlace place) {
    m_services.analytics.adEvent("gga_interstitial_should", reportName(place));
    sdk::reachPlacementInterstitial(reportName(place));
    sdk::triggerPlacementInterstitial(reportName(place));
}

void Interstitials::backfill(AdPlace place, int interval, bool countPoints) {
    // The prefetch is rearmed even when the promotion page is switched off by the remote setting.
    reFreshBigAds();
    if (m_services.remote.config(remote::kLocalPushAd) != 1) return;
    if (canShowAdsNew(place, interval, countPoints)) {
        m_services.promotion.myShowPushAD(place);
    } else {
        triggerAdsContinue(place, Retry::Loaded);
    }
}

// Runs before the ad is requested, so the counters rise when a show is decided and not when the
// platform confirms it. Dropping the retry here ends the series of repeated attempts.
void Interstitials::countShown(AdPlace place) {
    m_retry.reset();
    m_isBigAd = true;
    if (const auto withheld = std::exchange(m_withheldReport, std::nullopt)) sendDueEvents(*withheld);
    if (markToday(kLastShowDay)) m_services.analytics.myTGAEvent("Ads_Cov_Firest_Show");
    if (place == AdPlace::Mission) m_services.state.m_missionAdShown = true;
    // Reads the total before it is raised below, so the first interstitial ever passes 0.
    m_services.acquisition.checkEarlyEngagement(core::store().get(kInterstitialsEver));
    core::store().add(key::kInterstitialsToday, 1);
    core::store().add(kInterstitialsEver, 1);
}

void Interstitials::show(AdPlace place) {
    if (m_services.remote.config(remote::kPlacement) != 1) {
        sdk::showInterstitialGroup();
        return;
    }
    m_services.analytics.triggerRate(AdKind::Interstitial, CoverageStep::Shown);
    m_services.promotion.removeWindow();
    m_waitOverlay.showAdsWaitStart();
    // The wait overlay covers the screen for this second, and the nativeShowAd handler takes it
    // down. The delay outlives a change of scene, so this object must outlive the delay.
    later(kAnnounceSeconds, [this, place] {
        m_services.analytics.myTGAEventPro(FunnelStep::InterstitialShown);
        sdk::showInterstitialGroupWithName(groupName(place));
        m_services.analytics.adEvent("gga_interstitial", groupName(place));
    });
}

void Interstitials::triggerAdsContinue(AdPlace place, Retry::Until until) {
    // Outside the points group, and for these three places, a missed moment is simply lost.
    // Otherwise the new retry replaces a pending one and its wait starts at 0.
    if (!usesPoints() || place == AdPlace::Replay || place == AdPlace::Resume || place == AdPlace::Level) return;
    m_retry = Retry{place, until};
}

void Interstitials::checkAdsContinueShow(float dt) {
    if (!m_retry) return;
    m_retry->waited += dt;
    // The wait must exceed one second: with steps of 0.5 it reads 0.5, 1.0 and 1.5, so the third
    // step makes the attempt.
    if (m_retry->waited <= kRetrySeconds) return;

    m_retry->waited = 0;
    const AdPlace place = m_retry->place;
    if (m_retry->until == Retry::CooledDown) {
        // If the cool-down is still running, the retry stays and comes round again after another
        // wait.
        myShowBigAd(place, 0, false, false);
    } else if (myIsBigAdAvailable(0)) {
        myShowBigAd(place, usualInterval(place), false, false);
        // Also drops whatever the call above postponed anew, so a retry that waited for loading
        // gets one attempt.
        m_retry.reset();
    }
}

}  // namespace platform
