/*
 * Hosts the cloud flow on a waiting layer that covers the screen. An entry point claims the shared
 * `ClodWork` through `start` and sets its first state; `update` then drives it frame by frame, and
 * the back key goes to the invitation or to the machine. Dialogs come in through `showDialog`,
 * which fades the waiting layer to suit them. The invitation and the reward work without a
 * machine.
 */
#include "game_ui/dialogs/cloud/CloudDataManager.h"

#include <algorithm>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/CoinEffects.h"
#include "game_ui/dialogs/cloud/AskLoginPanel.h"
#include "game_ui/dialogs/cloud/ClodWork.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kBurstSeconds = 2;
constexpr int kOpaque = 255;

}  // namespace

bool CloudDataManager::init() {
    build({.layout = "gameUI/waitAdsLayer.csb", .layer = "CloudDataManager", .back = msg::kCloudManagerBack});
    globalData().m_ifCloudManagerOpen = true;
    root().setOpacity(0);
    fadeWaitLayer(kOpaque);
    setUpdating(true);
    return true;
}

CloudDataManager::~CloudDataManager() {
    if (!m_openLayer.stateExists()) return;
    m_openLayer.leave();
    UIGlobalData& global = globalData();
    // Counted after `leave` has taken this layer off the list, so the flag stays set only if
    // another host is still open.
    global.m_ifCloudManagerOpen = std::ranges::count(global.m_openLayers, "CloudDataManager") > 0;
    global.m_ifClick = true;
}

void CloudDataManager::setFbLoginState() {
    // The flag can follow the start, because the first state looks for its answer only in a later
    // `Operation`.
    if (startCloudFlow(CloudStep::GetFireBaseCloudStateLoginFB)) machine()->setStartLoginFb(true);
}

void CloudDataManager::setAskLoginFb() {
    const auto panel = engine::make<AskLoginPanel>();
    // An entry point may run before this node is on a screen, so the removal is left to an action.
    if (!panel) return run(engine::act::removeSelf());
    panel->setCloseFunc([this] { removeFromParent(); });
    m_askPanel = panel.get();
    showDialog(panel);
}

void CloudDataManager::getLoginFbCoins() {
    const auto popup = GetCoinsLayer::create();
    // The coins are already in the save, so without the popup the flow goes straight to the burst
    // and the leaving.
    if (!popup) return coinsBoom();
    popup->setCoins(ClodWork::kLoginRewardCoins);
    popup->setShowCountDown(false);
    popup->setCloseFunc([this] { coinsBoom(); });
    showDialog(popup, GetCoinsLayer::kZOrder);
}

void CloudDataManager::showDialog(const engine::Ref<Popup>& dialog, int z) {
    if (addChild(dialog, z)) return fadeWaitLayer(dialog->find("dim") ? 0 : kOpaque);
    if (ClodWork* work = machine()) work->removeCloudDataManager(false);
}

void CloudDataManager::update(float seconds) {
    if (ClodWork* work = machine()) work->Operation(seconds);
    // A dialog is see-through as it comes and goes.
    root().get("juhua").setVisible(children().size() == 1);
}

void CloudDataManager::onBack() {
    if (m_askPanel) return m_askPanel->askNodeBack();
    if (ClodWork* work = machine()) work->backMsgFunc();
}

bool CloudDataManager::start(CloudStep first) {
    ClodWork* work = ClodWork::claim(*this);
    // Set before `SetState`, since an error state shows its dialog while it is being built, and
    // `showDialog` needs `machine()` to end the flow if that fails.
    m_hasMachine = work != nullptr;
    if (work) {
        // Comes before the state is set, so that a dialog opened by that state has the last word
        // on the opacity.
        fadeWaitLayer(kOpaque);
        work->SetState(first);
    } else {
        run(engine::act::removeSelf());
    }
    return m_hasMachine;
}

bool CloudDataManager::startCloudFlow(CloudStep first) {
    if (!start(first)) return false;
    // Done only once the claim has succeeded: a refused host must not change the upload permission
    // of the flow that is running.
    sdkTool().setCanUpLoad(false);
    return true;
}

ClodWork* CloudDataManager::machine() const {
    // The instance is shared and may have passed to another host, so having claimed it once is not
    // enough. Testing the flag first also avoids making an instance just to ask.
    return m_hasMachine && ClodWork::getClodWork()->host() == this ? ClodWork::getClodWork() : nullptr;
}

void CloudDataManager::fadeWaitLayer(int opacity) {
    // Drops a fade still under way, which would otherwise work against the new one.
    root().stopAllActions();
    root().run(engine::act::fadeTo(kFadeSeconds, opacity));
}

void CloudDataManager::coinsBoom() {
    engine::notify(msg::kUpdateCoinsInStart);
    engine::notify(msg::kUpdateCoinsPause);
    burstCoins(*this);
    after(kBurstSeconds, [this] {
        sdkTool().setifReleaseClodWork(true);
        removeFromParent();
    });
}

}  // namespace game_ui
