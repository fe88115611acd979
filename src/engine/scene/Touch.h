#pragma once

#include <functional>

#include "base/Geometry.h"

namespace engine {

/// A finger, or the mouse with its button down. Points are in design units from the screen's bottom left.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

/// There is no hit test: each listener in the scene, hidden or not, is offered each new touch, front to back.
struct TouchListener {
    /// Returns true to claim the touch and follow it to its end.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// Without this, a cancelled touch goes to `ended`.
    std::function<void(const Touch&)> cancelled;
    /// A claimed touch goes to no listener further back.
    bool swallows = false;
    /// Whether a touch at this point would be claimed. With it, a listener that swallows and starts to listen in the
    /// scene, or comes into it, cancels the touches held under it by those behind, as a dialog that opens over a
    /// finger takes it from the screen below.
    std::function<bool(Vec2 point)> covers;
    /// Returns true to keep the wheel from those behind; away from the user is positive. A listener that swallows and
    /// has no such handler blocks the wheel.
    std::function<bool(Vec2 point, float notches)> wheel;
};

enum class Key { Back, Enter, Backspace };

}  // namespace engine
