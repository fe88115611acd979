/*
 * Shows, removes and measures the banner, and reports what became of it. There are two ways to the
 * screen: `allow` makes the next `update` show it, and `myAutoShowBanner` keeps trying while the
 * attempts are armed. Each way asks the store whether ads are bought off before showing.
 */
#include "platform/gateway/Banner.h"

#include <utility>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Stage.h"
#include "platform/gateway/Analytics.h"
#include "platform/gateway/ResultInbox.h"
#include "platform/rules/RemoteValues.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

constexpr char kPlacementName[] = "banner";
constexpr int kGap = 20;
constexpr int kNotchMargin = 50;

bool adsBoughtOff() {
    return core::store().get(key::kNoAds);
}

}  // namespace

void Banner::start(ResultInbox& inbox) {
    // A failed banner reports only that one was due, while a shown one reports both events. The
    // number of due events is thus never below that of shown ones.
    inbox.on(sdk::Native::nativeFailedBanner, [this] { m_analytics.adEvent("gga_banner_should", kPlacementName); });
    inbox.on(sdk::Native::nativeShowBanner, [this] {
        m_analytics.triggerRate(AdKind::Banner, CoverageStep::Shown);
        m_analytics.adEvent("gga_banner_should", kPlacementName);
        m_analytics.adEvent("gga_banner", kPlacementName);
    });
    checkAutoShowAds();
}

void Banner::update() {
    // The request is cleared even when ads are bought off, so it does not wait for a later frame.
    if (!std::exchange(m_bannerStartPending, false) || adsBoughtOff()) return;
    sdk::reachPlacementBanner(kPlacementName);
    myShowBanner();
}

void Banner::myShowBanner() {
    if (!adsBoughtOff()) sdk::showBanner();
}

void Banner::myRemoveBanner() {
    // Without this, a later automatic attempt would bring the banner back.
    m_autoShow.setPending(false);
    sdk::removeBanner();
}

int Banner::getBannerHight() {
    const auto measure =
        m_remote.config(remote::kPlacement) == 1 ? sdk::getBannerHeightPx : sdk::getBannerHeightPxHavePad;
    const int pixels = adsBoughtOff() ? 0 : measure();
    if (pixels <= 0) return sdk::isIphoneX() ? kNotchMargin : 0;

    const engine::Stage& stage = engine::Stage::get();
    // Converts screen pixels to design units: 150 pixels at a design height of 1280 and a frame
    // height of 1920 give 100, and the gap makes it 120.
    return static_cast<int>(static_cast<float>(pixels) * stage.size().height / stage.frameSize().height) + kGap;
}

void Banner::checkAutoShowAds() {
    m_autoShow.setPending(!adsBoughtOff());
}

void Banner::myAutoShowBanner(float dt) {
    // `isDue` comes first so that it receives the time of every call. If no banner has been
    // fetched, the attempts stay armed.
    if (!m_autoShow.isDue(dt) || !sdk::ifSucFetchBanner()) return;
    myShowBanner();
    m_autoShow.setPending(false);
}

}  // namespace platform
