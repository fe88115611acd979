#pragma once

#include "game_ui/rewards/VideoOffer.h"

namespace game_ui {

/// Too few coins for a hint: offers a video or the shop.
class HitToVideo : public VideoOffer {
public:
    static engine::Ref<HitToVideo> create() { return engine::make<HitToVideo>(); }

    bool init();

    /// Both run after a watched video, in this order.
    void setGetCoinsFunc(CoinsCallback showCoins, Callback finished);
    /// Opens the shop, while this popup closes.
    void setGotoShop(Callback callback) { m_gotoShop = std::move(callback); }

private:
    void watchCallBackFunc();
    void onNo() override;
    void onRewarded() override;

    Callback m_finishedFunc;
    Callback m_gotoShop;
};

}  // namespace game_ui
