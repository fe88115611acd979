#pragma once

#include <functional>
#include <string>

#include "game_ui/common/Popup.h"

namespace engine {
class RadialProgress;
}

namespace game_ui {

/// The offer to go on with an ended run for 100 coins, while a ring runs down for four seconds. Declining, the back
/// key and the end of the ring all hand the run's game-over text back.
class SubGameReviveLayer : public Popup {
public:
    static constexpr int kPrice = 100;
    static constexpr float kSeconds = 4;

    static engine::Ref<SubGameReviveLayer> create() { return engine::make<SubGameReviveLayer>(); }

    bool init();

    void SetReviveFunc(std::string gameOver, Callback revive, std::function<void(const std::string&)> gameOverFunc);

private:
    bool takesTaps() const override { return !isClosing(); }
    void dismiss() override;
    void update(float seconds) override;

    void videoCallBackFunc();

    engine::RadialProgress* m_countdownRing = nullptr;
    std::string m_gameOverMsg;
    Callback m_reviveFunc;
    std::function<void(const std::string&)> m_gameOverFunc;
    float m_timeLeft = kSeconds;
};

}  // namespace game_ui
