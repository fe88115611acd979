/*
 * Checks the acquisition rules against the player's country, language, time since install and ad
 * revenue, and sends the events of those that fire over the channels they list. `initUAEvent` has
 * to come first, as it loads the install time and the first-day play time and builds the rules.
 * What a rule remembers lives in the store and is read and written around each check.
 * `checkFirstDaySession` adds up the play time that `checkEarlyEngagement` compares, and both do
 * nothing once the first day is over.
 */
#include "platform/gateway/Acquisition.h"

#include <algorithm>
#include <climits>
#include <map>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "platform/gateway/Analytics.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

constexpr Key<float> kFirstDaySession{"id_162"};
constexpr Key<int> kEngagementReported{"id_164"};

constexpr std::int64_t kDaySeconds = 86400;
constexpr float kSessionSaveSeconds = 10;
constexpr float kEngagedSeconds = 660;
constexpr int kEngagedInterstitials = 2;

/// Runs a rule on the memory that the store keeps for it.
std::optional<double> checkStored(const UAEventItem& rule, const Audience& audience) {
    UserFileData& store = core::store();
    // The name and the code of the rule together form the keys, so two rules may share an event
    // name as long as their codes differ. Changing either one makes the rule start with no memory.
    const std::string sentKey = rule.eventName + "_isSend_" + rule.eventCode;
    const std::string stepsKey = rule.eventName + "_aslv_" + rule.eventCode;
    const std::string revenueKey = rule.eventName + "_ads_" + rule.eventCode;

    const RuleMemory before{store.GetBoolForKey(sentKey), store.GetIntForKey(stepsKey),
                            store.GetDoubleForKey(revenueKey)};
    RuleMemory memory = before;
    const auto rise = rule.check(audience, memory);
    // The memory is written back even when the rule does not fire, since a check may move its
    // steps or revenue without a result. Values that did not change cause no write. All this
    // happens before the caller sends the event.
    if (memory.sent != before.sent) store.SetBoolForKey(sentKey, memory.sent);
    if (memory.steps != before.steps) store.SetIntForKey(stepsKey, memory.steps);
    if (memory.revenue != before.revenue) store.SetDoubleForKey(revenueKey, memory.revenue);
    return rise;
}

}  // namespace

void Acquisition::initUAEvent() {
    m_fFirstDaySessionSec = core::store().get(kFirstDaySession);
    // The install time must be read before `secondsSinceInstall` is used in the next line. While
    // it is still 0, the whole clock value would count as time since install, and tracking would
    // stay off.
    m_nFirstDaySec = core::store().get(key::kFirstStartTime);
    m_bFirstDayTracking = secondsSinceInstall() < kDaySeconds;
    m_vecUAEvents = acquisitionRules();
    triggerUAEvent();
}

void Acquisition::triggerUAEvent() {
    // Many rules ask for the revenue of the same days, so the platform is asked once for each span.
    std::map<int, Revenue> revenues;
    const auto revenue = [&revenues](int days) {
        const auto found = revenues.find(days);
        if (found != revenues.end()) return found->second;
        return revenues[days] = parseDayRevenue(sdk::getAdsDayRevenue(days));
    };
    const Audience audience{sdk::getCountryCode(), sdk::getLocalLanguage(), secondsSinceInstall(), revenue};
    for (const UAEventItem& rule : m_vecUAEvents) {
        if (const auto rise = checkStored(rule, audience)) send(rule, *rise);
    }
}

void Acquisition::checkFirstDaySession(float dt) {
    if (!m_bFirstDayTracking || game_ui::globalData().m_ifAdShowing) return;
    m_fFirstDaySessionSec += dt;
    m_fSessionSaveTick += dt;
    // Time is added on each call but stored only after more than 10 seconds of it, so a run that
    // ends in between loses up to about that much. The end of the first day is noticed here as
    // well, and the flag then stays false until `initUAEvent` runs again.
    if (m_fSessionSaveTick <= kSessionSaveSeconds) return;

    m_fSessionSaveTick = 0;
    m_bFirstDayTracking = secondsSinceInstall() <= kDaySeconds;
    if (m_bFirstDayTracking) core::store().set(kFirstDaySession, m_fFirstDaySessionSec);
}

void Acquisition::checkEarlyEngagement(int earlierInterstitials) {
    if (!m_bFirstDayTracking || earlierInterstitials < kEngagedInterstitials) return;
    // The time limit is 660 seconds, or 11 minutes. The stored mark keeps the report from being
    // repeated in later runs.
    if (m_fFirstDaySessionSec < kEngagedSeconds || core::store().get(kEngagementReported) != 0) return;
    Analytics::myAmazonEvent("tfz_evs11i3");
    Analytics::myTenjinEvent("tft_evs11i3");
    m_analytics.myTGAEvent("tfg_evs11i3");
    core::store().set(kEngagementReported, 1);
}

void Acquisition::send(const UAEventItem& rule, double rise) {
    const std::string name = rule.carriesValue() ? "a_" + rule.eventName : rule.eventName;
    Log::info("--triggerUAEvent-----eventName------ {}", name);
    for (const Channel channel : rule.channels) {
        if (rule.carriesValue()) {
            sendValue(channel, name, rise);
        } else {
            sendPlain(channel, name);
        }
    }
}

void Acquisition::sendValue(Channel channel, const std::string& name, double dollars) {
    // Tenjin takes whole millionths of a dollar: 0.0125 dollars become 12500. The cap is applied
    // before the cast, because a double beyond the range of `int` must not be converted; it takes
    // effect above roughly 2147 dollars.
    const int microDollars = static_cast<int>(std::min<double>(dollars * 1e6, INT_MAX));
    switch (channel) {
        case Channel::Firebase:
            Analytics::myFirebaseEventJsonObject(name, {"value", "currency"}, {dollars, "USD"});
            break;
        case Channel::Facebook: sdk::facebookEventWithValue(name, dollars); break;
        case Channel::Tenjin:
        case Channel::TenjinAgain: sdk::tenjinEventWithValue(name, microDollars); break;
        case Channel::Tga:
            m_analytics.myTGAEvent(name, {"value", "currency"}, {fmt::format("{:f}", dollars), "USD"});
            break;
    }
}

void Acquisition::sendPlain(Channel channel, const std::string& name) {
    switch (channel) {
        // A rule without a value sends nothing to Firebase, even if it lists that channel.
        case Channel::Firebase: break;
        case Channel::Facebook: sdk::FacebookEvent(name); break;
        case Channel::Tenjin:
        case Channel::TenjinAgain: Analytics::myTenjinEvent(name); break;
        case Channel::Tga: m_analytics.myTGAEvent(name); break;
    }
}

std::int64_t Acquisition::secondsSinceInstall() const {
    return Clock::now() - m_nFirstDaySec;
}

}  // namespace platform
