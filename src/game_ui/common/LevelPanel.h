#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Shows the player's level and tells what it is good for. It is the open layer "getLevelPanel".
class LevelPanel : public Popup {
public:
    static engine::Ref<LevelPanel> create() { return engine::make<LevelPanel>(); }

    bool init();
};

}  // namespace game_ui
