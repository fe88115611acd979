/*
 * Shows the result of a solved level and leads on from it. init loads the layout, hides the two
 * main buttons and builds the rank bar; initType then puts a medal, a promoted app or a share card
 * on the panel. The buttons come up through showBtAction, called from onOpened, or by the rank
 * bar's gift if the player's level rose. A video's reward is not paid where the video is started:
 * update asks for it on every frame and adds the coins. m_ifMin records whether the panel is put
 * away, and m_ifVideoReady whether the timer may stop asking for a video.
 */
#include "frame/result/GameOverLayer.h"

#include <fmt/core.h>

#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/Sprite.h"
#include "frame/Analytics.h"
#include "frame/LevelRef.h"
#include "frame/result/FollowUpPopups.h"
#include "frame/result/ResultPictures.h"
#include "game_ui/common/CoinEffects.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

namespace act = engine::act;
using engine::Ease;
using frame::reportButton;

// Holds 1 after the first visit, so crossCallBackFunc sends its FirstCheck event once and the
// Check event on every tap.
constexpr Key<int> kPromotedAppVisited{"hl10_"};
constexpr int kVideoReward = 25;
constexpr float kCollapseSeconds = 0.5f;
constexpr float kRestoreSeconds = 1;
constexpr Color kVideoReadyColor = Color::rgb(255, 186, 118);
constexpr Color kNoVideoColor = Color::rgb(141, 141, 141);

/// Lays a picture over all of a holder.
engine::Node& fill(engine::Node& holder, const engine::Ref<engine::Node>& picture) {
    picture->setAnchor({0.5f, 0.5f});
    picture->setPosition(holder.size().center());
    // Only the widths are matched: a picture 400 wide in a holder 200 wide is scaled by 0.5, and
    // its height follows. A picture without width keeps its scale, which avoids a division by
    // zero.
    if (picture->size().width > 0) picture->setScale(holder.size().width / picture->size().width);
    return *holder.addChild(picture);
}

void reportShare(std::string_view step, int design) {
    sdkTool().myGameAnalyticsEvent(fmt::format("Share:{}_{}_Pic_{}", step, globalData().getGameAndPackName(), design));
}

bool promotesOtherApp() {
    return sdkTool().isCanShowAds() && sdkTool().myGetFrieBaseCfgLong_real(platform::remote::kCrossOpen) == 1 &&
           !sdkTool().myifInstallSunquill();
}

void crossCallBackFunc() {
    sdkTool().myGotoCrossApp();
    if (core::store().get(kPromotedAppVisited) == 0) {
        sdkTool().myGameAnalyticsEvent("PushAd:Sunquill:FirstCheck");
        core::store().set(kPromotedAppVisited, 1);
    }
    sdkTool().myGameAnalyticsEvent("PushAd:Sunquill:Check");
}

}  // namespace

bool GameOverLayer::init() {
    if (!open({.layout = "gameUI/game_over_layer.csb",
               .layer = "GameOverLayer",
               .back = msg::kGameOverBack,
               .closing = "",
               .speed = 1.3f,
               .openAfter = 0.6f,
               .dismissSound = std::nullopt,
               .holiday = true})) {
        return false;
    }
    // The handler plays its own sound, because dismiss calls it without a tap, so the tap is given
    // none. The same holds for "max".
    onTap("next", [this] { nextCallBackFunc(); }, {.sound = std::nullopt});
    onTap("shareBtn", [this] { overVideoCallBackFunc(); });
    onTap("min", [this] { minCallBackFunc(); });
    onTap("max", [this] { maxCallBackFunc(); }, {.sound = std::nullopt});
    observe(msg::kResumeHideNative, [] { sdkTool().myhideAndRefreshNativeAds(); });

    m_nextBt = &get("next");
    m_videoBt = &get("shareBtn");
    // The buttons start hidden and at scale 0, the state from which showBtAction grows them.
    for (engine::Node* button : {m_nextBt, m_videoBt}) {
        button->setVisible(false);
        button->setScale(0);
    }
    m_videoBt->get("FreeCoins").run(act::forever(act::sequence({act::rotateTo(1, -30), act::rotateTo(1, 30)})));
    engine::Node& restore = get("max");
    // The height is added to the position from the layout, so running this twice would raise the
    // button twice.
    restore.setPositionY(restore.position().y + sdkTool().getBannerHight());

    // The callback may run showBtAction, which uses both button pointers, so they are set before
    // this. Until here m_rankBar is empty, and setLevelUpFunc must not be called before init has
    // succeeded.
    m_rankBar.emplace(get("root/bg"), [this] { showBtAction(); });
    initType();
    core::play(Sfx::GameOverIn);
    SetVideoBtState(sdkTool().myFetchIncentivizedVideo());
    // Asks once a second only while no video is ready. Once one is found, the state stays until
    // update has paid a reward and asks again.
    every(1, "videoCheck", [this] {
        if (!m_ifVideoReady) SetVideoBtState(sdkTool().myFetchIncentivizedVideo());
    });
    sdkTool().myReachPlacementRewardVideo("end");
    setUpdating(true);
    return true;
}

void GameOverLayer::onOpened() {
    // When the level rose, the gift's opening calls showBtAction instead, so the buttons and the
    // follow-up popup come once and after the gift.
    if (!m_rankBar->levelRose()) showBtAction();
}

void GameOverLayer::dismiss() {
    // While the panel is put away, dismissing brings it back; only an open panel goes on to the
    // next level.
    m_ifMin ? maxCallBackFunc() : nextCallBackFunc();
}

