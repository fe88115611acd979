#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace game_ui::selection {

/// Takes the widget `name` out of a layout of its own, such as a tile or a card, in the current theme and language.
engine::Ref<engine::Widget> loadPart(const std::string& layout, std::string_view name = "root");

/// Whether a layout has the nodes that its screen cannot do without. The first missing one is logged.
bool hasNodes(engine::Node& layout, std::initializer_list<std::string_view> paths);

/// Has all that `holder` holds take no more touches, fade and go.
void fadeAway(engine::Node& holder);

/// Shows the highlight of a tapped card or cell for a moment.
void flash(engine::Node& mask);

/// The standby motion, from 1 to `kStandbyCount`, of the next game tile's icon: never that of the tile made before it,
/// on the home screen and in the mini-game hub alike.
int nextStandby();

}  // namespace game_ui::selection
