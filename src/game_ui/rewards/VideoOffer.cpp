/*
 * Asks the SDK for a video on yes, then polls on each update until the reward for that request can
 * be taken, stores the coins and closes. Updating has to be on for this, or the reward would go
 * unnoticed.
 */
#include "game_ui/rewards/VideoOffer.h"

#include <utility>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr int kVideoCoins = 25;
constexpr int kFromMiddle = 0;

}  // namespace

bool VideoOffer::openOffer(const Spec& spec, Video video) {
    m_video = video;
    setUpdating(true);
    return openBoard(spec);
}

void VideoOffer::onYes() {
    MySdkTool& sdk = sdkTool();
    // The exchange leaves the flag true, so a second press on the same board does not report
    // again.
    if (!std::exchange(m_shouldShowSent, true)) sdk.videoShouldShow(m_video.button);
    sdk.myFetchIncentivizedVideo();
    sdk.myShowIncentivizedVideo(m_video.request, m_video.place);
}

void VideoOffer::update(float /*seconds*/) {
    if (!sdkTool().takeVideoReward(m_video.request)) return;
    const int before = core::store().get(key::kCoins);
    core::store().add(key::kCoins, kVideoCoins);
    if (m_getCoinsFunc) m_getCoinsFunc(kFromMiddle, before, kVideoCoins);
    onRewarded();
    close();
}

}  // namespace game_ui
