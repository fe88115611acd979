/*
 * Offers a theme for coins or, after a video, as a trial. The tap on the video button only starts
 * the video; `update` keeps asking the SDK for the reward, then runs the callback and closes. A
 * separate timer asks once a second whether a video is ready, and only changes the look of the
 * button.
 */
#include "game_ui/progression/PreviewTheme.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/progression/rules/ThemePrices.h"
#include "game_ui/rewards/VideoButtons.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr char kPlacement[] = "try";
constexpr char kPollTimer[] = "checkVideoBt";
constexpr float kPollSeconds = 1;

}  // namespace

engine::Ref<PreviewTheme> PreviewTheme::create(int theme) {
    const engine::Ref<PreviewTheme> dialog = findThemeInfo(theme) ? engine::make<PreviewTheme>() : nullptr;
    if (dialog) dialog->UpdateContent(theme);
    return dialog;
}

bool PreviewTheme::init() {
    const Spec spec{
        .layout = "version6.0/Layer_previewTheme.csb", .layer = "PreviewTheme", .back = msg::kPreviewThemeBack};
    if (!openDialog(spec)) return false;
    onTap("premenent", [this] { purchase(); });
    // Sound and guard are off because the handler does both itself: it reports the placement even
    // for a tap that it then ignores.
    onTap("video", [this] { videoCallBackFunc(); }, {.sound = std::nullopt, .guarded = false});
    if (isVideoFirst()) setButtonLook(get("premenent"), ButtonLook::Plain);
    // The reward of a watched video is collected in `update`, so without this the trial would
    // never start.
    setUpdating(true);
    sdkTool().myReachPlacementRewardVideo(kPlacement);
    return true;
}

void PreviewTheme::update(float /*seconds*/) {
    // The closing test comes first, so that a closing dialog does not take the reward.
    if (isClosing() || !sdkTool().takeVideoReward(platform::VideoRequest::ThemeTrial)) return;
    if (m_previewFunc) m_previewFunc(m_themeIndex);
    close();
}

void PreviewTheme::UpdateContent(int theme) {
    setFixedText(get("haveCoin"), std::to_string(showTheme(theme, "themeTip").price));
    // Started before the first check, which cancels the timer at once if a video is ready.
    every(kPollSeconds, kPollTimer, [this] { checkVideoBt(); });
    checkVideoBt();
}

void PreviewTheme::checkVideoBt() {
    const bool ready = sdkTool().myFetchIncentivizedVideo();
    ifHaveVideo(ready);
    if (ready) cancel(kPollTimer);
}

void PreviewTheme::ifHaveVideo(bool ready) {
    // When the video is the leading offer, the button never shows as loading.
    const bool loading = !ready && !isVideoFirst();
    get("video/loading").setVisible(loading);
    get("video/Text_15").setVisible(!loading);
}

void PreviewTheme::videoCallBackFunc() {
    MySdkTool& sdk = sdkTool();
    sdk.myTriggerPlacementRewardVideo(kPlacement);
    if (!takesTaps()) return;
    core::play(Sfx::Button);
    // Reported for the first accepted tap only, however often the player tries again.
    if (!std::exchange(m_videoAsked, true)) sdk.videoShouldShow(platform::VideoButton::Try);
    // Asked again, because a video that was closed early has been used up.
    if (!sdk.myFetchIncentivizedVideo()) return showVideoLoadingTip(*this);
    sdk.myShowIncentivizedVideo(platform::VideoRequest::ThemeTrial, platform::VideoPlace::Try);
}

}  // namespace game_ui
