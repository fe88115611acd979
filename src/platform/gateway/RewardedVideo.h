#pragma once

#include <optional>

#include "platform/rules/VideoRequest.h"

namespace platform {

class Analytics;
class Patience;
class RemoteValues;

/// The handshake between a screen that offers a reward and the video that earns it. Each request gets one answer:
/// the video's, or an abandoned video's when the video does not answer in time. A video that ends after that still
/// earns its reward.
class RewardedVideo {
public:
    RewardedVideo(RemoteValues& remote, Analytics& analytics, Patience& patience)
        : m_remote(remote), m_analytics(analytics), m_patience(patience) {}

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
    /// The request and place of a video that was given up, in the global state's terms.
    struct GivenUp {
        int request;
        int place;
    };

    void giveUp();
    void abandon();
    bool takeRequest();
    void reportWatched();

    RemoteValues& m_remote;
    Analytics& m_analytics;
    Patience& m_patience;
    bool m_ready = false;
    bool m_requested = false;
    std::optional<GivenUp> m_givenUp;
};

}  // namespace platform
