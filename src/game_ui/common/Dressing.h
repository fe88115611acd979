#pragma once

#include <string>
#include <string_view>

#include "core/state/ThemePaint.h"

namespace engine {
class Node;
}

namespace game_ui {

/// Gives every node below `root` that has a text key its text in the current language.
void applyTexts(engine::Node& root);

/// Gives a text or a button the text of a key, which it keeps through changes of language.
void setTextKey(engine::Node& node, std::string_view key);
/// Gives a text or a button words that no change of language replaces.
void setFixedText(engine::Node& node, const std::string& text);

/// Shows the sound button "sound" of a pause menu on or off: its ground's colour, its words and its icon, which is
/// `<folder>/pause_soundon.png` or `<folder>/pause_soundoff.png` on the menu's own sheet.
void showSoundButton(engine::Node& menu, bool on, std::string_view folder);

}  // namespace game_ui
