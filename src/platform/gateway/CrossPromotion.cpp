/*
 * Connects the HvPushAd singleton to the game and keeps GatewayState in step with what it shows.
 * initNewPushAD has to come first, as it installs the listeners and starts the module;
 * myShowPushAD and myHidePushAD then open and close the full-screen page, trading places with the
 * banner. Clicks on the small window arrive at windowGameClickListener, which a countdown run by
 * update holds back.
 */
#include "platform/gateway/CrossPromotion.h"

#include "base/Log.h"
#include "base/Printable.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Node.h"
#include "platform/GatewayState.h"
#include "platform/HvPushAd.h"
#include "platform/gateway/Analytics.h"
#include "platform/gateway/Banner.h"
#include "platform/rules/InterstitialPacer.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

constexpr float kClickPauseSeconds = 5;

}  // namespace

void CrossPromotion::initNewPushAD(std::function<void()> onClose) {
    using Text = const std::string&;
    HvPushAd& module = *HvPushAd::GetInstance();
    module.setlogLevel(1);
    // This listener keeps `this`, so the object has to live for as long as the module can report a
    // click.
    module.SetWindowGameClickListener([this](Text package, Text) { windowGameClickListener(package); });
    module.SetGameClickListener([](Text package, Text) {
        sdk::openStoreApp(package);
        Log::info("---------cross------full------{}", printable(package));
    });
    module.SetGameCloseListener([onClose = std::move(onClose)](Text, Text) { onClose(); });
    module.SetGamePrivacyListener([](Text, Text) {});
    module.SetGameIsInstallAppListener([](Text package) { return sdk::ifInstallSoftware(package) != 0; });
    module.Init();
}

// Without a ready page nothing changes and no event is sent. The `_backfill` ending tells these
// shows from real interstitials, which report under the same event name.
void CrossPromotion::myShowPushAD(AdPlace place) {
    HvPushAd& module = *HvPushAd::GetInstance();
    if (!module.IsFullScreenCanShow()) return;
    if (removeWindow()) m_state.setShowLocalPush(false);
    if (!core::store().get(key::kNoAds)) sdk::hideBanner();
    module.Show();
    m_state.setShowPushADNew(true);
    m_analytics.adEvent("gga_interstitial", std::string(groupName(place)) + "_backfill");
}

void CrossPromotion::myHidePushAD() {
    HvPushAd::GetInstance()->HideAndRefresh();
    m_state.setShowPushADNew(false);
    Banner::myShowBanner();
}

// Only detaches the node. The flag stays set, so both callers in this file clear it after a true
// result.
bool CrossPromotion::removeWindow() const {
    engine::Node* window = m_state.getShowLocalPush() ? HvPushAd::GetInstance()->GetWindowGame(false) : nullptr;
    if (!window) return false;
    window->removeFromParent();
    return true;
}

void CrossPromotion::windowGameClickListener(const std::string& package) {
    if (m_clickPause > 0) return;
    if (removeWindow()) {
        m_state.setShowLocalPush(false);
        m_state.m_windowGameClicked = true;
    }
    // Starts even when no window was removed.
    m_clickPause = kClickPauseSeconds;
    sdk::openStoreApp(package);
    Log::info("---------cross------windows------{}", printable(package));
}

}  // namespace platform
