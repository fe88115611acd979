#pragma once

#include <string>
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

/// Gives every node below `root` that has a text key its text in the current language.
void applyTexts(engine::Node& root);

/// Paints a node with a theme colour, which it keeps through changes of theme.
void setThemeColor(engine::Node& node, ThemeColor color);
/// Paints a node with a colour that no theme changes.
void setFixedColor(engine::Node& node, Color color);

/// Changes the picture that covers a node in the wood theme.
void setWoodCover(engine::Node& node, std::string_view picture);

/// Gives a text or a button the text of a key, which it keeps through changes of language.
void setTextKey(engine::Node& node, std::string_view key);
/// Gives a text or a button words that no change of language replaces.
void setFixedText(engine::Node& node, const std::string& text);

/// Shows the sound button "sound" of a pause menu on or off: its ground's colour, its words and its icon, which is
/// `<folder>/pause_soundon.png` or `<folder>/pause_soundoff.png` on the menu's own sheet.
void showSoundButton(engine::Node& menu, bool on, std::string_view folder);

}  // namespace game_ui
