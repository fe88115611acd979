/*
 * Keeps the single state machine of the cloud flow and hands it to one host at a time. The host
 * calls `Operation` each frame, which runs the current state; states replace themselves through
 * `SetState`. `removeCloudDataManager` ends the flow, after which the next `claim` starts with a
 * new instance.
 */
#include "game_ui/dialogs/cloud/ClodWork.h"

#include <utility>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/dialogs/cloud/CloudDataManager.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

std::unique_ptr<ClodWork> globalCloudData;

}  // namespace

ClodWork* ClodWork::getClodWork() {
    if (!globalCloudData) {
        globalCloudData.reset(new ClodWork);
        sdkTool().setifReleaseClodWork(false);
    }
    return globalCloudData.get();
}

void ClodWork::purgeClodWork() {
    sdkTool().setifReleaseClodWork(false);
    globalCloudData.reset();
}

ClodWork* ClodWork::claim(CloudDataManager& host) {
    const ClodWork& present = *getClodWork();
    const bool running = present.host() && !present.m_done;
    if (running && present.host() != &host) return nullptr;
    // A finished or hostless instance still carries its old state and flags, so it is replaced. A
    // running one with the same host is kept.
    if (!running) purgeClodWork();
    getClodWork()->m_host = &host;
    return getClodWork();
}

bool ClodWork::payLoginReward() {
    UserFileData& store = core::store();
    if (store.get(key::kLoginReward) != key::kLoginRewardDue || !sdkTool().myIsLogIn()) return false;
    // Marking the reward as paid and adding the coins belong together, so that it cannot be paid
    // twice or be lost.
    store.transaction([&] {
        store.set(key::kLoginReward, key::kLoginRewardPaid);
        store.add(key::kCoins, kLoginRewardCoins);
    });
    return true;
}

ClodWork::~ClodWork() = default;

void ClodWork::SetState(std::unique_ptr<CloudState> state) {
    // A state often calls this from its own `Operation`, so destroying it here would pull the
    // object from under the running code.
    m_retired.push_back(std::exchange(m_state, std::move(state)));
}

void ClodWork::Operation(float dt) {
    if (m_state && !m_done) m_state->Operation(dt);
    m_retired.clear();
}

void ClodWork::backMsgFunc() {
    if (m_state && !m_done) m_state->backTodoFunc();
}

void ClodWork::removeCloudDataManager(bool reload) {
    if (std::exchange(m_done, true)) return;
    // The order of the tests matters: with `reload` the reward is neither paid nor its flag used
    // up. When the reward is shown, the host leaves and gives the release signal itself, after the
    // coins.
    if (!reload && getLoginFb() && m_host) return m_host->getLoginFbCoins();
    if (m_host) m_host->removeFromParent();
    sdkTool().setifReleaseClodWork(true);
    if (reload) sdkTool().setReloadGame(true);
}

bool ClodWork::getLoginFb() {
    return std::exchange(m_startLoginFb, false) && payLoginReward();
}

}  // namespace game_ui
