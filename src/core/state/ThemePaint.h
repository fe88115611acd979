#pragma once

#include <string_view>

#include "base/Color.h"
#include "core/theme/Theme.h"

namespace engine {
class Node;
}

namespace game_ui {

/// Gives all below `root` the look of the current theme; safe to repeat. It paints every node that has a theme colour,
/// decorates every "board_top" (with the Christmas banner if `holiday`), and follows two properties of the layout:
/// `wood: PICTURE` lays that picture over the node in the wood theme, and `woodHides: true` hides the node in it.
void applyTheme(engine::Node& root, bool holiday = false);

/// Paints a node with a theme colour, which it keeps through changes of theme.
void setThemeColor(engine::Node& node, ThemeColor color);
/// Paints a node with a colour that no theme changes.
void setFixedColor(engine::Node& node, Color color);

/// Changes the picture that covers a node in the wood theme.
void setWoodCover(engine::Node& node, std::string_view picture);

}  // namespace game_ui