void GameOverLayer::update(float /*seconds*/) {
    if (!sdkTool().takeVideoReward(platform::VideoRequest::LevelComplete)) return;
    // The coins are stored before the effect starts, so they do not depend on the animation
    // finishing.
    core::store().add(key::kCoins, kVideoReward);
    globalData().m_ifInGameVideoRefresh = true;
    burstCoins(*this);
    // If no further video is ready, this clears m_ifVideoReady and the timer starts to ask again.
    SetVideoBtState(sdkTool().myFetchIncentivizedVideo());
}

void GameOverLayer::initType() {
    // Cleared for this panel, so that the first share draws a card instead of passing none.
    globalData().m_ifSharePicSaved = false;
    if (m_packageComplete) {
        get("share").setVisible(false);
        fill(get("medal"), frame::getMedalAnim(frame::LevelRef::current().mode));
    } else if (promotesOtherApp()) {
        createCrossBt();
    } else {
        createShareBt();
    }
}

void GameOverLayer::createShareBt() {
    // Kept in a member, so that the shared picture and the reports use the design shown on the
    // button.
    m_nSharePic = Random::shared().below(frame::kShareDesigns);
    fill(get("share"), frame::createSharePng(m_nSharePic, true));
    onTap("share", [this] { shareCallBackFunc(); });
    reportShare("Show", m_nSharePic);
}

void GameOverLayer::createCrossBt() {
    engine::Node& picture = fill(get("share"), engine::Sprite::create("uiRes/sun-quill.png"));
    // The target scale is read while the action is built. Setting the scale to 0 first would make
    // the picture grow to 0 and stay invisible.
    picture.run(act::sequence({act::delay(0.5f), act::scaleTo(0.3f, picture.scale(), Ease::BackOut)}));
    picture.setScale(0);
    onTap("share", crossCallBackFunc);
    sdkTool().myImpressionCrossApp();
}

void GameOverLayer::showBtAction() {
    // The popup is chosen and shown first, since its kind decides whether an interstitial may
    // follow. The answer is captured by value because the lambda runs after this method has
    // returned.
    const bool interstitialAllowed = frame::allowsInterstitial(frame::showPopLayer(*this));
    const auto offerInterstitial = [interstitialAllowed] {
        if (!interstitialAllowed) return;
        sdkTool().resetTriggerAds();
        sdkTool().myShowBigAd(platform::AdPlace::Next, 0, false, true);
    };
    const engine::Action appear = act::sequence({act::show(), act::scaleTo(0.3f, 1, Ease::BackOut)});
    // The offer comes when the next button has grown, after 0.3 s. The video button starts 0.1 s
    // later and is done at 0.4 s.
    m_nextBt->run(act::sequence({appear, act::call(offerInterstitial)}));
    m_videoBt->run(act::sequence({act::delay(0.1f), appear}));
}

void GameOverLayer::nextCallBackFunc() {
    core::play(Sfx::Button);
    reportButton("End_Next");
    close();
    sdkTool().myhideAndRefreshNativeAds();
    sdkTool().resetTriggerAds();
}

void GameOverLayer::shareCallBackFunc() {
    // With the picture already saved no card is built, and the SDK gets a null pointer. Otherwise
    // this reference keeps the card alive during the call, which takes only a raw pointer.
    const auto picture = globalData().m_ifSharePicSaved ? nullptr : frame::createSharePng(m_nSharePic, false);
    sdkTool().myShareApp(localized("over_sharestr"), picture.get());
    missions().triggerTask(ChainType::Share);
    reportButton("End_Share_" + frame::LevelRef::current().gameTitle());
    reportShare("Share", m_nSharePic);
}

void GameOverLayer::overVideoCallBackFunc() {
    // The exchange lets this report through on the first tap only, however often the player taps
    // on the same panel.
    if (!std::exchange(m_ifVideoShouldSent, true)) sdkTool().videoShouldShow(platform::VideoButton::End);
    sdkTool().triggerVideoRate(platform::CoverageStep::Due);
    sdkTool().myTriggerPlacementRewardVideo("end");
    // Asks afresh instead of using m_ifVideoReady, which may be out of date. The request named
    // here is the one update waits for.
    if (sdkTool().myFetchIncentivizedVideo()) {
        sdkTool().myShowIncentivizedVideo(platform::VideoRequest::LevelComplete, platform::VideoPlace::End);
    } else {
        showVideoLoadingTip(*this, m_videoBt);
    }
    reportButton("Video_End");
    sdkTool().myFirebaseEvent("Button_1:Video_End");
}

void GameOverLayer::minCallBackFunc() {
    // Set at once, so that a dismissal during the collapse already means restore.
    m_ifMin = true;
    holdClicks(*this, kCollapseSeconds);
    timeline().play("min");
    reportButton("End_Small");
}

void GameOverLayer::maxCallBackFunc() {
    m_ifMin = false;
    holdClicks(*this, kRestoreSeconds);
    timeline().play("max");
    core::play(Sfx::GameOverPlus);
    sdkTool().myReachPlacementRewardVideo("end");
    reportButton("End_Big");
}

void GameOverLayer::SetVideoBtState(bool ready) {
    // The flag and the colours change together. A grey button still takes taps, and answers them
    // with the loading tip if there is still no video.
    m_ifVideoReady = ready;
    setFixedColor(m_videoBt->get("js_share_btn_1"), ready ? kVideoReadyColor : kNoVideoColor);
    setFixedColor(m_videoBt->get("woodbg"), ready ? Color::white() : kNoVideoColor);
}

}  // namespace game_ui
