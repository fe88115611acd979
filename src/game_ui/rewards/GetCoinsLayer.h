#pragma once

#include "game_ui/common/Popup.h"

namespace engine {
class Label;
}

namespace game_ui {

/// Tells the player how many coins have just arrived. It credits nothing: they must be in the store already.
class GetCoinsLayer : public Popup {
public:
    static constexpr int kZOrder = 40;

    static engine::Ref<GetCoinsLayer> create() { return engine::make<GetCoinsLayer>(); }
    /// Opens it on the running scene, without the count-down. It may outlive its opener: wrap `closed` in `whileAlive`.
    static void show(int coins, Callback closed = {});

    bool init();

    void setCoins(int coins);
    /// The same, with a text for the count-down to mirror in place of the shop video's cool-down.
    void setCoins(int coins, engine::Label* countDownSource);
    void setShowCountDown(bool show);
    /// Runs with the amount when the popup has closed, after the close callback.
    void setCloseFuncCoins(std::function<void(int coins)> callback) { m_closeFuncCoins = std::move(callback); }

private:
    void update(float seconds) override;
    void dismiss() override;

    int m_coins = 0;
    float m_coinRestX = 0;
    engine::Weak<engine::Label> m_countDownSource;
    std::function<void(int)> m_closeFuncCoins;
};

}  // namespace game_ui
