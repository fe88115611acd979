#include "game_ui/rewards/VideoTip.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"

namespace game_ui {

bool VideoTip::init() {
    return openOffer({.layout = "version7.0/videoTip.csb",
                      .layer = "VideoTip",
                      .back = msg::kVideoTipBack,
                      .setsClickWhenClosed = false},
                     {platform::VideoRequest::VideoTip, platform::VideoPlace::Over, platform::VideoButton::Over});
}

void VideoTip::dismiss() {
    closeFunc(false);
}

void VideoTip::onRewarded() {
    globalData().setWatchOverVideo(true);
    closeFunc(true);
}

void VideoTip::closeFunc(bool rewarded) {
    // Closing clears the flag, so it starts first and the callback may set the flag again.
    close();
    if (m_closingFunc) m_closingFunc(rewarded ? kRewarded : kDeclined);
}

}  // namespace game_ui
