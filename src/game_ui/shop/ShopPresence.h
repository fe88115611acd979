#pragma once

#include "game_ui/common/OpenLayer.h"

namespace game_ui {

/// Keeps `m_ifShopOpen` set while any shop holds one of these.
class ShopPresence {
public:
    ShopPresence();
    ~ShopPresence();

private:
    OpenLayer m_state;
};

}  // namespace game_ui
