#pragma once

#include <utility>

#include "engine/scene/Ref.h"

namespace game_ui {

/// Wraps a callback that is handed to something that may outlive `owner`, such as a popup on the running scene.
/// Once the owner is gone, calling it does nothing; so it must only show things, never pay them.
///
///     popup->setCloseFunc(whileAlive(this, [this] { flyCoins(); }));
template <class Callback>
auto whileAlive(const engine::Counted* owner, Callback callback) {
    return [lifetime = owner->lifetime(), callback = std::move(callback)](auto&&... arguments) {
        if (!lifetime.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace game_ui
