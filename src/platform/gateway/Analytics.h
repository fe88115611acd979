#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/rules/Coverage.h"
#include "platform/rules/Funnel.h"
#include "platform/rules/PropertyJson.h"

namespace platform {

/// Turns events and properties into the texts that the analytics services take, and keeps the ad coverage rates.
class Analytics {
public:
    using Texts = std::vector<std::string>;

    /// Reports the start of the run. Without `useBackEnds` the two event back ends hear nothing more.
    void myInitTGA(bool useBackEnds, const std::string& channel);

    /// To both event back ends.
    void myTGAEvent(const std::string& name, const Texts& names = {}, const Texts& values = {});
    void mySetTGAUserProperties(const Texts& names, const Texts& values) const;
    void mySetTGAEventPublicProperties(const Texts& names, const Texts& values) const;
    /// An event whose one property is the place where an ad was due or shown.
    void adEvent(const std::string& name, const std::string& location);
    /// To the second back end alone, even while the two are off.
    static void myAmazonEvent(const std::string& name);

    /// To the remote analytics service.
    static void myFirebaseEventJsonObject(const std::string& name, const Texts& names,
                                          const std::vector<JsonObject>& values);
    static void myFirebaseSetUserProperty(const std::string& name, const std::string& value);

    /// To the attribution service.
    static void myTenjinEvent(const std::string& name);
    /// Marks the third and the seventh day of play, each once.
    static void mySendTenjinLogin();

    /// Notes how far the player has come.
    void myTGAEventPro(FunnelStep step) { m_funnel.reach(step); }

    /// Counts an ad as due or shown, once in a period of play, and publishes the rate of the two.
    void triggerRate(AdKind kind, CoverageStep step);
    /// Starts the next period of play.
    void oneHourResume();

private:
    std::atomic<bool> m_useBackEnds = true;
    Funnel m_funnel;
    Coverage m_coverage;
};

}  // namespace platform
