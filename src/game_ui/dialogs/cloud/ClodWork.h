#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game_ui/dialogs/cloud/CloudState.h"

namespace game_ui {

class CloudDataManager;

/// Decides, after a login or at start-up, whether the cloud copy or the local save goes on. It owns no node: its host
/// runs it and carries its dialogs.
///
/// Uploads are forbidden from the start of a flow until the cloud copy is known to be no newer or empty, has been
/// restored, or has been given up by the player.
class ClodWork {
public:
    static constexpr int kLoginRewardCoins = 100;

    /// The instance, made on first use.
    static ClodWork* getClodWork();
    /// Destroys the instance. Not from inside one of its states.
    static void purgeClodWork();
    /// Binds the instance to `host`, afresh unless it is its host already. Null while another host's flow is running.
    static ClodWork* claim(CloudDataManager& host);

    /// Pays the reward for the first login, if it is due.
    static bool payLoginReward();

    ~ClodWork();

    /// Makes a state current. The one before lives to the end of the frame's work.
    void SetState(std::unique_ptr<CloudState> state);
    void SetState(CloudStep step) { SetState(createCloudState(step, *this)); }
    /// No state runs any more.
    void setStateNull() { SetState(nullptr); }
    /// The number of the current state's `CloudStep`; 0 without one.
    int GetStep() const { return m_state ? static_cast<int>(m_state->step()) : 0; }

    /// The work of one frame.
    void Operation(float dt);
    /// The back key.
    void backMsgFunc();

    /// Ends the flow, once: with `reload` the main scene is rebuilt from the download, without it a login reward that
    /// is due is paid and shown.
    void removeCloudDataManager(bool reload);

    /// Null without one.
    CloudDataManager* host() const { return m_host.get(); }

    /// Whether a social login started this flow, so that its end may pay the reward.
    bool getStartLoginFb() const { return m_startLoginFb; }
    void setStartLoginFb(bool started) { m_startLoginFb = started; }

private:
    ClodWork() = default;

    bool getLoginFb();

    std::unique_ptr<CloudState> m_state;
    std::vector<std::unique_ptr<CloudState>> m_retired;
    engine::Weak<CloudDataManager> m_host;
    bool m_startLoginFb = false;
    bool m_done = false;
};

}  // namespace game_ui
