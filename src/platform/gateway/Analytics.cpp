/*
 * Turns events and user properties into JSON text, passes them to the analytics services and logs
 * most of them. `myInitTGA` sets the switch that `myTGAEvent` and the two property methods for the
 * event back ends obey; the static senders ignore it. `triggerRate` builds on these methods: it
 * counts due and shown ads in the store and publishes their rate as a user property.
 * `oneHourResume` opens a new period in which ads can be counted again.
 */
#include "platform/gateway/Analytics.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

constexpr Key<int> kLastLoginEventDay{"id_96", -1};

struct CoverageRow {
    const char* dueText;
    const char* shownText;
    Key<int> due;
    Key<int> shown;
    const char* property;
};

/// By `AdKind`.
constexpr CoverageRow kCoverage[] = {
    {"inter_should", "inter_show", {"id_147"}, {"id_148"}, "ads_cov_Inter"},
    {"video_should", "video_show", {"id_149"}, {"id_150"}, "ads_cov_Video"},
    {"banner_should", "banner_show", {"id_145"}, {"id_146"}, "ads_cov_Banner"},
};

std::string dateText(std::time_t time) {
    const std::tm date = Clock::local(time);
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124, 0 and 5 become "20240105". The
    // padding keeps the text at eight digits.
    return fmt::format("{:04}{:02}{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

}  // namespace

void Analytics::myInitTGA(bool useBackEnds, const std::string& channel) {
    const UserFileData& store = core::store();
    // The switch must be set before the calls below, which check it themselves. The one-time
    // property goes straight to the service and so needs its own test.
    m_useBackEnds = useBackEnds;
    if (useBackEnds) {
        const std::string json = GetJson({"first_login"}, {dateText(store.get(key::kFirstStartTime))});
        sdk::setTGAUserPropertiesOnce(json);
        Log::info("tga-----userProperties--{}", json);
    }
    myFirebaseSetUserProperty("channel", channel);
    // Set before the banner is counted below, so the login date is already in place when that
    // first event goes out.
    mySetTGAEventPublicProperties({"last_login"}, {dateText(Clock::now())});
    triggerRate(AdKind::Banner, CoverageStep::Due);
    if (!store.get(key::kConsentShown)) mySetTGAUserProperties({"gga_GDPR_show"}, {"0"});
    if (!store.get(key::kConsentGiven)) mySetTGAUserProperties({"gga_GDPR_accept"}, {"0"});
}

void Analytics::myTGAEvent(const std::string& name, const Texts& names, const Texts& values) {
    if (!m_useBackEnds) return;
    // An event without properties sends an empty text, not an empty JSON object.
    const std::string json = names.empty() ? "" : GetJson(names, values);
    sdk::TGAEvent(name, json);
    sdk::KDSEvent(name, json);
    Log::info("tga-----TGAEvent--{}---{}------", name, json);
    // Only events that pass the switch reach this step; with the back ends off, the funnel hears
    // nothing from here.
    m_funnel.reach(FunnelStep::FirstEvent);
}

void Analytics::mySetTGAUserProperties(const Texts& names, const Texts& values) const {
    if (!m_useBackEnds) return;
    const std::string json = GetJson(names, values);
    sdk::setTGAUserProperties(json);
    sdk::setKDSUserProperties(json);
    Log::info("tga-----setTGAUserProperties--{}", json);
}

void Analytics::mySetTGAEventPublicProperties(const Texts& names, const Texts& values) const {
    if (!m_useBackEnds) return;
    const std::string json = GetJson(names, values);
    sdk::setTGAEventPublicProperties(json);
    sdk::setKDSEventPublicProperties(json);
    Log::info("tga-----mySetTGAEventPublicProperties--{}", json);
}

void Analytics::adEvent(const std::string& name, const std::string& location) {
    myTGAEvent(name, {"location"}, {location});
}

void Analytics::myAmazonEvent(const std::string& name) {
    sdk::KDSEvent(name, "");
}

void Analytics::myFirebaseEventJsonObject(const std::string& name, const Texts& names,
                                          const std::vector<JsonObject>& values) {
    const std::string json = names.empty() ? "" : getJsonObject(names, values);
    sdk::firebaseEventProperty(name, json);
    Log::info("+++myFirebaseEvent+++++++++++++++{}+++++++{}", name, json);
}

void Analytics::myFirebaseSetUserProperty(const std::string& name, const std::string& value) {
    sdk::firebaseSetUserProperty(name, value);
    Log::info("+++myFirebaseSetUserProperty+++++++++++++++{}+++++++{}", name, value);
}

void Analytics::myTenjinEvent(const std::string& name) {
    sdk::tenjinEvent(name);
    Log::info("+++myTenjinEvent+++++++++++++++{}", name);
}

void Analytics::mySendTenjinLogin() {
    const int day = game_ui::globalData().m_attributionDay;
    if ((day != 3 && day != 7) || core::store().get(kLastLoginEventDay) >= day) return;
    core::store().set(kLastLoginEventDay, day);
    Log::info("++++event_login+++++event_login_{}++++++", day);
}

void Analytics::triggerRate(AdKind kind, CoverageStep step) {
    UserFileData& store = core::store();
    if (kind == AdKind::Banner && store.get(key::kNoAds)) return;
    // A kind and step already counted in this period ends here, so neither the event nor the
    // stored count is repeated.
    if (!m_coverage.mark(kind, step)) return;

    const CoverageRow& row = kCoverage[static_cast<int>(kind)];
    if (step == CoverageStep::Due) {
        adEvent("gga_ads_cov", row.dueText);
        store.add(row.due, 1);
        return;
    }
    adEvent("gga_ads_cov", row.shownText);
    // `add` gives back the new total, so the rate includes the ad just shown. Both totals are in
    // the store and thus span runs, not just the current period. If no percentage comes back, the
    // property keeps its former value.
    const int shown = store.add(row.shown, 1);
    if (const auto percent = Coverage::percent(shown, store.get(row.due))) {
        mySetTGAUserProperties({row.property}, {std::to_string(*percent)});
    }
}

void Analytics::oneHourResume() {
    // The restart has to come first: the banner was already marked as due in the period before,
    // and `mark` would refuse it.
    m_coverage.restart();
    triggerRate(AdKind::Banner, CoverageStep::Due);
}

}  // namespace platform
