#pragma once

#include "game_ui/common/Popup.h"
#include "game_ui/dialogs/cloud/CloudState.h"

namespace game_ui {

class AskLoginPanel;

/// Covers the screen while the cloud flow waits, runs `ClodWork` and carries its dialogs. It also shows the invitation
/// to log in and the login reward. Call one entry point and add it to a screen; it removes itself.
class CloudDataManager : public Screen {
public:
    static engine::Ref<CloudDataManager> create() { return engine::make<CloudDataManager>(); }
    bool init();
    ~CloudDataManager() override;

    /// The flows after a login with either provider.
    void setFbLoginState();
    void setAppleLoginState() { startCloudFlow(CloudStep::GetFireBaseCloudStateLoginApple); }
    /// The flows at start-up for a player who is logged in.
    void setEnterGameCloudState() { startCloudFlow(CloudStep::GetFireBaseCloudState); }
    void setAppleEnterGameCloudState() { startCloudFlow(CloudStep::GetFireBaseCloudStateApple); }
    /// The info-box check. It ends by setting `m_ifInfoboxChecked`, and leaves this host for the cloud check.
    void setEnterGameInfoboxState() { start(CloudStep::GetFireBaseInfoboxState); }
    /// Says that the login failed.
    void setLoginFbError() { start(CloudStep::loginFBErrorState); }
    /// Says that the cloud copy could not be had.
    void setNetError() { start(CloudStep::NetErrorState); }
    /// Invites the player to log in.
    void setAskLoginFb();
    /// Shows the login reward, which the caller has paid.
    void setGetLoginCoins() { getLoginFbCoins(); }

    // For the machine and its states.

    /// Shows the login reward, then leaves.
    void getLoginFbCoins();
    /// Adds a dialog. The waiting animation gives way to one that brings its own dimming.
    /// One that could not be built ends the flow, which would wait for its answer for ever.
    void showDialog(const engine::Ref<Popup>& dialog, int z = 0);

protected:
    void update(float seconds) override;
    void onBack() override;

private:
    bool start(CloudStep first);
    bool startCloudFlow(CloudStep first);
    ClodWork* machine() const;
    void fadeWaitLayer(int opacity);
    void coinsBoom();

    bool m_hasMachine = false;
    engine::Weak<AskLoginPanel> m_askPanel;
};

}  // namespace game_ui
