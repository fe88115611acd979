#pragma once

#include <string_view>

namespace game_ui {

/// Reports a tap on the home screen, in the shop or in the settings; until the first game has been chosen, also as the
/// act of a new player.
void reportShellButton(std::string_view name);

}  // namespace game_ui
