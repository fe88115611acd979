#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Shows how far the in-game gift box has filled. Closing it, whichever way, pays the full boxes.
class IngameBoxLayer : public Popup {
public:
    static engine::Ref<IngameBoxLayer> create() { return engine::make<IngameBoxLayer>(); }

    bool init();

    /// Runs once the coins are stored, to show them. Without it the boxes stay unclaimed.
    void setBackFunc(std::function<void(int coinsBefore, int added)> callback) { m_backFunc = std::move(callback); }

private:
    void dismiss() override;
    void setProgress();

    std::function<void(int, int)> m_backFunc;
};

}  // namespace game_ui
