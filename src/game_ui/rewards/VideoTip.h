#pragma once

#include "game_ui/rewards/VideoOffer.h"

namespace game_ui {

/// Offers coins for a video. It leaves `m_ifClick` clear when it closes: its opener must set it again.
class VideoTip : public VideoOffer {
public:
    /// The values of the close callback.
    static constexpr float kDeclined = 0.1f;
    static constexpr float kRewarded = 0.9f;

    bool init();

    /// Runs as the closing starts.
    void setCloseFunc(std::function<void(float)> callback) { m_closingFunc = std::move(callback); }
    void setGetCoinsFunc(CoinsCallback callback) { m_getCoinsFunc = std::move(callback); }

private:
    void onYes() override;
    void dismiss() override;
    void onRewarded() override;
    void closeFunc(bool rewarded);

    std::function<void(float)> m_closingFunc;
};

}  // namespace game_ui
