#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Geometry.h"
#include "engine/graphics/text/Fonts.h"

namespace engine {

class Texture;
struct Bitmap;

/// Glyphs and discs, rasterised for the size at which they appear on screen and packed into shared textures.
/// Sizes come in steps, so that a node that grows or shrinks needs only a few.
class ShapeAtlas {
public:
    /// A shape of size 1 around its origin. Valid until the next `trim`.
    struct Shape {
        /// Null for a blank.
        Texture* texture = nullptr;
        Rect rect;
        Vec2 uvBottomLeft{};
        Vec2 uvTopRight{};
    };

    /// The step at which to rasterise a text whose font size on screen is `pixels`.
    static int textStep(float pixels);

    /// `outline` is a share of the font size.
    const Shape& glyph(const Glyph& glyph, int step, float outline);
    /// A disc of radius 1 that is to appear with a radius of `pixels`.
    const Shape& disc(float pixels);

    /// Starts afresh when too much has piled up, or when the graphics device that held the pages has gone. Called
    /// between frames.
    void trim();

private:
    struct Key {
        /// Null for a disc.
        const Font* font = nullptr;
        unsigned index = 0;
        int step = 0;
        int outline = 0;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// A row of the newest page that takes shapes of one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shape add(const Bitmap& bitmap, float pixelsPerUnit);
    Shelf& shelfFor(int width, int height);

    std::unordered_map<Key, Shape, KeyHash> m_shapes;
    std::vector<std::shared_ptr<Texture>> m_pages;
    std::vector<Shelf> m_shelves;
};

ShapeAtlas& shapeAtlas();

}  // namespace engine
