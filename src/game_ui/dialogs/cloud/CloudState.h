#pragma once

#include <memory>

namespace game_ui {

class ClodWork;

/// The kinds of state of the cloud flow and of the info-box check.
enum class CloudStep {
    // After a login: is the cloud on, who is the player, what does the copy hold?
    GetFireBaseCloudStateLoginFB = 8,
    GetFireBaseCloudStateLoginApple = 17,
    GetfbIdState = 3,
    GetAppleIdState = 18,
    GetMetadataState = 1,
    DownLoadCloudState = 2,

    // At start-up the copy is looked at only if it is newer.
    GetFireBaseCloudState = 5,
    GetFireBaseCloudStateApple = 9,
    GetFbIdEnterGame = 6,
    GetAppleIdEnterGame = 19,
    isNeedDownLoadData = 7,

    // Dialogs that end the flow.
    NetErrorState = 4,
    loginFBErrorState = 10,
    UpdataGameState = 11,

    // Is the info box on, is there a new one, what does it say?
    GetFireBaseInfoboxState = 12,
    InfoboxGetIsNeedUpdateState = 15,
    InfoboxGetUpdateState = 16,
    InfoboxNetErrorState = 13,
    InfoboxNoNeedUpdateState = 14,
};

/// One state of `ClodWork`. It may replace itself, or end the flow, while it runs.
class CloudState {
public:
    explicit CloudState(CloudStep step) : m_step(step) {}
    virtual ~CloudState() = default;

    /// The work of one frame.
    virtual void Operation(float /*dt*/) {}
    /// The back key.
    virtual void backTodoFunc() {}

    CloudStep step() const { return m_step; }

private:
    CloudStep m_step;
};

/// Makes a state, which sends its request or shows its dialog on the machine's host at once.
std::unique_ptr<CloudState> createCloudState(CloudStep step, ClodWork& work);

}  // namespace game_ui
