#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Node;
}

namespace platform {

/// Announces an interstitial. It goes when the ad starts, at a touch, or after five seconds.
class WaitOverlay {
public:
    /// Puts it on the running scene.
    void showAdsWaitStart();
    /// Takes it away, if it is there.
    void hideAdsWaitStart();

private:
    engine::Weak<engine::Node> m_node;
};

}  // namespace platform
