#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Tells the player of the themes, and opens the theme shop over the main scene.
class ThemeTip : public Popup {
public:
    static engine::Ref<ThemeTip> create() { return engine::make<ThemeTip>(); }

    bool init();

private:
    void changeCallBack();
};

}  // namespace game_ui
