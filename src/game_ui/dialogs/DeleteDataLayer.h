#pragma once

#include "game_ui/common/TwoButtonBoard.h"

namespace game_ui {

/// Asks before all the player's data is erased, here and in the cloud.
class DeleteDataLayer : public TwoButtonBoard {
public:
    static engine::Ref<DeleteDataLayer> create() { return engine::make<DeleteDataLayer>(); }
    bool init();

protected:
    void onYes() override;
};

}  // namespace game_ui
