/*
 * Holds a frame and draws it stretched over the node's bounds. A picture's name is resolved
 * through the frame cache and ends in `setFrame`, which also sets the size; flips are applied to
 * the transform only when drawing.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Ref<Sprite> Sprite::create(const std::string& picture) {
    Ref<Sprite> sprite = make<Sprite>();
    sprite->setPicture(picture);
    return sprite;
}

Ref<Sprite> Sprite::create(SpriteFrame frame) {
    Ref<Sprite> sprite = make<Sprite>();
    sprite->setFrame(std::move(frame));
    return sprite;
}

void Sprite::setPicture(const std::string& picture) {
    // Copied first, because `picture` may be the reference that `picture()` returns, and
    // `setFrame` clears that string.
    std::string name = picture;
    setFrame(name.empty() ? SpriteFrame{} : spriteFrames().get(name));
    m_picture = std::move(name);
}

void Sprite::setFrame(SpriteFrame frame) {
    m_picture.clear();
    if (frame != m_frame) markChanged();
    m_frame = std::move(frame);
    // Done even for an equal frame, which undoes any stretching.
    setSize(m_frame.size);
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    if (horizontally != m_flippedX || vertically != m_flippedY) markChanged();
    m_flippedX = horizontally;
    m_flippedY = vertically;
}

void Sprite::setAdditive(bool additive) {
    if (std::exchange(m_additive, additive) != additive) markChanged();
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    renderer.drawFrame(flipped(world), m_frame, localBounds(), {}, m_additive ? Blend::Additive : Blend::Normal);
}

Affine Sprite::flipped(const Affine& world) const {
    Affine result = world;
    // Mirrors about the middle of the width, before `world` applies: at width 100, x = 30 goes to
    // -30 + 100 = 70.
    if (m_flippedX) result = result * Affine{.a = -1, .tx = size().width};
    if (m_flippedY) result = result * Affine{.d = -1, .ty = size().height};
    return result;
}

}  // namespace engine
