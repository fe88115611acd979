#pragma once

#include "game_ui/common/TwoButtonBoard.h"
#include "platform/rules/VideoRequest.h"

namespace game_ui {

/// A board whose yes button plays a video for coins. It stores them and closes.
class VideoOffer : public TwoButtonBoard {
public:
    /// Shows coins that are stored already. `place` 0 lets them fly from the middle of the screen.
    using CoinsCallback = std::function<void(int place, int coinsBefore, int added)>;

protected:
    struct Video {
        platform::VideoRequest request = platform::VideoRequest::None;
        platform::VideoPlace place = platform::VideoPlace::None;
        platform::VideoButton button = platform::VideoButton::Home;
    };

    /// Call it first in `init`, in place of `openBoard`.
    bool openOffer(const Spec& spec, Video video);

    /// Called after the coins callback, before the board closes.
    virtual void onRewarded() = 0;
    void onYes() override;

    CoinsCallback m_getCoinsFunc;

private:
    void update(float seconds) override;

    Video m_video;
    bool m_shouldShowSent = false;
};

}  // namespace game_ui
