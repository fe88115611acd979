#pragma once

#include <optional>
#include <string_view>

namespace engine {
class Node;
}

namespace game_ui {

/// Shows the text of a key for two seconds, rising and fading over `host`; it takes no touches. It starts in the middle
/// of the screen, or just above the node `above`.
void showFloatingTip(engine::Node& host, std::string_view textKey, const engine::Node* above = nullptr);
/// The same, starting with its bottom edge at a height of the screen, so that all of its rise stays above it.
void showFloatingTipAbove(engine::Node& host, std::string_view textKey, float bottom);

/// The tip that says that no video is ready yet.
void showVideoLoadingTip(engine::Node& host, const engine::Node* above = nullptr);

}  // namespace game_ui
