#pragma once

#include "engine/scene/Stage.h"

namespace platform {

/// How long most results wait before a screen sees them, in seconds.
inline constexpr float kResultDelay = 0.1f;

/// Runs `work` after a delay that belongs to no scene, so that a change of scene cannot lose it.
inline void later(float seconds, std::function<void()> work) {
    engine::Stage::get().overlay().after(seconds, std::move(work));
}

}  // namespace platform
