/*
 * Polls once a second for a video and stops as soon as one is ready; a tap then plays it.
 * `awaitVideo` starts the polling again, called by the shop after a paid video or by `update` when
 * `m_ifShopRefresh` is set. Each change of the row's look goes through `setVideoState`, which also
 * sets the `m_ready` that `watch` relies on.
 */
#include "game_ui/shop/ShopVideoRow.h"

#include <utility>

#include <fmt/core.h>

#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Localization.h"
#include "core/util/Format.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/ShellButtons.h"
#include "game_ui/rewards/VideoButtons.h"
#include "game_ui/shop/rules/ShopItems.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr char kPoll[] = "poll";

// The upper bounds are inclusive: 50 coins give "0_50", 51 and 200 give "51_200", and 201 gives
// "200".
const char* balanceBracket(int coins) {
    return coins <= 50 ? "0_50" : coins <= 200 ? "51_200" : "200";
}

}  // namespace

bool ShopVideoRow::init() {
    const int coins = shop::payoutOf(platform::PurchaseResult::ShopVideo)->coins;
    setFixedText(m_row.get("text"), core::fillMarkers(localized("shop_freecoin"), {coins}));
    globalData().m_shopVideoCount = 0;
    setUpdating(true);
    awaitVideo();
    // Asks at once instead of after the first second. It has to follow `awaitVideo`, since a ready
    // video cancels the timer started there.
    poll();
    return true;
}

void ShopVideoRow::watch() {
    MySdkTool& sdk = sdkTool();
    // Reports once for each step of the video count, however often the row is tapped. At count 0
    // the first tap passes 0 <= 0 and raises the reports to 1; the next fails 1 <= 0 until the
    // count reaches 1.
    if (m_shouldShowReports <= globalData().m_shopVideoCount && core::store().get(key::kVideosLeftToday) > 0) {
        ++m_shouldShowReports;
        sdk.videoShouldShow(platform::VideoButton::Shop);
    }
    if (!m_ready) {
        core::play(Sfx::Refused);
        return;
    }

    globalData().m_ifClick = false;
    sdk.myShowIncentivizedVideo(platform::VideoRequest::Shop, platform::VideoPlace::Shop);
    reportShellButton("Shop_Video");
    sdk.myGameAnalyticsEvent(
        fmt::format("Ads_1:Video:OwnCoins_Shop_{}", balanceBracket(core::store().get(key::kCoins))));
}

void ShopVideoRow::awaitVideo() {
    globalData().m_shopVideoCountDown = 0;
    setVideoState(false);
    every(1, kPoll, [this] { poll(); });
}

void ShopVideoRow::update(float /*seconds*/) {
    // Reads and clears the flag in one step, so that one request restarts the waiting once.
    if (std::exchange(globalData().m_ifShopRefresh, false)) awaitVideo();
}

void ShopVideoRow::poll() {
    setVideoState(sdkTool().myFetchIncentivizedVideo());
    if (m_ready) cancel(kPoll);
}

void ShopVideoRow::setVideoState(bool ready) {
    const bool videosLeft = globalData().m_ifVideoBtAllowed;
    // A loaded video does not count as ready when no more are allowed, so `poll` keeps its timer
    // running in that case.
    m_ready = ready && videosLeft;
    m_row.get("zy_ads").setVisible(videosLeft);
    m_row.get("tomorrow").setVisible(!videosLeft);
    setButtonLook(m_row.get("zy_ads"), m_ready ? ButtonLook::Video : ButtonLook::Idle);
}

}  // namespace game_ui
