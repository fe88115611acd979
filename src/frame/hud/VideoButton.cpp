/*
 * Keeps a button in step with whether a rewarded video is loaded, and pays coins once one has been
 * watched. tapped() only starts the video; the reward is picked up later by update(), which
 * therefore has to keep running. Other screens signal through flags and a countdown in
 * globalData(), and update() clears the flags as it acts on them.
 */
#include "frame/hud/VideoButton.h"

#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/Sprite.h"
#include "frame/Analytics.h"
#include "frame/hud/Purse.h"
#include "frame/popups/FirstVideoPanel.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "platform/MySdkTool.h"

namespace frame {
namespace {

using game_ui::globalData;

constexpr Key<bool> kFirstVideoExplained{"id29_"};
constexpr float kPollSeconds = 1;
constexpr int kPanelZ = 20;

void playVideo() {
    sdkTool().myShowIncentivizedVideo(platform::VideoRequest::InGame, platform::VideoPlace::Play);
}

void reportBalance() {
    const int coins = core::store().get(key::kCoins);
    // The upper ends belong to their bands: 50 reports as 0_50, 200 as 51_200, and 201 or more as
    // 200.
    const char* band = coins <= 50 ? "0_50" : coins <= 200 ? "51_200" : "200";
    sdkTool().myGameAnalyticsEvent(std::string("Ads_1:Video:OwnCoins_Play_") + band);
}

void useOneOfTodaysVideos() {
    const int left = core::store().get(key::kVideosLeftToday);
    if (left < 1) return;
    core::store().set(key::kVideosLeftToday, left - 1);
    // The last video of the day stores 0 and clears this flag, which checkShowVideoBt() reads to
    // hide the button.
    if (left == 1) globalData().m_ifVideoBtAllowed = false;
}

}  // namespace

VideoButton::VideoButton(engine::Node& screen, engine::Node& button, Purse& purse)
    : m_screen(screen), m_pVideoBt(button), m_purse(purse) {
    // This state is shared and outlives the button; a countdown left above 0 would keep poll()
    // from asking for a video.
    globalData().m_shopVideoCountDown = 0;
    globalData().m_shopVideoCountDownText = "00:00";
    globalData().m_ifInGameVideoRefresh = false;
    checkShowVideoBt();
    setVideoState(sdkTool().myFetchIncentivizedVideo());
}

void VideoButton::tapped(bool allowed) {
    sdkTool().myTriggerPlacementRewardVideo("play");
    // Only the first tap of a level, and the first after each finished video, counts as a wish for one.
    if (m_nVideoTaps <= globalData().m_hintVideoCount) {
        ++m_nVideoTaps;
        sdkTool().videoShouldShow(platform::VideoButton::Play);
    }
    if (!m_ifVideoReady) {
        core::play(Sfx::Refused);
        return;
    }
    if (!allowed) return;

    core::play(Sfx::VideoButton);
    if (core::store().get(kFirstVideoExplained)) {
        playVideo();
    } else {
        // Stored before the panel opens, so the explanation comes only once, even if the player
        // does not go on to the video.
        core::store().set(kFirstVideoExplained, true);
        m_screen.addChild(engine::make<FirstVideoPanel>(playVideo), kPanelZ);
    }
    reportButton("Play_Video");
    reportBalance();
}

void VideoButton::update(float seconds) {
    if (std::exchange(globalData().m_ifInGameVideoRefresh, false)) {
        shopVideoBackReFresh();
        m_purse.upDateCoins();
        checkShowVideoBt();
    }
    if (std::exchange(globalData().m_ifInGameVideoClosed, false)) setVideoState(false);
    if (sdkTool().takeVideoReward(platform::VideoRequest::InGame)) gameVideoBack();
    poll(seconds);
}

void VideoButton::checkShowVideoBt() {
    m_pVideoBt.setVisible(globalData().m_ifVideoBtAllowed);
}

void VideoButton::shopVideoBackReFresh() {
    setVideoState(false);
}

void VideoButton::levelSolved() {
    m_nVideoTaps = 0;
    globalData().m_hintVideoCount = 0;
}

void VideoButton::setVideoState(bool ready) {
    m_ifVideoReady = ready;
    // With no wait left, poll() asks at its next turn instead of a second later.
    m_fVideoPollTimer = 0;
    m_pVideoBt.get<engine::Sprite>("icon").setPicture(ready ? "uiRes/FreeCoins_1.png" : "uiRes/FreeCoins_2.png");
    m_pVideoBt.get("yx_ads_num").setVisible(ready);
}

void VideoButton::poll(float seconds) {
    if (m_ifVideoReady || globalData().m_shopVideoCountDown > 0) return;
    m_fVideoPollTimer -= seconds;
    if (m_fVideoPollTimer > 0) return;
    m_fVideoPollTimer = kPollSeconds;
    if (sdkTool().myFetchIncentivizedVideo()) setVideoState(true);
}

void VideoButton::gameVideoBack() {
    // Read before the reward is added, as the flight counts up from here: 100 stored becomes 125,
    // shown as 100 plus 25.
    const int before = core::store().get(key::kCoins);
    // One transaction, so the day's count and the coins change together.
    core::store().transaction([] {
        useOneOfTodaysVideos();
        core::store().add(key::kCoins, kReward);
    });
    globalData().m_ifVideoPlaying = false;
    globalData().m_shopVideoCountDown = 0;
    globalData().m_shopVideoCountDownText = "30:00";
    setVideoState(false);
    checkShowVideoBt();

    const auto showCoins = [this, before] { m_purse.getCoinsAnim(m_pVideoBt.worldPosition(), before, kReward); };
    game_ui::GetCoinsLayer::show(kReward, game_ui::whileAlive(&m_screen, showCoins));
}

}  // namespace frame
