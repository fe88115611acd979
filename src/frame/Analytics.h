#pragma once

#include <string_view>

namespace frame {

/// Reports a tap: "Button_1:" and the name.
void reportButton(std::string_view name);

/// The same, and once more under the game's tutorial while that is on its first step.
void reportMenuButton(std::string_view name);

}  // namespace frame
