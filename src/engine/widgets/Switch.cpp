/*
 * Keeps the state, m_on, apart from the knob's place, m_place, which also sets how far the on
 * track shows. A drag moves only the place; the release calls setOn, which stores the state,
 * slides the knob to it and then tells the handler.
 */
#include "engine/widgets/Switch.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kSlideSeconds = 0.18f;

}  // namespace

Switch::Switch()
    : m_offTrack(addChild(Sprite::create())),
      m_onTrack(addChild(Sprite::create())),
      m_knob(addChild(Sprite::create())) {
    setTouchEnabled(true);
}

Ref<Switch> Switch::create(const std::string& off, const std::string& on, const std::string& knob) {
    Ref<Switch> control = make<Switch>();
    control->setPictures(off, on, knob);
    return control;
}

void Switch::setPictures(const std::string& off, const std::string& on, const std::string& knob) {
    m_offTrack->setPicture(off);
    m_onTrack->setPicture(on);
    m_knob->setPicture(knob);
    setSize(m_offTrack->size());
}

void Switch::onResized() {
    m_offTrack->setPosition(size().center());
    m_onTrack->setPosition(size().center());
    placeKnob(m_place);
}

void Switch::placeKnob(float place) {
    m_place = std::clamp(place, 0.f, 1.f);
    // The knob's centre stays half a height from either end. In a switch of 100 by 40 it runs from
    // 20 to 80, and a place of 0.5 puts it at 50.
    const float end = size().height / 2;
    m_knob->setPosition(std::lerp(end, size().width - end, m_place), end);
    m_onTrack->setOpacity(static_cast<int>(255 * m_place));
}

void Switch::slideKnob(bool animated) {
    m_knob->stopAllActions();
    const auto slide = [this, from = m_place](float t) { placeKnob(std::lerp(from, m_on ? 1.f : 0.f, t)); };
    if (animated) {
        m_knob->run(act::tween(kSlideSeconds, slide, Ease::CubicOut));
    } else {
        slide(1);
    }
}

void Switch::setOn(bool on, bool animated) {
    m_on = on;
    slideKnob(animated);
    // Calls a copy, so that the handler may replace itself while it runs.
    if (const auto handler = m_onChange) handler(on);
}

void Switch::touched(TouchPhase phase, const Touch& touch) {
    const float x = toLocal(touch.position).x;
    const float moved = x - toLocal(touch.start).x;
    // Once a drag, it stays one until the next touch begins, even if the finger returns to its
    // start.
    m_dragged = phase != TouchPhase::Began && (m_dragged || std::abs(moved) >= kDragThreshold);
    if (phase == TouchPhase::Began) return;
    if (phase == TouchPhase::Moved) {
        // The travel is width less height: at 100 by 40, a pull of 30 to the left from on gives 1
        // - 30/60 = 0.5. The lower bound of 1 avoids dividing by zero.
        if (m_dragged) placeKnob(m_on + moved / std::max(size().width - size().height, 1.f));
    } else if (m_dragged) {
        setOn(x > size().width / 2, true);
    } else if (phase == TouchPhase::Ended) {
        setOn(!m_on, true);
    }
}

}  // namespace engine
