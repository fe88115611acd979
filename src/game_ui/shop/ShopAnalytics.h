#pragma once

#include <string>

namespace game_ui {

/// Reports a button of the shop; until the first game has been chosen, also as the act of a new player.
void reportShopButton(const std::string& action);

}  // namespace game_ui
