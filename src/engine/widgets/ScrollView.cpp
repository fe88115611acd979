/*
 * Moves one content node behind a clipping window by a single offset along the axis, which at rest
 * lies between lowest() and 0. While a finger drags, pull moves the content and update measures
 * its speed; after the release update hands over to coast, which slows the content and at the end
 * glides it back into range. Wheel, scrollToPercent and reveal use glideTo instead, which first
 * halts whatever is moving.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDragThreshold = 20;
constexpr float kWheelStep = 220;
constexpr float kWheelSeconds = 0.2f;
constexpr float kBounceSeconds = 0.35f;
/// How much of a drag past the end moves the content.
constexpr float kResistance = 0.4f;
/// Rates of exponential slowing, a second.
constexpr float kFriction = 2.8f;
constexpr float kFrictionPastEnd = 45;
constexpr float kRestingSpeed = 40;
constexpr float kTopSpeed = 9000;
/// A touch on content that moves faster than this stops it and is no tap.
constexpr float kCatchSpeed = 400;

}  // namespace

ScrollView::ScrollView() : m_content(addChild(Node::create())) {
    setClipping(true);
    setTouchEnabled(true);
}

void ScrollView::setInnerSize(Size inner) {
    m_askedInnerSize = inner;
    m_content->setSize({std::max(inner.width, size().width), std::max(inner.height, size().height)});
    setContentPosition({0, size().height - innerSize().height});
}

void ScrollView::onResized() {
    Panel::onResized();
    // Starts from the size asked for, not the widened one, so that a view that shrinks again does
    // not keep content padded to its former size.
    setInnerSize(m_askedInnerSize);
}

void ScrollView::setContentPosition(Vec2 position) {
    halt();
    m_content->setPosition(position);
    if (m_onScroll) m_onScroll();
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    const float share = std::isfinite(percent) ? std::clamp(percent / 100, 0.f, 1.f) : 0;
    // Offset 0 shows the left or the bottom, so a vertical share is turned round: a view of 400 on
    // content of 1000 has a lowest offset of -600, and 25 percent gives -450.
    glideTo(lowest() * (m_axis == 0 ? share : 1 - share), seconds);
}

void ScrollView::reveal(const Node& node) {
    const Rect box = worldTransform().inverted().apply(node.worldBounds());
    const float before = box.origin()[m_axis];
    const float beyond = before + box.size().corner()[m_axis] - size().corner()[m_axis];
    glideTo(clamped(offset() - std::min(before, 0.f) - std::max(beyond, 0.f)), 0);
}

void ScrollView::setOffset(float offset) {
    Vec2 position = m_content->position();
    position[m_axis] = offset;
    m_content->setPosition(position);
    if (m_onScroll) m_onScroll();
}

float ScrollView::clamped(float offset) const {
    return std::clamp(offset, lowest(), 0.f);
}

void ScrollView::halt() {
    m_content->stopAllActions();
    m_speed = 0;
}

void ScrollView::glideTo(float target, float seconds) {
    halt();
    m_glideTarget = target;
    if (seconds <= 0) return setOffset(target);
    const auto move = [this, target, from = offset()](float t) { setOffset(std::lerp(from, target, t)); };
    m_content->run(act::tween(seconds, move, Ease::CubicOut));
}

bool ScrollView::turnWheel(float notches) {
    if (!isTouchEnabled() || m_dragging) return false;
    // During a glide a notch adds to its target, not to the place reached so far, so that quick
    // notches add up.
    const float from = m_content->hasActions() ? m_glideTarget : offset();
    glideTo(clamped(from + notches * kWheelStep * (m_axis == 0 ? 1 : -1)), kWheelSeconds);
    return true;
}

bool ScrollView::drag(TouchPhase phase, const Touch& touch) {
    if (!isTouchEnabled()) return false;
    const auto along = [this](Vec2 from, Vec2 to) { return (toLocal(to) - toLocal(from))[m_axis]; };
    if (phase == TouchPhase::Began) {
        m_dragging = std::abs(m_speed) > kCatchSpeed;
        halt();
        return m_dragging;
    }
    // Needed after a plain tap too: Began may have halted a bounce, and coast must then bring the
    // content back.
    setUpdating(true);
    if (phase != TouchPhase::Moved) return std::exchange(m_dragging, false);

    m_dragging = m_dragging || std::abs(along(touch.start, touch.position)) > kDragThreshold;
    if (m_dragging) pull(along(touch.previous, touch.position));
    return m_dragging;
}

void ScrollView::pull(float distance) {
    // Not halt(), which would also clear the speed that update is building up.
    m_content->stopAllActions();
    m_draggedThisTick += distance;
    // Only the part within range counts in full. From -30 with a drag of 50 and an end at 0, 30 is
    // inside and the other 20 gives 8, so the offset becomes 8.
    const float inside = clamped(offset() + distance) - clamped(offset());
    setOffset(offset() + inside + (m_bounces ? (distance - inside) * kResistance : 0));
}

void ScrollView::update(float seconds) {
    if (m_dragging || m_draggedThisTick != 0) {
        const float latest = std::exchange(m_draggedThisTick, 0) / seconds;
        // Averaging halves the speed on each tick that the finger rests, so a pause before lifting
        // leaves little or no fling.
        m_speed = std::clamp(std::lerp(m_speed, latest, 0.5f), -kTopSpeed, kTopSpeed);
    } else {
        coast(seconds);
    }
}

void ScrollView::coast(float seconds) {
    if (std::abs(m_speed) > kRestingSpeed) {
        const float next = offset() + m_speed * seconds;
        m_speed *= std::exp(-(next == clamped(next) ? kFriction : kFrictionPastEnd) * seconds);
        return setOffset(m_bounces ? next : clamped(next));
    }
    m_speed = 0;
    setUpdating(false);
    if (offset() != clamped(offset()) && !m_content->hasActions()) glideTo(clamped(offset()), kBounceSeconds);
}

}  // namespace engine
