#pragma once

namespace engine {
class Node;
}

namespace platform {

/// Tells the ad service which units to load.
class AdUnits {
public:
    /// Sets each kind up once in a run: the banner now, interstitials after 30 s and videos after 60 s of `host`.
    /// With the ads bought off there are only videos, and at once.
    void myInitGroup(bool noAds, engine::Node& host);

    /// The earlier set-ups: single units, units by A-B test group, and several units of each kind.
    static void myInitAd(bool videoOnly);
    static void myInitWithPlacement(bool videoOnly, int testGroup);
    static void myInitWithAny(bool videoOnly);

private:
    bool m_bannerSetUp = false;
    bool m_interstitialsSetUp = false;
    bool m_videosSetUp = false;
};

}  // namespace platform
