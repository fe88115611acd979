#pragma once

#include <vector>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "games/blocks/rules/Layout.h"

namespace blocks {

/// A raised piece's shadow: this opaque, and this far below its cells.
inline constexpr int kShadowOpacity = 46;
inline constexpr float kShadowDrop = 18;

/// A cell's shadow, dropped below where its body lies, in the piece's own space.
engine::Ref<engine::Node> shadowOf(const Layout& layout, PieceId piece, Cell cell);

/// The pictures that a carried square piece shows: a cell's face over its shadow, and a cell where the piece would
/// land. The driver's cost of a picture hardly depends on its size, so every piece's are drawn in one as the board is
/// built, and no lift waits for one.
class FaceSheet {
public:
    struct Pictures {
        /// From the top of the cell's box to the bottom of its shadow.
        engine::SpriteFrame face;
        /// Of the cell's size, in the piece's colour and the preview's opacity.
        engine::SpriteFrame preview;
    };

    /// The layout must outlive the sheet.
    explicit FaceSheet(const Layout& layout) : m_layout(layout) {}

    /// Takes them, or again after a change of theme. Boards of other cells have none, and none are kept when the
    /// picture cannot be taken.
    void take();
    /// Null where none were taken.
    const Pictures* of(PieceId piece) const;

private:
    const Layout& m_layout;
    std::vector<Pictures> m_pictures;
};

}  // namespace blocks
