#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "games/blocks/rules/Layout.h"

namespace blocks {

/// Triangles are drawn pointing up, and every second one is flipped.
bool isFlipped(const Layout& layout, Cell cell);

/// The shape of a cell as a skin row draws it, in a box at (0, 0).
engine::Ref<engine::Sprite> cellSprite(const Layout& layout, Cell cell, std::string_view row);

/// One cell of the board.
class bgItemByBlocks : public engine::Node {
public:
    bgItemByBlocks(const Layout& layout, Cell cell);

    Cell cell() const { return m_cell; }
    bool isPreviewed() const { return m_previewed; }
    /// Shows that a piece would land here: in `picture` as it is where one is given, which has its colour and
    /// opacity already, else in the row's own tinted `color`.
    void showPreview(const engine::SpriteFrame& picture, Color color);
    void hidePreview();
    /// Moves the preview into `layer`, which lies where the cell's parent does and is drawn above all cells.
    void placePreviewIn(engine::Node& layer);
    void refreshSkin();

private:
    int previewOpacity() const;
    void setPreviewFrame(const engine::SpriteFrame& frame);

    Cell m_cell;
    const char* m_cellRow;
    const char* m_previewRow;
    engine::Sprite* m_preview;
    /// The row's own picture of the preview, and its size.
    engine::SpriteFrame m_rowPreview;
    Size m_previewSize;
    engine::Sprite* m_ground;
    bool m_previewed = false;
    bool m_givenPreview = false;
};

/// One cell of a piece.
class BlocksItem : public engine::Node {
public:
    BlocksItem(const Layout& layout, Tile tile);

    /// Translucent, for a cell that waits for a second layer.
    void setIfTouming(bool translucent);
    /// Lights up for a moment.
    void flash(float delaySeconds);
    void refreshSkin();
    /// Opaque, and neither lighting up nor fading: it shows its body and highlights alone.
    bool showsOnlyItsFace() const;

private:
    std::span<const char* const> m_highlightRows;
    std::vector<engine::Sprite*> m_highlights;
    engine::Sprite* m_flash;
    bool m_translucent = false;
};

}  // namespace blocks
