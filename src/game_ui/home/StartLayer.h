#pragma once

#include "game_ui/common/Screen.h"

namespace game_ui {

/// The home screen. It lives as long as the main scene, hidden while a puzzle is open.
class StartLayer : public Screen {
public:
    static constexpr char kName[] = "StartLayer";

    bool init();
};

}  // namespace game_ui
