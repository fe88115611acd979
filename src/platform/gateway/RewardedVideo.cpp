/*
 * Runs one rewarded video at a time through flags in the global state that the screens read. A
 * request sets `m_requested` and starts a wait in Patience; a finish, an early close or the end of
 * the wait then takes that flag, so only the first of them answers. A finish leaves the request's
 * number plus one for `takeReward`, or a shop result in PaidResults, while a failure clears the
 * request. A request that was given up is kept in `m_givenUp`, from which a late finish can still
 * pay.
 */
#include "platform/gateway/RewardedVideo.h"

#include <utility>

#include "base/Log.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "engine/scene/Notifications.h"
#include "platform/MySdkTool.h"
#include "platform/PaidResults.h"
#include "platform/gateway/Analytics.h"
#include "platform/gateway/Later.h"
#include "platform/gateway/Patience.h"
#include "platform/rules/RemoteValues.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

using game_ui::globalData;

constexpr int kNoRequest = static_cast<int>(VideoRequest::None);

// The two global fields are used crosswise to their names: `m_videoPlace` holds the request, and
// later its answer, while `m_videoRequest` holds the place.
VideoRequest currentRequest() {
    return static_cast<VideoRequest>(globalData().m_videoPlace);
}

// A number outside the known places becomes None, which keeps the table lookup in `locationName`
// within its bounds.
VideoPlace currentPlace() {
    const auto place = static_cast<VideoPlace>(globalData().m_videoRequest);
    return place > VideoPlace::None && place <= VideoPlace::SubOver ? place : VideoPlace::None;
}

// The place's number is the index, so the names must stay in the order of VideoPlace.
const char* locationName(VideoPlace place) {
    constexpr const char* kNames[] = {"other", "home", "shop", "play", "double", "try",
                                      "over",  "hit",  "end",  "sub",  "subOver"};
    return kNames[static_cast<int>(place)];
}

/// Whether the screen still shows its video button after a video.
bool offersAgain(VideoPlace place) {
    using enum VideoPlace;
    return place == Shop || place == Play || place == End || place == Sub || place == SubOver;
}

// An answer shares its field with the request and differs from it by one: request 3 is answered by
// 4.
int answerTo(VideoRequest request) {
    return static_cast<int>(request) + 1;
}

// Leaves the answer where the waiting screen looks for it. A request that the switch does not name
// gets none, and `m_videoPlace` stays as it was.
void reward(VideoRequest request) {
    game_ui::UIGlobalData& global = globalData();
    global.m_ifClick = true;
    switch (request) {
        case VideoRequest::Shop:
            // The shop is paid through PaidResults, so the request is cleared here and no answer
            // is left for `takeReward`.
            global.m_videoPlace = kNoRequest;
            ++global.m_shopVideoCount;
            PaidResults::add(PurchaseResult::ShopVideo);
            return;
        case VideoRequest::InGame: ++global.m_hintVideoCount; break;
        case VideoRequest::ThemeTrial: global.m_ifShopRefresh = true; break;
        case VideoRequest::Home:
        case VideoRequest::FreeGift:
        case VideoRequest::DailyDouble:
        case VideoRequest::FreeGiftDouble:
        case VideoRequest::LockTrial:
        case VideoRequest::VideoTip:
        case VideoRequest::Hint:
        case VideoRequest::LevelComplete:
        case VideoRequest::MiniGame:
        case VideoRequest::MiniGameOver: break;
        default: return;
    }
    global.m_videoPlace = answerTo(request);
}

}  // namespace

bool RewardedVideo::myFetchIncentivizedVideo() {
    m_ready = sdk::isCanShowRewardVideoGroup() != 0;
    return m_ready;
}

void RewardedVideo::myShowIncentivizedVideo() {
    m_analytics.triggerRate(AdKind::Video, CoverageStep::Due);
    globalData().m_ifVideoPlaying = true;
    m_requested = true;
    // A new request ends the claim of an earlier one that was given up, so a finish from now on
    // counts for the new one.
    m_givenUp.reset();
    // `m_ready` is the answer of the last `myFetchIncentivizedVideo`, not a fresh check. Without a
    // video the request still gets its answer, by the same path as a closed one.
    if (!m_ready) {
        later(0, [this] { notFinishRewardADCallBack(); });
        return;
    }

    RuntimeParam::getInstance()->interruptHint();
    m_patience.await(Awaited::Video, [this] { giveUp(); });
    // Only a remote value of 1 names the placement to the SDK and records the Shown step and the
    // event.
    if (m_remote.config(remote::kPlacement) != 1) {
        sdk::showRewardVideoGroup();
        return;
    }
    const VideoPlace place = currentPlace();
    m_analytics.triggerRate(AdKind::Video, CoverageStep::Shown);
    m_analytics.adEvent("gga_video_should", locationName(place));
    // The daily gift shares the Double place with other requests. The SDK gets "dailygift" for it,
    // while the event above still says "double".
    const bool dailyGift = place == VideoPlace::Double && currentRequest() == VideoRequest::DailyDouble;
    sdk::showRewardVideoGroupWithName(dailyGift ? "dailygift" : locationName(place));
}

