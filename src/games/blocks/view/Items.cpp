/*
 * Draws the two kinds of cell on the board: a ground with a hidden landing preview over it, and a
 * piece's cell built from a tinted body, untinted highlights and a flash on top. Both take their
 * sprites from the helpers here, which look up the lattice's rows and flip odd triangles. State
 * lies in the sprites' opacities and a few flags, so a theme change repaints the sprites in place
 * and leaves a hidden preview hidden.
 */
#include "games/blocks/view/Items.h"

#include <algorithm>
#include <cmath>

#include "core/state/RuntimeParam.h"
#include "frame/skin/SkinRows.h"
#include "games/blocks/view/Look.h"

namespace blocks {
namespace {

namespace act = engine::act;

constexpr float kTranslucencySeconds = 0.1f;
constexpr int kTranslucentOpacity = 100;
constexpr int kFlashOpacity = 130;
constexpr float kFlashRiseSeconds = 0.06f;
constexpr float kFlashFallSeconds = 0.22f;

int opacityOf(std::string_view row) {
    return RuntimeParam::getSkinParamByName(row).opacity;
}

// Keeps the skin row's own picture, which is why the highlights use it directly; cellSprite() goes
// further and may swap the picture.
engine::Ref<engine::Sprite> rowSprite(const Layout& layout, Cell cell, std::string_view row) {
    auto sprite = frame::skinSprite(row, layout.cellSize().center(), layout.cellSize());
    sprite->setFlipped(false, isFlipped(layout, cell));
    return sprite;
}

}  // namespace

bool isFlipped(const Layout& layout, Cell cell) {
    return layout.level().lattice() == Lattice::Triangle && !cell.isEven();
}

engine::Ref<engine::Sprite> cellSprite(const Layout& layout, Cell cell, std::string_view row) {
    auto sprite = rowSprite(layout, cell, row);
    if (const char* picture = lookOf(layout.level().lattice()).picture) {
        sprite->setPicture(picture);
        // Set after the picture, so that the triangle fills the cell's box whatever size the
        // picture has.
        sprite->setSize(layout.cellSize());
    }
    return sprite;
}

bgItemByBlocks::bgItemByBlocks(const Layout& layout, Cell cell) : m_cell(cell) {
    const Look& look = lookOf(layout.level().lattice());
    m_cellRow = look.cellRows[cell.isEven() ? 0 : 1];
    m_previewRow = look.previewRow;
    setPosition(layout.boxOf(cell).origin());
    m_ground = addChild(cellSprite(layout, cell, m_cellRow));
    m_preview = addChild(cellSprite(layout, cell, m_previewRow));
    m_preview->setOpacity(0);
    // Kept so that hidePreview() can go back to it after a given picture has been shown.
    m_rowPreview = m_preview->frame();
    m_previewSize = m_preview->size();
}

void bgItemByBlocks::placePreviewIn(engine::Node& layer) {
    // Holds the sprite while it has no parent. The cell's own position is added because the
    // preview leaves the cell's space: a cell at (100, 200) with its preview at (50, 50) puts it
    // at (150, 250). A second call would add the cell's position again, so call this once.
    const engine::Ref<engine::Sprite> preview(m_preview);
    preview->removeFromParent();
    preview->setPosition(position() + preview->position());
    layer.addChild(preview);
}

void bgItemByBlocks::showPreview(const engine::SpriteFrame& picture, Color color) {
    m_givenPreview = static_cast<bool>(picture);
    setPreviewFrame(m_givenPreview ? picture : m_rowPreview);
    // White leaves a given picture's colours as they are; the row's picture needs the tint.
    m_preview->setColor(m_givenPreview ? Color::white() : color);
    // At once: a fade would repaint the cells that a moving piece leaves and takes for several frames more.
    m_preview->setOpacity(previewOpacity());
    m_previewed = true;
}

void bgItemByBlocks::hidePreview() {
    m_preview->setOpacity(0);
    m_previewed = false;
    // A picture given for the preview is let go with it.
    m_givenPreview = false;
    setPreviewFrame(m_rowPreview);
}

void bgItemByBlocks::setPreviewFrame(const engine::SpriteFrame& frame) {
    if (m_preview->frame() == frame) return;
    // The size goes back after each change of frame, since a given picture need not measure the
    // same as the row's.
    m_preview->setFrame(frame);
    m_preview->setSize(m_previewSize);
}

int bgItemByBlocks::previewOpacity() const {
    // A given picture already has the row's opacity in it, and applying that again would make it
    // too faint.
    return m_givenPreview ? 255 : opacityOf(m_previewRow);
}

void bgItemByBlocks::refreshSkin() {
    frame::paintAs(*m_ground, m_cellRow);
    if (m_previewed) m_preview->setOpacity(previewOpacity());
}

BlocksItem::BlocksItem(const Layout& layout, Tile tile) {
    const Look& look = lookOf(layout.level().lattice());
    m_highlightRows = look.highlightRows;
    addChild(cellSprite(layout, tile.cell, look.bodyRow))->setColor(colorOf(layout.level(), tile.piece));
    for (const char* row : m_highlightRows) m_highlights.push_back(addChild(rowSprite(layout, tile.cell, row)));
    // Added last, so it lights up over the body and the highlights.
    m_flash = addChild(cellSprite(layout, tile.cell, look.bodyRow));
    m_flash->setOpacity(0);
}

void BlocksItem::setIfTouming(bool translucent) {
    // An unchanged state returns early, so repeated calls do not restart a fade under way.
    if (std::exchange(m_translucent, translucent) == translucent) return;
    stopAllActions();
    run(act::fadeTo(kTranslucencySeconds, translucent ? kTranslucentOpacity : 255));
}

void BlocksItem::flash(float delaySeconds) {
    m_flash->stopAllActions();
    // A flash cut short would otherwise stay lit through the new delay.
    m_flash->setOpacity(0);
    // One motion, where a wait, a rise and a fall would be three and their sequence: a win lights every cell at once.
    const auto light = [flash = m_flash, delaySeconds](float progress) {
        // Time since the end of the delay. With a delay of 0.1 the whole lasts 0.38 s; at progress
        // 0.5 this is 0.09, the fall is 0.03 / 0.22 = 0.14 done, and the opacity is 112.
        const float seconds = progress * (delaySeconds + kFlashRiseSeconds + kFlashFallSeconds) - delaySeconds;
        if (seconds <= 0) return;
        const float rise = std::min(seconds / kFlashRiseSeconds, 1.0f);
        const float fall = std::clamp((seconds - kFlashRiseSeconds) / kFlashFallSeconds, 0.0f, 1.0f);
        flash->setOpacity(
            static_cast<int>(std::lround(kFlashOpacity * (seconds < kFlashRiseSeconds ? rise : 1 - fall))));
    };
    m_flash->run(act::tween(delaySeconds + kFlashRiseSeconds + kFlashFallSeconds, light));
}

// The flash's actions count as well as its opacity, because a flash still in its delay has opacity
// 0 but is about to light.
bool BlocksItem::showsOnlyItsFace() const {
    return opacity() == 255 && !hasActions() && m_flash->opacity() == 0 && !m_flash->hasActions();
}

void BlocksItem::refreshSkin() {
    // The body is left out, since a piece has the same colour in every theme.
    for (std::size_t i = 0; i < m_highlights.size(); ++i) frame::paintAs(*m_highlights[i], m_highlightRows[i]);
}

}  // namespace blocks
