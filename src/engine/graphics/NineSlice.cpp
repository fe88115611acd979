/*
 * Draws a picture as a grid of three by three quads, so that its borders keep their size while the
 * rest stretches. `draw` describes each direction as an `Axis`, takes one inset scale for both,
 * and has each axis give four cuts that pair a place in the picture with a place on the screen.
 * Neighbouring cuts bound the quads.
 */
#include "engine/graphics/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// Where one axis is cut: a place in the picture, and where that is shown.
struct Cut {
    float source = 0;
    float shown = 0;
};

// `squeeze` divides only when the insets exceed the shown length, which `draw` has made sure is
// above 0. Insets of 30 and 30 in a length of 40 give 40 / 60, two thirds.
struct Axis {
    float sourceLength = 0;
    float shownLength = 0;
    float lowInset = 0;
    float highInset = 0;

    /// How much the insets must shrink to fit.
    float squeeze() const { return lowInset + highInset > shownLength ? shownLength / (lowInset + highInset) : 1; }

    /// The four cuts, kept within the part from `low` to `high` that the texture holds.
    std::array<Cut, 4> cuts(float insetScale, float low, float high) const {
        const std::array<Cut, 4> whole{Cut{0, 0},
                                       {lowInset, lowInset * insetScale},
                                       {sourceLength - highInset, shownLength - highInset * insetScale},
                                       {sourceLength, shownLength}};
        std::array<Cut, 4> kept = whole;
        for (Cut& cut : kept) {
            // A cut in the trimmed margin moves to its edge, and its shown place moves in
            // proportion. Take a source of 100 shown at 200, insets of 20 and a `low` of 35: the
            // first two cuts both land at 35, a quarter of the way from 20 to 80, and so are shown
            // at 20 + 160 / 4 = 60. The column between them has no width.
            const float source = std::min(std::max(cut.source, low), high);
            if (source == cut.source) continue;
            // Measured against `whole`, since `kept` changes as the loop goes.
            const size_t part = source < whole[1].source ? 0 : source <= whole[2].source ? 1 : 2;
            const Cut from = whole[part], to = whole[part + 1];
            const float share = to.source > from.source ? (source - from.source) / (to.source - from.source) : 0;
            cut = {source, from.shown + (to.shown - from.shown) * share};
        }
        return kept;
    }
};

}  // namespace

Ref<NineSlice> NineSlice::create(const std::string& picture, Size size) {
    Ref<NineSlice> slice = make<NineSlice>();
    slice->setPicture(picture);
    slice->setSize(size);
    return slice;
}

void NineSlice::setInsets(Insets insets) {
    // Unset insets differ from any value, so the first call marks a change even if it repeats the
    // picture's own.
    if (std::exchange(m_insets, insets) != insets) markChanged();
}

void NineSlice::replacePicture(const std::string& picture) {
    // Taken before the picture changes and set again after, so the size stands whatever
    // `setPicture` does to it.
    const Size kept = size();
    setPicture(picture);
    setSize(kept);
}

void NineSlice::draw(Renderer& renderer, const Affine& world) {
    const SpriteFrame& picture = frame();
    const Insets border = insets();
    if (border == Insets{}) return Sprite::draw(renderer, world);
    if (!picture || size().width <= 0 || size().height <= 0 || !renderer.canShow(world, localBounds())) return;

    const Axis across{picture.size.width, size().width, border.left, border.right};
    const Axis upward{picture.size.height, size().height, border.bottom, border.top};
    // The smaller scale serves both axes; one for each would turn round corners into ovals.
    const float insetScale = std::min(across.squeeze(), upward.squeeze());
    const auto columns = across.cuts(insetScale, picture.trimmed.x, picture.trimmed.right());
    const auto rows = upward.cuts(insetScale, picture.trimmed.y, picture.trimmed.top());
    const Affine placed = flipped(world);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Cut left = columns[column], right = columns[column + 1], bottom = rows[row], top = rows[row + 1];
            renderer.drawQuad(placed, {left.shown, bottom.shown, right.shown - left.shown, top.shown - bottom.shown},
                              picture.texture.get(), picture.uvAt({left.source, bottom.source}),
                              picture.uvAt({right.source, top.source}));
        }
    }
}

}  // namespace engine
