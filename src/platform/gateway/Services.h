#pragma once

#include "platform/GatewayState.h"
#include "platform/gateway/Acquisition.h"
#include "platform/gateway/AdUnits.h"
#include "platform/gateway/Analytics.h"
#include "platform/gateway/Banner.h"
#include "platform/gateway/CloudSave.h"
#include "platform/gateway/CrossPromotion.h"
#include "platform/gateway/Interstitials.h"
#include "platform/gateway/Leaderboards.h"
#include "platform/gateway/Patience.h"
#include "platform/gateway/Privacy.h"
#include "platform/gateway/Purchases.h"
#include "platform/gateway/ResultInbox.h"
#include "platform/gateway/RewardedVideo.h"
#include "platform/rules/RemoteValues.h"

namespace platform {

/// The collaborators behind `MySdkTool`, and how they depend on each other.
struct Services {
    explicit Services(GatewayState& gatewayState);

    /// Registers every handler, then reports the start of the run.
    void start(const std::string& channel);
    /// The work of one frame.
    void update(float dt);

    GatewayState& state;
    ResultInbox inbox;
    RemoteValues remote;
    Analytics analytics;
    Acquisition acquisition{analytics};
    Patience patience;
    CloudSave cloud{state, analytics, patience};
    Purchases purchases{analytics, cloud, patience};
    RewardedVideo video{remote, analytics, patience};
    AdUnits adUnits;
    Banner banner{remote, analytics};
    CrossPromotion promotion{state, analytics};
    Interstitials interstitials{*this};
    Privacy privacy{state, banner};
    Leaderboards leaderboards;

private:
    void listenForStore();
    void listenForVideos();
};

}  // namespace platform
