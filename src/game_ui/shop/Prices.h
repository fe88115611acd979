#pragma once

#include <optional>
#include <string>

#include "platform/rules/Products.h"

namespace game_ui {

/// The price as the store writes it; nothing until the store has answered for every product.
std::optional<std::string> storePrice(platform::Product product);

}  // namespace game_ui
