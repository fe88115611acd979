/*
 * Makes a frame of a full texture and maps points of a picture linearly to texture coordinates.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/graphics/Texture.h"

namespace engine {

SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    const Size size = texture->size();
    return {.texture = std::move(texture), .size = size, .trimmed = {0, 0, size.width, size.height}};
}

// Nothing is clamped: a point outside `trimmed` gets coordinates beyond its corners.
Vec2 SpriteFrame::uvAt(Vec2 point) const {
    return uvBottomLeft + (uvTopRight - uvBottomLeft) * (point - trimmed.origin()) / trimmed.size().corner();
}

}  // namespace engine
