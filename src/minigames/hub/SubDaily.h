#pragma once

#include <functional>

#include "game_ui/common/Popup.h"

namespace game_ui {

/// The hub's daily gift of 50 coins. Claiming it and closing it both pay: the coins and the day go into the store
/// together as it starts to close, and the callback only lets them fly once it has gone.
class SubDaily : public Popup {
public:
    static constexpr int kCoins = 50;

    static engine::Ref<SubDaily> create() { return engine::make<SubDaily>(); }

    bool init();

    /// Runs with the coins paid, once the dialog has gone.
    void setCloseFunc(std::function<void(int coins)> callback) { m_closeFunc = std::move(callback); }

private:
    void dismiss() override { msgBack(); }
    void msgBack();

    std::function<void(int)> m_closeFunc;
};

}  // namespace game_ui
