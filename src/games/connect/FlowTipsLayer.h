#pragma once

#include "game_ui/common/Popup.h"

/// Shows the level in play twice: joined with gaps, and solved.
class FlowTipsLayer : public game_ui::Popup {
public:
    bool init();
};
