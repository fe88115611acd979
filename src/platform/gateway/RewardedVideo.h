#pragma once

#include "platform/rules/VideoRequest.h"

namespace platform {

class Analytics;
class RemoteValues;

/// The handshake between a screen that offers a reward and the video that earns it. Each request gets one answer.
class RewardedVideo {
public:
    RewardedVideo(RemoteValues& remote, Analytics& analytics) : m_remote(remote), m_analytics(analytics) {}

    /// Asks whether a video is ready, and remembers the answer.
    bool myFetchIncentivizedVideo();
    /// Plays a video for the request that stands in the global state.
    void myShowIncentivizedVideo();
    /// Takes the answer to a request out of the global state, if it is there.
    static bool takeReward(VideoRequest request);
    /// Logs that a video was wanted.
    static void videoShouldShow(VideoButton button);

    /// The video was watched to its end.
    void finishRewardADCallBack();
    /// The video was closed early, or could not play.
    void notFinishRewardADCallBack();
    /// Tells the waiting screen that there is no reward.
    static void reFreshVideoState();

private:
    bool takeRequest();
    void reportWatched();

    RemoteValues& m_remote;
    Analytics& m_analytics;
    bool m_ready = false;
    bool m_requested = false;
};

}  // namespace platform
