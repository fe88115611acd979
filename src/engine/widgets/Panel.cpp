/*
 * Fills a rectangle behind the children and clips them on request, keeping the ground's alpha
 * apart from the tint.
 */
#include "engine/widgets/Panel.h"

#include "engine/graphics/Renderer.h"

namespace engine {

void Panel::setBackground(Color color) {
    setColor(color);
    m_groundAlpha = color.a;
    markChanged();
}

void Panel::setClipping(bool clipping) {
    m_clipping = clipping;
    markChanged();
}

void Panel::draw(Renderer& renderer, const Affine& world) {
    if (m_groundAlpha > 0) renderer.fillRect(world, localBounds(), Color::white().withAlpha(m_groundAlpha));
}

void Panel::beginDraw(Renderer& renderer, const Affine& world) {
    // endDraw pops under the same flag, so m_clipping must not change between the two calls.
    if (m_clipping) renderer.pushClip(world, localBounds());
}

void Panel::endDraw(Renderer& renderer) {
    if (m_clipping) renderer.popClip();
}

}  // namespace engine
