#pragma once

#include "game_ui/common/TwoButtonBoard.h"

namespace game_ui {

/// Says that the device is offline, and offers its settings. "Later" silences it for the rest of the run.
class NetTip : public TwoButtonBoard {
public:
    static engine::Ref<NetTip> create() { return engine::make<NetTip>(); }
    bool init();

protected:
    void onYes() override;
    void onNo() override;
};

}  // namespace game_ui
