/*
 * Swaps a button's picture and eases its zoom as its state changes. `stateChanged` picks the
 * picture and starts updates, and `update` moves the zoom until it arrives, then stops them.
 */
#include "engine/widgets/Button.h"

#include <cmath>

#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"

namespace engine {

Button::Button() {
    setTouchEnabled(true);
}

Ref<Button> Button::create(const std::string& picture) {
    Ref<Button> button = make<Button>();
    button->setPicture(picture);
    return button;
}

void Button::setDisabledPicture(std::string picture) {
    m_disabledPicture = std::move(picture);
    stateChanged();
}

Label& Button::title() {
    if (!m_title) {
        m_title = addChild(make<Label>());
        m_title->setName("title");
        m_title->setWrapping(false);
        // The button may have its size already, so the new label is placed now.
        onResized();
    }
    return *m_title.get();
}

void Button::onResized() {
    ImageView::onResized();
    if (!m_title) return;
    m_title->setPosition(size().center());
    m_title->setBox(size() * 0.85f);
}

void Button::stateChanged() {
    const std::string& special = !isEnabled() ? m_disabledPicture : isPressed() ? m_pressedPicture : picture();
    const std::string& wanted = special.empty() ? picture() : special;
    if (wanted != face().picture()) showPicture(wanted);
    if (isInScene()) {
        setUpdating(true);
    } else {
        setZoom(1);
    }
}

void Button::update(float seconds) {
    constexpr float kRate = 30;
    const float target = isPressed() ? m_pressZoom : 1;
    const bool arrived = std::abs(zoom() - target) < 0.003f;
    // Covers the same share of the gap in equal times: a 0.025 s tick leaves exp(-0.75), about
    // 0.47, so 1 heading for 0.94 becomes about 0.968.
    setZoom(arrived ? target : std::lerp(target, zoom(), std::exp(-kRate * seconds)));
    setUpdating(!arrived);
}

}  // namespace engine
