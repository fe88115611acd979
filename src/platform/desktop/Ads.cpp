/*
 * Plays the ad SDK on a desktop: addAds binds the SDK's ad calls to handlers that open panels or a
 * banner strip and send the outcome back through sdk::report. The health of each service picks the
 * course, from working through reported failure to no answer. LocalState keeps a count for each
 * kind of ad, from which revenue is worked out, and the stored consent, which decides what
 * reportConsent tells the game.
 */
#include <fmt/core.h>

#include "engine/scene/Stage.h"
#include "platform/desktop/LocalState.h"
#include "platform/desktop/Panel.h"
#include "platform/desktop/Service.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

constexpr core::NumberSetting kVideoSeconds{"standin.video_seconds", 3, 0, 600};
constexpr core::NumberSetting kBannerHeight{"standin.banner_height", 150, 0, 960};  // design units
constexpr core::NumberSetting kCentsPerAd{"standin.cents_per_ad", 1, 0, 100'000};

constexpr char kConsentStored[] = "consent";
constexpr char kBannersShown[] = "banners";
constexpr char kInterstitialsShown[] = "interstitials";
constexpr char kVideosShown[] = "videos";

void countAd(LocalState& state, const char* kind) {
    state.set(kind, state.get(kind) + 1);
}

// A silent service still counts as ready, so the game can ask for an ad and get no answer.
bool isReady(const char* service) {
    return kAds.get() && healthOf(service) != Health::Fails;
}

void endVideo(Native answer) {
    sdk::report(answer, {sdk::Text()});
}

// For a length of 3 it shows "3", "2" and "1" a second apart and then closes; a length of 0 closes
// at once. Panel and state are held by reference and must still exist when the timer runs.
void countDown(Panel& panel, int seconds, LocalState& state) {
    if (seconds > 0) {
        panel.setDetail(std::to_string(seconds));
        panel.after(1, [&panel, seconds, &state] { countDown(panel, seconds - 1, state); });
        return;
    }
    panel.close([&state] {
        // Counted only here, so an abandoned video earns nothing.
        countAd(state, kVideosShown);
        endVideo(Native::nativeFinishReward);
    });
}

void showVideo(LocalState& state) {
    const Health health = healthOf("video");
    // A request made while a video is open gets no answer of its own. Videos do not look at kAds,
    // so they go on when ads are switched off.
    if (health == Health::Silent || Panel::named(kVideoPanel)) return;
    const auto abandon = [] { endVideo(Native::nativeNotFinishReward); };
    if (health == Health::Fails) return abandon();
    countDown(Panel::open(kVideoPanel, abandon), kVideoSeconds.get(), state);
}

sdk::Text showInterstitial(LocalState& state) {
    if (kAds.get() && healthOf("interstitial") == Health::Works && !Panel::named(kInterstitialPanel)) {
        countAd(state, kInterstitialsShown);
        // Reported before the panel opens, so the game hears of the ad before it can hear that it
        // is gone.
        sdk::report(Native::nativeShowAd);
        Panel::open(kInterstitialPanel, [] { sdk::report(Native::nativeHideAd); });
    }
    return {};
}

int bannerPixels() {
    const engine::Stage& stage = engine::Stage::get();
    const float height = kAds.get() ? static_cast<float>(kBannerHeight.get()) : 0;
    // Scales design units to frame pixels and cuts the fraction: 150 units on a stage 1280 units
    // high, in a frame of 1920 pixels, are 225.
    return static_cast<int>(height * stage.frameSize().height / stage.size().height);
}

void showBanner(LocalState& state) {
    const Health health = healthOf("banner");
    if (!kAds.get() || health == Health::Silent) return;
    if (health == Health::Fails) return sdk::report(Native::nativeFailedBanner);
    showBannerStrip(static_cast<float>(kBannerHeight.get()));
    countAd(state, kBannersShown);
    sdk::report(Native::nativeShowBanner);
}

/// 1 asks the game to show its consent dialog, and 0 lets the banner start.
void reportConsent(const LocalState& state) {
    if (!kAds.get() || healthOf("consent") != Health::Works) return;
    sdk::report(Native::nativeShowGDPRDialog, {state.get(kConsentStored) ? 0 : 1, sdk::Text(), sdk::Text()});
}

/// All revenue so far, as that of one day.
sdk::Text revenue(const LocalState& state) {
    const auto dollars = [&](const char* kind) {
        // The count becomes a double before the division, so 7 ads at 1 cent are 0.07 and not 0.
        return static_cast<double>(state.get(kind)) * kCentsPerAd.get() / 100;
    };
    return fmt::format(R"([{{"fmt1":{},"fmt2":{},"fmt3":{}}}])", dollars(kBannersShown), dollars(kInterstitialsShown),
                       dollars(kVideosShown));
}

}  // namespace

// The handlers hold state by reference, so it must outlive their use. Variants of a show call
// share one handler, which ignores the name or interval.
void addAds(Routes& routes, LocalState& state) {
    const auto video = [&state] { showVideo(state); };
    routes.on(sdk::isCanShowRewardVideoGroup, [] { return healthOf("video") != Health::Fails; });
    routes.on(sdk::showRewardVideoGroup, video);
    routes.on(sdk::showRewardVideoGroupWithName, video);

    const auto interstitial = [&state] { return showInterstitial(state); };
    routes.on(sdk::isCanShowInterstitialGroup, [] { return isReady("interstitial"); });
    routes.on(sdk::isCanShowInterstitialGroupInterval, [] { return isReady("interstitial"); });
    routes.on(sdk::showInterstitialGroup, interstitial);
    routes.on(sdk::showInterstitialGroupInterval, interstitial);
    routes.on(sdk::showInterstitialGroupWithName, interstitial);

    routes.on(sdk::ifSucFetchBanner, [] { return isReady("banner"); });
    routes.on(sdk::getBannerHeightPx, bannerPixels);
    routes.on(sdk::getBannerHeightPxHavePad, bannerPixels);
    routes.on(sdk::showBanner, [&state] { showBanner(state); });
    routes.on(sdk::hideBanner, removeBannerStrip);
    routes.on(sdk::removeBanner, removeBannerStrip);

    routes.on(sdk::isGDPRRegion, [] { return kAds.get(); });
    // The question comes with the main scene, before a puzzle can be under way. The banner can wait for the loading.
    routes.on(sdk::initBannerNav, [&state] {
        if (!state.get(kConsentStored)) reportConsent(state);
    });
    routes.on(sdk::gameLoadFinish, [&state] {
        if (state.get(kConsentStored)) reportConsent(state);
    });
    routes.on(sdk::setGDPRResult, [&state] {
        // Stored before the report, which then sends 0; the other way round the dialog would be
        // asked for again. Any result counts as an answer, as the handler does not read it.
        state.set(kConsentStored, 1);
        reportConsent(state);
    });
    routes.on(sdk::getAdsDayRevenue, [&state] { return revenue(state); });
}

}  // namespace platform::desktop