// Clearing the field makes an answer good for one call: a second call with the same request
// returns false.
bool RewardedVideo::takeReward(VideoRequest request) {
    if (globalData().m_videoPlace != answerTo(request)) return false;
    globalData().m_videoPlace = kNoRequest;
    return true;
}

void RewardedVideo::videoShouldShow(VideoButton button) {
    constexpr const char* kLabels[] = {":Video:Home", ":Video_Shop", ":Video_Play", ":Video_Double",
                                       ":Video_Try",  ":Video_Over", ":Video_Hit",  ":Video_End"};
    Log::info("=====videoShouldShow===RollbackTestN_2:ShouldShow{}=======", kLabels[static_cast<int>(button)]);
}

void RewardedVideo::finishRewardADCallBack() {
    game_ui::UIGlobalData& global = globalData();
    // `answered` stands first in the condition, so Patience hears of every finish, also when
    // nothing was given up.
    const bool late = m_patience.answered(Awaited::Video) == Patience::Arrival::Late && m_givenUp && !m_requested;
    if (late) {
        // The screen has gone on without it; the reward is paid as the answer to the request that was given up.
        const GivenUp request = *std::exchange(m_givenUp, std::nullopt);
        // `reportWatched` and `reward` read the request and the place from the global state, so
        // both are put back first. The wait node and the playing flag were already dealt with when
        // the request was given up.
        global.m_videoPlace = request.request;
        global.m_videoRequest = request.place;
        // `reward` switches touches on; the earlier value is put back because the player may be on
        // another screen by now.
        const bool touches = global.m_ifClick;
        engine::notify(msg::kVideoWatched);
        reportWatched();
        reward(currentRequest());
        global.m_ifClick = touches;
        return;
    }
    if (!takeRequest()) return;
    engine::notify(msg::kVideoWatched);
    RuntimeParam::getInstance()->resumeHint();
    globalData().m_ifVideoPlaying = false;
    globalData().m_ifRemoveWaitNode = true;
    // The report comes first and clears only the place; `reward` then reads the request and
    // overwrites it with the answer.
    reportWatched();
    reward(currentRequest());
}

void RewardedVideo::notFinishRewardADCallBack() {
    // A late close earns nothing, so the kept request is dropped and no later finish can pay for
    // it.
    if (m_patience.answered(Awaited::Video) == Patience::Arrival::Late) m_givenUp.reset();
    abandon();
}

void RewardedVideo::abandon() {
    if (!takeRequest()) return;
    later(kResultDelay, [] { RuntimeParam::getInstance()->resumeHint(); });
    reFreshVideoState();
}

void RewardedVideo::reFreshVideoState() {
    game_ui::UIGlobalData& global = globalData();
    const VideoRequest request = currentRequest();
    if (request == VideoRequest::Shop || request == VideoRequest::ThemeTrial) global.m_ifShopRefresh = true;
    if (request == VideoRequest::InGame) global.m_ifInGameVideoClosed = true;
    global.m_ifClick = true;
    global.m_videoPlace = kNoRequest;
    global.m_ifRemoveWaitNode = true;
    global.m_ifVideoPlaying = false;
}

void RewardedVideo::giveUp() {
    // The copy must come before `abandon`, which clears the request in the global state.
    m_givenUp = GivenUp{globalData().m_videoPlace, globalData().m_videoRequest};
    abandon();
}

// Taking the flag also clears it, so a second answer to the same request returns false and changes
// nothing.
bool RewardedVideo::takeRequest() {
    if (!m_requested) Log::info("A video's answer came with no request and is dropped");
    return std::exchange(m_requested, false);
}

void RewardedVideo::reportWatched() {
    const VideoPlace place = currentPlace();
    if (place == VideoPlace::None) return;
    m_analytics.adEvent("gga_video", locationName(place));
    m_analytics.myTGAEventPro(FunnelStep::VideoWatched);
    if (offersAgain(place)) sdk::reachPlacementRewardVideo(locationName(place));
    // With the place cleared, another report before the next request stops at the check above.
    globalData().m_videoRequest = static_cast<int>(VideoPlace::None);
}

}  // namespace platform
