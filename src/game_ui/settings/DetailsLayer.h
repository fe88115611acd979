#pragma once

#include "game_ui/common/ListPage.h"

namespace game_ui {

/// The player's medals and passed levels, game by game.
class DetailsLayer : public ListPage {
public:
    static engine::Ref<DetailsLayer> create() { return engine::make<DetailsLayer>(); }
    bool init();

protected:
    void onBack() override { removeFromParent(); }
};

}  // namespace game_ui
