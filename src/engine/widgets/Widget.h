#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// `Ended` is a tap: the finger was lifted inside, and no scroll view took the touch. Anything else is `Cancelled`.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node that can take the touches inside its size. A hidden or disabled ancestor blocks them, and so does one that
/// clips the point away.
class Widget : public Node {
public:
    Widget();
    static Ref<Widget> create() { return make<Widget>(); }

    /// On at first for buttons, switches, edit boxes and scrolling views.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Whether those behind are kept from a touch that this takes; true at first.
    void setSwallowsTouches(bool swallows);
    /// Disabling also blocks the widgets below this one.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// Turns touches on and replaces the earlier handler, of either kind.
    void onTouch(std::function<void(Widget&, TouchPhase)> handler);
    void onTap(std::function<void()> handler);

    /// A finger is down inside it.
    bool isPressed() const { return m_pressed; }
    /// The touch that the handler is being told about.
    const Touch& touch() const { return m_touch; }
    /// Whether a touch at this point of the screen would be taken, unless something in front takes it first.
    bool takesTouchAt(Vec2 world) const;

    /// Whether what lies below it shows only inside its own rectangle.
    virtual bool clipsChildren() const { return false; }

protected:
    /// The widget's own answer to a touch, before its handler hears of it.
    virtual void touched(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// Called when it becomes pressed, released, enabled or disabled.
    virtual void stateChanged() {}
    /// Sees each touch of this widget and of those below it. Returning true takes the touch away from them.
    virtual bool drag(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }
    /// Returns true when it has used the wheel, turned over this widget or one below it.
    virtual bool turnWheel(float /*notches*/) { return false; }

    /// Whether this widget itself, and none below it, took the touch that `drag` is shown.
    bool isFollowing(const Touch& touch) const { return m_following && touch.id == m_touch.id; }

    void onExit() override;

private:
    bool isCoveredAt(Vec2 world) const;
    bool begin(const Touch& touch);
    void follow(TouchPhase phase, const Touch& touch);
    /// Shows the touch to this widget and those above it. Returns whether one has taken it.
    bool offerDrag(TouchPhase phase, const Touch& touch);
    bool wheel(Vec2 point, float notches);
    void report(TouchPhase phase);
    void setPressed(bool pressed);

    std::function<void(Widget&, TouchPhase)> m_handler;
    Touch m_touch;
    bool m_following = false;
    /// The touch has been given up to a scrolling view, and the handler told so.
    bool m_lost = false;
    bool m_pressed = false;
    bool m_enabled = true;
    bool m_touchEnabled = false;
    bool m_swallows = true;
};

}  // namespace engine
