#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace app {

/// The ground of the logo and loading scenes, whatever the theme.
inline constexpr Color kStartUpColor = Color::hex(0xf7f4ee);

/// A scene that holds `layer` under `name`.
engine::Ref<engine::Node> sceneWith(const engine::Ref<engine::Node>& layer, std::string_view name, int z = 0);

/// Replaces the running scene with a short dip to a colour.
void fadeToScene(engine::Ref<engine::Node> scene, Color through);

/// Calls back once the scene of `node` has faded in and the one before it is gone.
void afterFadeIn(engine::Node& node, std::function<void()> callback);

}  // namespace app
