#pragma once

#include "game_ui/common/Popup.h"

namespace frame {

/// Says that the puzzle can give no hint from its position.
class HintRefusal : public game_ui::Popup {
public:
    bool init();
};

}  // namespace frame
