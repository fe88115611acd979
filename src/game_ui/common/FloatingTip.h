#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace game_ui {

/// Shows the text of a key for two seconds, rising and fading over `host`; it takes no touches. It starts in the middle
/// of the screen, or just above the node `above`.
void showFloatingTip(engine::Node& host, std::string_view textKey, const engine::Node* above = nullptr);

/// The tip that says that no video is ready yet.
void showVideoLoadingTip(engine::Node& host, const engine::Node* above = nullptr);

}  // namespace game_ui
