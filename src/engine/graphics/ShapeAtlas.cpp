/*
 * Rasterises glyphs and discs on first request, packs them into shared pages and answers later
 * requests from a map. A size is rounded to a step and looked up by key; on a miss the shape is
 * drawn, given room on a shelf and pasted into the newest page. Shapes hold plain pointers to
 * pages, so map, pages and shelves are emptied together.
 */
#include "engine/graphics/ShapeAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Texture.h"
#include "engine/graphics/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kPagesKept = 2;
/// Clear pixels on each side of a shape, so that its edge fades out before its quad ends.
constexpr int kMargin = 1;
constexpr int kShelfGrain = 8;

/// Step n stands for 2^(n/2) pixels.
constexpr int kSmallestTextStep = 8;
constexpr int kLargestStep = 16;
constexpr int kLargestDiscStep = 15;

/// Small text is rasterised larger than it appears, which keeps it crisp wherever it falls between pixels.
constexpr float kOversampling = 1.41f;
constexpr float kOversampledBelow = 64;
constexpr float kOutlineGrain = 128;

// Rounds up, so that a shape is drawn no smaller than it appears until `highest` caps it: 20
// pixels give 8.64, hence step 9, which is 22.6 pixels.
int stepFor(float pixels, int lowest, int highest) {
    const float step = std::ceil(2 * std::log2(std::max(1.f, pixels)));
    return static_cast<int>(std::clamp<float>(step, lowest, highest));
}

float pixelsAt(int step) {
    return std::exp2(step / 2.f);
}

Bitmap rasterizeDisc(float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    Bitmap bitmap{Image(2 * reach, 2 * reach), -reach, reach};
    for (int y = 0; y < 2 * reach; ++y) {
        for (int x = 0; x < 2 * reach; ++x) {
            const float distance = glm::length(Vec2(x - reach, y - reach) + 0.5f);
            // Alpha falls from 1 to 0 across one pixel centred on the edge. Pixel centres outside
            // the bitmap lie at least `reach` + 0.5 away, so none of the fade is cut off.
            const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(radius + 0.5f - distance, 0.f, 1.f));
            bitmap.image.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return bitmap;
}

}  // namespace

size_t ShapeAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const Font*>()(key.font) ^ ((size_t{key.index} * 32 + key.step) * 131 + key.outline);
}

int ShapeAtlas::textStep(float pixels) {
    // 20 pixels become 28.2, hence step 10 or 32 pixels; 50 are held to 64; 100 stay 100.
    const float wanted = std::max(pixels, std::min(pixels * kOversampling, kOversampledBelow));
    return stepFor(wanted, kSmallestTextStep, kLargestStep);
}

const ShapeAtlas::Shape& ShapeAtlas::glyph(const Glyph& glyph, int step, float outline) {
    const Key key{glyph.font, glyph.index, step, static_cast<int>(std::lround(outline * kOutlineGrain))};
    const auto [entry, isNew] = m_shapes.try_emplace(key);
    // The outline in the key is already rounded and the glyph is drawn from it, so nearly equal
    // outlines share one entry. Blanks are stored too, and not rasterised again.
    if (isNew) {
        const float pixels = pixelsAt(step);
        entry->second = add(glyph.font->rasterize(glyph.index, pixels, key.outline * pixels / kOutlineGrain), pixels);
    }
    return entry->second;
}

const ShapeAtlas::Shape& ShapeAtlas::disc(float pixels) {
    const int step = stepFor(pixels, 0, kLargestDiscStep);
    const auto [entry, isNew] = m_shapes.try_emplace(Key{.step = step});
    if (isNew) entry->second = add(rasterizeDisc(pixelsAt(step)), pixelsAt(step));
    return entry->second;
}

void ShapeAtlas::trim() {
    // A page whose pixels went with the graphics device that held them is drawn again on a new one.
    const bool lost = std::ranges::any_of(m_pages, [](const auto& page) { return page->lost(); });
    if (lost || m_pages.size() > kPagesKept) *this = {};
}

ShapeAtlas::Shape ShapeAtlas::add(const Bitmap& bitmap, float pixelsPerUnit) {
    const int width = bitmap.image.width() + 2 * kMargin;
    const int height = bitmap.image.height() + 2 * kMargin;
    if (bitmap.image.empty() || width > kPageSide || height > kPageSide) return {};

    // This may open a new page, so `m_pages.back()` is read only after it.
    Shelf& shelf = shelfFor(width, height);
    const int left = shelf.used;
    shelf.used += width;
    m_pages.back()->paste(bitmap.image, left + kMargin, shelf.top + kMargin);
    // A disc of radius 1 has a 2 by 2 bitmap with left -1 and top 1; with its margins the rect is
    // {-2, -2, 4, 4}.
    return {.texture = m_pages.back().get(),
            .rect = {(bitmap.left - kMargin) / pixelsPerUnit, (bitmap.top + kMargin - height) / pixelsPerUnit,
                     width / pixelsPerUnit, height / pixelsPerUnit},
            .uvBottomLeft = Vec2(left, shelf.top + height) / float{kPageSide},
            .uvTopRight = Vec2(left + width, shelf.top) / float{kPageSide}};
}

ShapeAtlas::Shelf& ShapeAtlas::shelfFor(int width, int height) {
    height = (height + kShelfGrain - 1) / kShelfGrain * kShelfGrain;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;
    }
    // With no shelves the page counts as full, which opens the first one.
    int top = m_shelves.empty() ? kPageSide : m_shelves.back().top + m_shelves.back().height;
    if (top + height > kPageSide) {
        m_pages.push_back(Texture::coverage(kPageSide, kPageSide));
        // Room left on the older page's shelves is given up.
        m_shelves.clear();
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{top, height});
}

ShapeAtlas& shapeAtlas() {
    static ShapeAtlas instance;
    return instance;
}

}  // namespace engine
