#pragma once

#include <optional>

#include "frame/result/RankBar.h"
#include "game_ui/common/Popup.h"

namespace game_ui {

/// The level-complete panel: the player's rank, a picture to share or the package's medal, a video for coins, and the
/// way on. It can be put away to look at the solved board.
class GameOverLayer : public Popup {
public:
    explicit GameOverLayer(bool packageComplete) : m_packageComplete(packageComplete) {}
    bool init();

    /// Runs when the player goes on, once the panel has left.
    void setNextFunc(Callback callback) { setCloseFunc(std::move(callback)); }
    /// Runs when the gift of a new player level opens.
    void setLevelUpFunc(Callback callback) { m_rankBar->setLevelUpFunc(std::move(callback)); }

protected:
    void onOpened() override;
    void dismiss() override;
    void update(float seconds) override;

private:
    void initType();
    void createShareBt();
    void createCrossBt();
    void showBtAction();

    void nextCallBackFunc();
    void shareCallBackFunc();
    void overVideoCallBackFunc();
    void minCallBackFunc();
    void maxCallBackFunc();
    void SetVideoBtState(bool ready);

    bool m_packageComplete;
    std::optional<frame::RankBar> m_rankBar;
    engine::Node* m_nextBt = nullptr;
    engine::Node* m_videoBt = nullptr;
    int m_nSharePic = 0;
    bool m_ifMin = false;
    bool m_ifVideoReady = false;
    bool m_ifVideoShouldSent = false;
};

}  // namespace game_ui
