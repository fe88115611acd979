#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace game_ui {

/// A game's icon, about its origin.
engine::Ref<engine::Node> createGamePicture(std::string_view game);

/// A package's card with a padlock, about its origin. Without a record it is drawn plain.
engine::Ref<engine::Node> createPackagePicture(std::string_view game, int mode, int package);

/// What a lock asks for.
enum class Currency { Coins, Levels };

/// Fills the layout component `costTable` below `dialog`: what is needed, over what the player has.
void showCost(engine::Node& dialog, Currency currency, int needed);

}  // namespace game_ui
