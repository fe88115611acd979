#pragma once

#include <functional>
#include <optional>

#include "core/sound/Sfx.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace game_ui {

/// How a button answers a tap. The press feedback is the button's own.
struct Tap {
    /// Played before the action; `std::nullopt` for none.
    std::optional<Sfx> sound = Sfx::Button;
    /// Whether the tap counts only while `m_ifClick` is set.
    bool guarded = true;
};

/// Has a tap on `widget` run `action`, in place of its earlier handler.
void bindTap(engine::Widget& widget, std::function<void()> action, Tap tap = {});

/// The same, with a guard other than `m_ifClick`.
void bindTap(engine::Widget& widget, std::function<void()> action, Tap tap, std::function<bool()> allowed);

/// Clears `m_ifClick` and sets it again after a time. The timer ends with `owner`, and a later call restarts it.
void holdClicks(engine::Node& owner, float seconds);

/// Ends `owner`'s hold without setting `m_ifClick`, when something else takes the flag over.
void dropClickHold(engine::Node& owner);

/// Calls `touched` as each touch on the screen begins, before anything else hears of it, for as long as `owner` is in
/// the scene. The touch goes on to the others as if nothing had heard it.
void watchTouches(engine::Node& owner, std::function<void()> touched);

}  // namespace game_ui
