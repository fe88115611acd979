/*
 * Paints the node's local bounds as one rectangle; the colour given to create is split between the
 * node's colour and its opacity.
 */
#include "engine/graphics/ColorRect.h"

#include "engine/graphics/Renderer.h"

namespace engine {

ColorRect::ColorRect() {
    setCascadeOpacity(false);
}

Ref<ColorRect> ColorRect::create(Color color, Size size) {
    Ref<ColorRect> rect = make<ColorRect>();
    rect->setColor(color);
    rect->setOpacity(color.a);
    rect->setSize(size);
    return rect;
}

void ColorRect::draw(Renderer& renderer, const Affine& world) {
    renderer.fillRect(world, localBounds());
}

}  // namespace engine
