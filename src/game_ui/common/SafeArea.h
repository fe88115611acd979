#pragma once

namespace engine {
class Node;
}

namespace game_ui {

/// What the notch takes of the top of the screen, and the banner of its bottom; 0 without one.
float notchHeight();
float bannerHeight();

/// Lays a node of a layout out to cover the screen but for a margin above and below. Its anchor must be (0, 0).
void fitBetween(engine::Node& node, float top, float bottom);

}  // namespace game_ui
