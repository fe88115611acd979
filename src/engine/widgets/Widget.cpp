/*
 * Turns raw touches into phases for a widget and its handler. begin accepts a touch and follow
 * carries it on; both first offer it to the drag of this widget and its ancestors, and report then
 * tells touched and the handler, unless the touch has been taken. One finger is followed at a
 * time, and m_touch holds its latest state.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/Input.h"

namespace engine {

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
}

void Widget::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) == enabled) return;
    if (!enabled) {
        // A touch under way is dropped here without a Cancelled for the handler.
        stopListeningForTouches();
        m_following = false;
        return setPressed(false);
    }
    listenForTouches({
        .began = [this](const Touch& touch) { return begin(touch); },
        .moved = [this](const Touch& touch) { follow(TouchPhase::Moved, touch); },
        .ended = [this](const Touch& touch) { follow(TouchPhase::Ended, touch); },
        .cancelled = [this](const Touch& touch) { follow(TouchPhase::Cancelled, touch); },
        .swallows = m_swallows,
        .covers = [this](Vec2 point) { return takesTouchAt(point); },
        .wheel = [this](Vec2 point, float notches) { return wheel(point, notches); },
    });
}

void Widget::setSwallowsTouches(bool swallows) {
    if (std::exchange(m_swallows, swallows) == swallows || !m_touchEnabled) return;
    // The listener gets m_swallows when it is registered, so a change needs a new registration.
    // This also drops a touch under way.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void Widget::setEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled) stateChanged();
}

void Widget::onTouch(std::function<void(Widget&, TouchPhase)> handler) {
    m_handler = std::move(handler);
    setTouchEnabled(true);
}

void Widget::onTap(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended && handler) handler();
    });
}

bool Widget::takesTouchAt(Vec2 world) const {
    if (!m_touchEnabled || !isShown() || !containsWorldPoint(world)) return false;
    // Starts at the widget itself, so its own m_enabled counts too. Ancestors that are not widgets
    // are passed over.
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!widget) continue;
        if (!widget->m_enabled || (widget->clipsChildren() && !widget->containsWorldPoint(world))) return false;
    }
    return true;
}

// As by a dialog that has opened since the finger came down.
bool Widget::isCoveredAt(Vec2 world) const {
    const Input::Order order = Input::listeningNodes();
    for (const Weak<Node>& node : *order) {
        // Only nodes listed ahead of this one can cover it, so the search ends on reaching it.
        if (node.get() == this) break;
        const auto* widget = dynamic_cast<const Widget*>(node.get());
        if (widget && widget->m_swallows && widget->takesTouchAt(world)) return true;
    }
    return false;
}

void Widget::onExit() {
    // Later phases of the touch are then ignored by follow.
    m_following = false;
    setPressed(false);
}

bool Widget::begin(const Touch& touch) {
    if (!takesTouchAt(touch.position)) return false;
    // A second finger is held off, so that it reaches nothing behind, but not followed.
    if (m_following && touch.id != m_touch.id) return true;
    m_following = true;
    m_touch = touch;
    m_lost = offerDrag(TouchPhase::Began, touch);
    if (!m_lost) report(TouchPhase::Began);
    return true;
}

void Widget::follow(TouchPhase phase, const Touch& touch) {
    if (!m_following || touch.id != m_touch.id) return;
    m_touch = touch;
    const bool taken = offerDrag(phase, touch);
    // Cleared after offerDrag, since a drag may ask isFollowing, and before the handler runs.
    if (phase != TouchPhase::Moved) m_following = false;
    if (m_lost) return;
    // The first time the touch is taken, the handler gets one Cancelled; from then on the return
    // above keeps it silent, while offerDrag still sees every phase.
    m_lost = taken;
    // m_pressed still holds the answer of the last report, so a finger that had slid outside makes
    // no tap.
    const bool missed =
        phase == TouchPhase::Ended && !(m_pressed && m_enabled && isShown() && !isCoveredAt(touch.start));
    report(taken || missed ? TouchPhase::Cancelled : phase);
}

bool Widget::offerDrag(TouchPhase phase, const Touch& touch) {
    bool taken = false;
    for (Node* node = this; node; node = node->parent()) {
        // drag comes before `|| taken`, so that each ancestor sees the phase even when a nearer
        // one has taken the touch.
        if (auto* widget = dynamic_cast<Widget*>(node)) taken = widget->drag(phase, touch) || taken;
    }
    return taken;
}

bool Widget::wheel(Vec2 point, float notches) {
    if (!takesTouchAt(point)) return false;
    for (Node* node = this; node; node = node->parent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->turnWheel(notches)) return true;
    }
    // With no taker, a swallowing widget still keeps the wheel from those behind it.
    return m_swallows;
}

void Widget::report(TouchPhase phase) {
    // Press feedback shrinks a widget under the finger, so a finger that has hardly moved still counts as inside.
    constexpr float kSlop = 24;
    const bool inside = glm::distance(m_touch.position, m_touch.start) < kSlop || containsWorldPoint(m_touch.position);
    // Set ahead of touched and the handler, so both find the new state; on Ended and Cancelled it
    // is false.
    setPressed(inside && (phase == TouchPhase::Began || phase == TouchPhase::Moved));
    touched(phase, m_touch);
    if (const auto handler = m_handler) handler(*this, phase);
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(m_pressed, pressed) != pressed) stateChanged();
}

}  // namespace engine
