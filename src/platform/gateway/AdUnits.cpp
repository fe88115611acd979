/*
 * Passes the ad unit ids from the settings to the ad service, in one of several set-ups.
 * `myInitGroup` spreads the work over time and keeps a flag for each kind, so repeated calls do
 * not set a kind up twice. The static set-ups keep no flags and act at once on every call.
 */
#include "platform/gateway/AdUnits.h"

#include <utility>

#include "engine/scene/Stage.h"
#include "platform/gateway/Accounts.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

using account::adUnit;

constexpr float kSetUpGap = 30;  // seconds
constexpr int kNativeWidth = 970;
constexpr int kNativeHeight = 937;

void setUpBanner(const std::string& role) {
    sdk::initBannerNav({adUnit(role)}, 1, 1, 0);
}

void setUpTestGroup(const std::string& group) {
    setUpBanner("test_banner");
    sdk::initInterstitialGroup(
        {adUnit(group + "_interstitial1"), adUnit(group + "_interstitial2"), adUnit(group + "_interstitial3")});
}

}  // namespace

void AdUnits::myInitGroup(bool noAds, engine::Node& host) {
    if (!noAds) {
        if (!std::exchange(m_bannerSetUp, true)) setUpBanner("banner");
        host.after(kSetUpGap, [this] {
            // The flag is tested when the delay ends, not when it is started. Two calls within 30
            // seconds therefore start two delays, and the second finds the work done. The delayed
            // action uses `this`, so the object must still exist by then.
            if (std::exchange(m_interstitialsSetUp, true)) return;
            sdk::initAmazonVideo(adUnit("bidder_app"), adUnit("bidder_banner"), adUnit("bidder_interstitial"),
                                 adUnit("bidder_video"));
            sdk::initInterstitialGroup({adUnit("interstitial")});
        });
    }
    // With ads bought off the delay is 0, otherwise 2 * 30 = 60 seconds. If a later call comes
    // with `noAds` false, the banner and interstitials are still set up, as their flags were not
    // touched.
    host.after(noAds ? 0 : 2 * kSetUpGap, [this] {
        if (!std::exchange(m_videosSetUp, true)) sdk::initRewardVideoGroup({adUnit("video")});
    });
}

void AdUnits::myInitAd(bool videoOnly) {
    sdk::initRewardVideo({adUnit("single_video")});
    if (videoOnly) return;
    setUpBanner("single_banner");
    sdk::initInterstitialGroup({adUnit("single_interstitial")});
    const engine::Stage& stage = engine::Stage::get();
    // The last argument is screen pixels per design unit: a frame 1920 high over a design height
    // of 1280 gives 1.5.
    sdk::initNativeAds(adUnit("native"), kNativeWidth, kNativeHeight, stage.frameSize().height / stage.size().height);
}

void AdUnits::myInitWithPlacement(bool videoOnly, int testGroup) {
    // Test group 2 gives "group2", which leads to the settings "ad_unit.group2_video" and
    // "ad_unit.group2_interstitial1" to 3. The banner unit is the same for every group.
    const std::string group = "group" + std::to_string(testGroup);
    sdk::initRewardVideoGroup({adUnit(group + "_video")});
    if (!videoOnly) setUpTestGroup(group);
}

void AdUnits::myInitWithAny(bool videoOnly) {
    if (!videoOnly) setUpTestGroup("group1");
    sdk::initRewardVideoGroup({adUnit("group1_video"), adUnit("spare_video")});
}

}  // namespace platform
