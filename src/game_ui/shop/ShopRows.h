#pragma once

#include "engine/scene/Node.h"
#include "game_ui/shop/rules/ShopItems.h"

namespace game_ui {

/// The row of an item, with its amounts and its price. Its button "root" has the item's kind as its tag.
engine::Ref<engine::Node> createShopRow(const shop::ShopItem& item);

/// Says what a coin pack's row gives on top, which includes the end of the advertisements while there are any.
void showBonus(engine::Node& row, const shop::ShopItem& item);

}  // namespace game_ui
