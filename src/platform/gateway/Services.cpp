/*
 * Wires the gateway's collaborators together: Java reports pass through the inbox to the handlers
 * registered here, and each frame drives the parts that keep time. `start` registers the handlers
 * before it starts analytics, interstitials and acquisition. Store and video reports are unpacked
 * by argument position, so the indices must match the order in which the JNI exports pass them.
 */
#include "platform/gateway/Services.h"

#include "core/data/ConfigTables.h"
#include "core/state/UIGlobalData.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

using sdk::Arguments;
using sdk::Native;

constexpr int kBackEndsOff = 2;

// Gives RemoteValues its row from the local table. A key without a row gives nullopt, which
// differs from a row whose value is 0.
std::optional<RemoteValues::LocalRow> localRow(const std::string& key) {
    const auto row = g_mapFirebaseConfig.find(key);
    if (row == g_mapFirebaseConfig.end()) return std::nullopt;
    return RemoteValues::LocalRow{row->second.useRemote != 0, row->second.localValue};
}

}  // namespace

Services::Services(GatewayState& gatewayState) : state(gatewayState), remote(localRow, sdk::getFireBaseCfgLong) {}

void Services::start(const std::string& channel) {
    // Opening before the handlers stand loses no report, since the queue is handled on a later
    // tick.
    inbox.open();
    listenForStore();
    listenForVideos();
    cloud.start(inbox);
    banner.start(inbox);
    privacy.start(inbox);
    inbox.on(Native::nativeHomeCallBack, [] { game_ui::globalData().m_ifBackFromHomeKey = true; });

    // Any value other than 2 switches this back end on.
    analytics.myInitTGA(remote.abTest(remote::kUseTga) != kBackEndsOff, channel);
    interstitials.start();
    acquisition.initUAEvent();
}

void Services::update(float dt) {
    interstitials.update(dt);
    promotion.update(dt);
    banner.update();
    acquisition.checkFirstDaySession(dt);
}

void Services::listenForStore() {
    // Both methods deliver the same price report, so either one ends the wait for prices.
    for (const Native price : {Native::nativeGetProductPrice, Native::nativeSetInitEnvironment}) {
        inbox.on(price, [this](const Arguments& result) {
            patience.answered(Awaited::Prices);
            Purchases::getProductPriceCallBack(result.text(0), result.text(1), result.text(2), result.flag(3));
        });
    }
    inbox.on(Native::nativePurchaseID, [this](const Arguments& result) {
        purchases.purchaseCallBack_android(result.text(0), result.flag(1), result.flag(2));
    });
    inbox.on(Native::nativeUnconsumedPurchase,
             [this](const Arguments& result) { purchases.unconsumedPurchase(result.text(0), result.text(1)); });
    // Asked only after the handlers above are registered, so that the answer finds one.
    Purchases::askUnconsumed();
}

void Services::listenForVideos() {
    inbox.on(Native::nativeFinishReward, [this] { video.finishRewardADCallBack(); });
    inbox.on(Native::nativeNotFinishReward, [this] { video.notFinishRewardADCallBack(); });
    // Launching the application again during a video ends the video without an answer of its own.
    inbox.on(Native::nativeLauncherBugCallBack, [this] {
        // Set here too, because `notFinishRewardADCallBack` leaves the touch flag alone when no
        // request is pending.
        game_ui::globalData().m_ifClick = true;
        video.notFinishRewardADCallBack();
        banner.checkAutoShowAds();
    });
}

}  // namespace platform
