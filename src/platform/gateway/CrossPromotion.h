#pragma once

#include <functional>
#include <string>

#include "platform/rules/AdPlace.h"

namespace platform {

class Analytics;
class GatewayState;

/// The gateway's side of the cross-promotion module: its listeners, its full-screen page and its small window.
class CrossPromotion {
public:
    CrossPromotion(GatewayState& state, Analytics& analytics) : m_state(state), m_analytics(analytics) {}

    /// Hands the module its listeners and starts it. `onClose` runs when the player closes the page.
    void initNewPushAD(std::function<void()> onClose);
    /// Lets the pause between two window clicks pass.
    void update(float dt) { m_clickPause -= dt; }

    /// Shows the page in place of an interstitial, if one is ready.
    void myShowPushAD(AdPlace place);
    /// Closes the page and brings the banner back.
    void myHidePushAD();
    /// Takes the window off the level-complete screen. False when it was not there.
    bool removeWindow() const;

private:
    void windowGameClickListener(const std::string& package);

    GatewayState& m_state;
    Analytics& m_analytics;
    float m_clickPause = 0;  // seconds until the window takes another click
};

}  // namespace platform
