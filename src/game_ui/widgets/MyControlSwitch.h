#pragma once

#include "engine/widgets/Switch.h"

namespace game_ui {

/// The settings' switch: the engine's, on a plate, with optional words on its two tracks. It starts on.
class MyControlSwitch : public engine::Switch {
public:
    static engine::Ref<MyControlSwitch> create(const std::string& mask, const std::string& on, const std::string& off,
                                               const std::string& thumb, const engine::Ref<Node>& onLabel = {},
                                               const engine::Ref<Node>& offLabel = {});
};

}  // namespace game_ui
