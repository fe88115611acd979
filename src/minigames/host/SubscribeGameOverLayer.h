#pragma once

#include <string>

#include "game_ui/common/Popup.h"

namespace game_ui {

/// The end of a run: its score and the best, play again, back to the hub, and a video for 25 coins. Its panel can be
/// lowered to show the board and raised again.
class SubscribeGameOverLayer : public Popup {
public:
    static constexpr int kVideoReward = 25;

    static engine::Ref<SubscribeGameOverLayer> create() { return engine::make<SubscribeGameOverLayer>(); }

    bool init();

    void SetReplayFunc(Callback replay, Callback home);
    /// Both as the run's game-over text gave them.
    void SetScore(const std::string& score, const std::string& best);

private:
    void dismiss() override { replay(); }
    void update(float seconds) override;

    void replay();
    void minimise(bool lower);
    void videoCallBack();
    void setVideoBtState(bool ready);

    Callback m_replayFunc;
    Callback m_homeFunc;
    bool m_videoReady = true;
    float m_videoCheckTime = 0;
    bool m_left = false;
};

}  // namespace game_ui
