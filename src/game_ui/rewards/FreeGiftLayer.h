#pragma once

#include "game_ui/common/Popup.h"
#include "game_ui/rewards/GiftBoxes.h"

namespace game_ui {

/// Three presents, of which the player opens one and may then watch a video. It pays nothing: it reports the outcome
/// to its opener. The back key does not reach it.
class FreeGiftLayer : public Popup {
public:
    bool init();

    /// Runs when the dialog has closed. The amount is 0 when no box was picked.
    void setGetGiftFunc(std::function<void(bool videoWatched, int coins)> callback) {
        m_getGiftFunc = std::move(callback);
    }

private:
    void onOpened() override;
    void update(float seconds) override;
    void dismiss() override;

    void freeCallBackFunc(int box);
    void reveal(int box);
    void watchCallBackFunc();

    GiftBoxes m_boxes;
    bool m_bVideoWatched = false;
    int m_nCoins = 0;
    std::function<void(bool, int)> m_getGiftFunc;
};

}  // namespace game_ui
