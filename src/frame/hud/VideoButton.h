#pragma once

namespace engine {
class Node;
}

namespace frame {

class Purse;

/// The in-game button that pays coins for a rewarded video, a limited number of times a day.
class VideoButton {
public:
    static constexpr int kReward = 25;

    VideoButton(engine::Node& screen, engine::Node& button, Purse& purse);

    /// `allowed` is whether the screen takes taps; a tap is reported either way.
    void tapped(bool allowed);
    void update(float seconds);

    /// Shows the button while videos are left today.
    void checkShowVideoBt();
    /// Another screen has used the loaded video.
    void shopVideoBackReFresh();
    /// Starts the count of taps and videos on one level again.
    void levelSolved();

private:
    void setVideoState(bool ready);
    void poll(float seconds);
    void gameVideoBack();

    engine::Node& m_screen;
    engine::Node& m_pVideoBt;
    Purse& m_purse;
    bool m_ifVideoReady = false;
    /// Seconds until the platform is asked again whether a video is loaded.
    float m_fVideoPollTimer = 0;
    int m_nVideoTaps = 0;
};

}  // namespace frame
