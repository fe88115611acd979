/*
 * Registers the pictures of what the platform's side puts on the screen: store, login, video,
 * privacy, banner and interstitial. Most openers make a single call to `sdkTool()`, while those
 * for advertisements first set up the conditions under which one is shown.
 */
#include "core/config/Setting.h"
#include "core/state/UIGlobalData.h"
#include "drive/driver/screens/Screens.h"
#include "platform/MySdkTool.h"
#include "platform/desktop/StandIn.h"

namespace drive {
namespace {

using namespace platform;

void confirmDeletion(Driver& game) {
    sdkTool().openChoiceWeb();
    game.wait(1);
    // The button lies inside the panel, which therefore has to be open first.
    game.tap(fmt::format("{}/delete", desktop::kPrivacyPanel));
}

void showBanner(Driver& game) {
    // The setting and the consent come before the level, so that both hold when it opens.
    core::overrideSetting("ads", "on");
    sdkTool().mySetGDPRResult(1);
    game.level("FLOW", 0, 0, 5);
}

void offerInterstitial(Driver& game) {
    constexpr int kLevelsBeforeAds = 10;
    for (int level = 0; level < kLevelsBeforeAds; ++level) game_ui::globalData().setGamePassLevelNew(0, 0, 0, level);
    // Lets the default interval between advertisements pass before one is offered.
    game.wait(MySdkTool::kDefaultAdInterval);
    core::overrideSetting("ads", "on");
    sdkTool().offerBigAd(AdPlace::Next);
}

// The last two entries share one opener and differ only in time: 0.8 s catches the wait, 2 s the
// advertisement itself.
const ScreenList kScreens{
    {"platform-store", [](Driver&) { sdkTool().myPurchase(Product::StarterPack); }},
    {"platform-login", [](Driver&) { sdkTool().myLoginFB(LoginPlace::Home); }},
    {"platform-video", [](Driver&) { sdkTool().myShowIncentivizedVideo(VideoRequest::Shop, VideoPlace::Shop); }},
    {"platform-privacy", [](Driver&) { sdkTool().openChoiceWeb(); }},
    {"platform-delete", confirmDeletion},
    {"platform-notice", [](Driver&) { sdkTool().mySendEmail(); }, 1},
    {"platform-banner", showBanner},
    {"platform-ad-wait", offerInterstitial, 0.8f},
    {"platform-interstitial", offerInterstitial, 2},
};

}  // namespace
}  // namespace drive
