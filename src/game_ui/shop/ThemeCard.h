#pragma once

#include "engine/scene/Node.h"

namespace game_ui {

/// A theme's picture under its name, 950 by 330 and anchored at its middle. Its lock "lock", its trial tag "preview"
/// and its selection mark "xuanzhe" are hidden, and its button "touch" takes no touches until it has a handler.
engine::Ref<engine::Node> createThemeCard(int theme);

}  // namespace game_ui
