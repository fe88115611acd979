#pragma once

#include "game_ui/common/Screen.h"

namespace game_ui {

/// The notice that comes before the platform's request to allow tracking.
class AttLayer : public Screen {
public:
    static engine::Ref<AttLayer> create() { return engine::make<AttLayer>(); }
    bool init();

private:
    void accept();
};

}  // namespace game_ui
