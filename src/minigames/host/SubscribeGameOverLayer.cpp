/*
 * Shows the score of an ended run and lets the player replay, go home or watch a video for coins.
 * The host sets the callbacks and the scores after creation. Replay and home share m_left, so the
 * first of them wins; replay then closes the layer, while home leaves that to the host. The frame
 * update pays a watched video and looks for a new one while none is ready.
 */
#include "minigames/host/SubscribeGameOverLayer.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/CoinEffects.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/common/SafeArea.h"
#include "minigames/base/HubState.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using minigames::hub;
using platform::VideoPlace;
using platform::VideoRequest;

constexpr float kSettleSeconds = 0.6f;
constexpr float kLowerSeconds = 0.5f;
constexpr float kRaiseSeconds = 1.0f;
constexpr float kVideoRecheckSeconds = 1;
/// The colour of coins while a video is ready, else a quiet grey.
constexpr Color kVideoReady = Color::rgb(255, 194, 61);
constexpr Color kVideoNotReady = Color::rgb(141, 141, 141);
constexpr char kPlacement[] = "subOver";

}  // namespace

bool SubscribeGameOverLayer::init() {
    if (!open({.layout = "subUI/SubGameOverLayer.csb",
               .layer = "SubscribeGameOverLayer",
               .back = msg::kSubGameOverBack,
               .closing = "",
               .speed = 1.3f,
               .dismissSound = std::nullopt})) {
        return false;
    }
    setUpdating(true);
    after(kSettleSeconds, "gameOver_m_click", [] { hub().m_canClick = true; });
    // Lowering and raising also wait for the hub's flag, which minimise clears while the panel
    // moves, so one move cannot start in the middle of the other.
    const auto whenSettled = [this] { return takesTaps() && hub().m_canClick; };
    bindTap(
        get<engine::Widget>("min"), [this] { minimise(true); }, {}, whenSettled);
    bindTap(
        get<engine::Widget>("max"), [this] { minimise(false); }, {}, whenSettled);
    onTap("replay", [this] { replay(); });
    onTap("home", [this] {
        if (std::exchange(m_left, true)) return;
        if (m_homeFunc) m_homeFunc();
    });
    onTap("video", [this] { videoCallBack(); });
    get("max").setPositionY(get("max").position().y + bannerHeight());
    // Sets the first colour and m_videoReady, which decides whether the update goes on looking for
    // a video.
    setVideoBtState(sdkTool().myFetchIncentivizedVideo());
    sdkTool().myReachPlacementRewardVideo(kPlacement);
    return true;
}

void SubscribeGameOverLayer::SetReplayFunc(Callback replay, Callback home) {
    m_replayFunc = std::move(replay);
    m_homeFunc = std::move(home);
}

void SubscribeGameOverLayer::SetScore(const std::string& score, const std::string& best) {
    setFixedText(get("curscore"), score);
    setFixedText(get("bestscore"), best);
}

void SubscribeGameOverLayer::replay() {
    // The replay button and dismiss both come here, and after home was chosen neither starts
    // another run.
    if (std::exchange(m_left, true)) return;
    if (m_replayFunc) m_replayFunc();
    // A replay in the first 0.6 seconds comes before the settle timer, so the new run would
    // otherwise start without its taps.
    hub().m_canClick = true;
    closeAtOnce();
}

void SubscribeGameOverLayer::minimise(bool lower) {
    hub().m_canClick = false;
    // Raising the panel brings the video button back into view, so the placement is reported
    // again, as it was on opening.
    if (!lower) sdkTool().myReachPlacementRewardVideo(kPlacement);
    timeline().play(lower ? "minimise" : "restore");
    // The flag returns after 0.5 seconds when lowering and after 1 second when raising. Each
    // direction has its own timer name.
    after(lower ? kLowerSeconds : kRaiseSeconds, lower ? "minCallBackFunc" : "maxCallBackFunc",
          [] { hub().m_canClick = true; });
}

void SubscribeGameOverLayer::videoCallBack() {
    MySdkTool& sdk = sdkTool();
    // Both calls are made before the check, so a tap without a ready video makes them as well.
    sdk.triggerVideoRate(platform::CoverageStep::Due);
    sdk.myTriggerPlacementRewardVideo(kPlacement);
    if (sdk.myFetchIncentivizedVideo()) {
        sdk.myShowIncentivizedVideo(VideoRequest::MiniGameOver, VideoPlace::SubOver);
    } else {
        showVideoLoadingTip(*this, &get("video"));
    }
}

void SubscribeGameOverLayer::setVideoBtState(bool ready) {
    setFixedColor(get("video/js_next_1"), ready ? kVideoReady : kVideoNotReady);
    m_videoReady = ready;
}

void SubscribeGameOverLayer::update(float seconds) {
    if (sdkTool().takeVideoReward(VideoRequest::MiniGameOver)) {
        // The store is paid before the messages go out, so a listener that reads the balance finds
        // the new one. The second message makes the host look for a video again for its own
        // button.
        core::store().add(key::kCoins, kVideoReward);
        engine::notify(msg::kUpdateGameCoins);
        engine::notify(msg::kRefreshVideo);
        // Another video may not be ready yet; if so, this turns the button grey and the checks
        // below start again.
        setVideoBtState(sdkTool().myFetchIncentivizedVideo());
        burstCoins(*this);
    }
    // While a video is ready, the SDK is not asked again.
    if (m_videoReady) return;
    m_videoCheckTime += seconds;
    if (m_videoCheckTime >= kVideoRecheckSeconds) setVideoBtState(sdkTool().myFetchIncentivizedVideo());
}

}  // namespace game_ui
