/*
 * Offers a video for a hint and falls back to the shop. A tap on the video button is reported
 * first and then passed on to the shared offer, which calls back here for a refusal or an earned
 * reward.
 */
#include "game_ui/rewards/HitToVideo.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "platform/MySdkTool.h"

namespace game_ui {

bool HitToVideo::init() {
    const Video video{platform::VideoRequest::Hint, platform::VideoPlace::Hit, platform::VideoButton::Hit};
    if (!openOffer({.layout = "version7.0/hitNoCoinsLayer.csb", .layer = "HitToVideo", .back = msg::kHitToVideoBack},
                   video))
        return false;
    // Every tap is reported, also one that comes too early to count.
    onTap("videoBtn", [this] { watchCallBackFunc(); }, {.sound = std::nullopt, .guarded = false});
    return true;
}

void HitToVideo::setGetCoinsFunc(CoinsCallback showCoins, Callback finished) {
    m_getCoinsFunc = std::move(showCoins);
    m_finishedFunc = std::move(finished);
}

void HitToVideo::watchCallBackFunc() {
    sdkTool().myTriggerPlacementRewardVideo("hit");
    // Comes after the report, so an early tap is counted but starts nothing.
    if (!takesTaps()) return;
    core::play(Sfx::Close);
    onYes();
}

// Refusing leads to the shop if a callback was set, and closes the popup either way.
void HitToVideo::onNo() {
    if (m_gotoShop) m_gotoShop();
    close();
}

void HitToVideo::onRewarded() {
    if (m_finishedFunc) m_finishedFunc();
}

}  // namespace game_ui
