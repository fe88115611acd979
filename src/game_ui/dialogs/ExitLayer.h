#pragma once

#include "game_ui/common/TwoButtonBoard.h"

namespace game_ui {

/// Asks whether to leave the game.
class ExitLayer : public TwoButtonBoard {
public:
    static engine::Ref<ExitLayer> create() { return engine::make<ExitLayer>(); }
    bool init();

protected:
    void onYes() override;
};

}  // namespace game_ui
