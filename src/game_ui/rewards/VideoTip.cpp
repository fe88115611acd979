#include "game_ui/rewards/VideoTip.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "platform/MySdkTool.h"

namespace game_ui {

bool VideoTip::init() {
    return openOffer({.layout = "version7.0/videoTip.csb",
                      .layer = "VideoTip",
                      .back = msg::kVideoTipBack,
                      .setsClickWhenClosed = false},
                     {platform::VideoRequest::VideoTip, platform::VideoPlace::Over, platform::VideoButton::Over});
}

// Whichever the answer, no interstitial follows on its heels.

void VideoTip::onYes() {
    sdkTool().resetADStime();
    VideoOffer::onYes();
}

void VideoTip::dismiss() {
    closeFunc(false);
    sdkTool().resetADStime();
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
