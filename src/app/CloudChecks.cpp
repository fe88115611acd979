/*
 * Chooses which cloud dialog the main scene shows, and puts it on a host node added to that scene.
 * `checkCloud` makes the start-up choice, either directly or from `pollCloud` once the info-box
 * flag is set. `pollCloud` also turns login results into dialogs. The flags it reads are cleared
 * as they are read, so one result starts one flow.
 */
#include "app/CloudChecks.h"

#include <utility>

#include "app/SceneDepth.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/StoredDate.h"
#include "engine/scene/Notifications.h"
#include "game_ui/dialogs/cloud/ClodWork.h"
#include "game_ui/dialogs/cloud/CloudDataManager.h"
#include "platform/MySdkTool.h"

namespace app {
namespace {

using game_ui::ClodWork;
using game_ui::CloudDataManager;
using game_ui::globalData;

constexpr char kWaitingHost[] = "cloud_wait_layer";

CloudDataManager& newHost(engine::Node& scene) {
    return *scene.addChild(CloudDataManager::create(), depth::kDialog);
}

/// The host that the info-box check has left, or a new one.
CloudDataManager& startUpHost(engine::Node& scene) {
    // Only `checkInfoboxUpdate` gives a host this name, so hosts added for other flows are not
    // reused here.
    auto* host = scene.child<CloudDataManager>(kWaitingHost);
    return host ? *host : newHost(scene);
}

/// False when there is nothing to show.
bool startUpFlow(engine::Node& scene) {
    MySdkTool& sdk = sdkTool();
    if (sdk.getifDoOnceLoad()) {
        if (!ClodWork::payLoginReward()) return false;
        startUpHost(scene).setGetLoginCoins();
        return true;
    }

    // Set before the choice below, so a later call takes the reward branch even if this one shows
    // nothing.
    sdk.setifDoOnceLoad(true);
    if (!sdk.myIsLogIn() && !sdk.myIsAppleIDAlreadyLogin()) {
        if (!globalData().checkLoginFB(true)) return false;
        startUpHost(scene).setAskLoginFb();
    } else if (!sdk.myIsNetworkConnected()) {
        sdk.setCanUpLoad(false);
        return false;
    } else if (sdk.myIsLogIn()) {
        startUpHost(scene).setEnterGameCloudState();
    } else {
        startUpHost(scene).setAppleEnterGameCloudState();
    }
    return true;
}

}  // namespace

void checkCloud(engine::Node& scene) {
    // When the cloud cannot be used, `startUpFlow` is not called, so its once-only flag stays
    // unset.
    if (!globalData().getCanUseCloud() || !startUpFlow(scene)) ClodWork::getClodWork()->removeCloudDataManager(false);
}

void checkInfoboxUpdate(engine::Node& scene) {
    MySdkTool& sdk = sdkTool();
    const bool wanted = globalData().getCanUseCloud() && globalData().getAllPassLevel() > 0 && !sdk.getifDoOnceLoad();
    const core::CalendarDay today = core::CalendarDay::today();
    // A last claim dated after today means that the clock went back, for example claimed on the
    // 10th while today reads the 9th. The info box is then skipped.
    const bool clockSetBack = today < core::storedDate(key::kDailyRewardClaimed.last);
    if (!wanted || clockSetBack || !sdk.myIsNetworkConnected() || sdk.myIsChina()) return checkCloud(scene);

    CloudDataManager& host = newHost(scene);
    host.setName(kWaitingHost);
    host.setEnterGameInfoboxState();
}

void pollCloud(engine::Node& scene, const std::function<void()>& loggedIn) {
    MySdkTool& sdk = sdkTool();
    if (sdk.getifReleaseClodWork()) ClodWork::purgeClodWork();
    if (std::exchange(globalData().m_ifInfoboxChecked, false)) checkCloud(scene);
    // Returning here leaves the login flags set, so a result that arrives during an open flow
    // waits for a later frame.
    if (globalData().m_ifCloudManagerOpen || sdk.getReloadGame()) return;

    if (std::exchange(sdk.m_fbLoginSuccess, false)) {
        loggedIn();
        newHost(scene).setFbLoginState();
    } else if (std::exchange(sdk.m_appleLoginSuccess, false)) {
        engine::notify(msg::kAppleLoginSuccess);
        newHost(scene).setAppleLoginState();
    } else if (std::exchange(sdk.m_fbLoginFail, false) || std::exchange(sdk.m_appleLoginFail, false)) {
        // The test stops at the first flag that is set. If both logins failed, the second error is
        // shown by a later call.
        newHost(scene).setLoginFbError();
    }
}

void showRestoreError(engine::Node& scene) {
    newHost(scene).setNetError();
}

}  // namespace app
