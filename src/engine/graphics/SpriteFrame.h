#pragma once

#include <memory>

#include "base/Geometry.h"

namespace engine {

class Texture;

/// The borders of a picture that keep their size when it is stretched, in design units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A picture within a texture. It is a plain value that keeps its texture alive, whatever the caches drop.
struct SpriteFrame {
    /// Null for no picture.
    std::shared_ptr<Texture> texture;
    /// The texture coordinates of the bottom left and top right corners of `trimmed`.
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
    /// The whole picture, with its clear margins, in design units.
    Size size;
    /// The part of it that the texture holds.
    Rect trimmed;
    /// What a NineSlice uses unless it is told otherwise.
    Insets insets;

    /// All of a texture.
    static SpriteFrame whole(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const SpriteFrame&) const = default;
    /// The texture coordinates of a point of the picture, given from its bottom left.
    Vec2 uvAt(Vec2 point) const;
};

}  // namespace engine
