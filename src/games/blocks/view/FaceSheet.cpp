#include "games/blocks/view/FaceSheet.h"

#include <cmath>

#include "core/state/RuntimeParam.h"
#include "engine/graphics/Capture.h"
#include "games/blocks/view/Items.h"
#include "games/blocks/view/Look.h"

namespace blocks {
namespace {

/// Between the pictures that share a face's texture, wide enough that neither is read at the other's edge.
constexpr float kFaceGap = 8;

/// A cell of the piece in the box `box` of its own space, its shadow under it and the preview beside it.
engine::Ref<engine::Node> modelOf(const Layout& layout, PieceId piece, const Rect& box) {
    const Look& look = lookOf(layout.level().lattice());
    const Cell cell = layout.level().pieces[piece].cells.front();
    auto model = engine::Node::create();
    engine::Node* shadow = model->addChild(engine::Node::create());
    shadow->setOpacity(kShadowOpacity);
    shadow->addChild(shadowOf(layout, piece, cell));
    BlocksItem* item = model->addChild(engine::make<BlocksItem>(layout, Tile{piece, cell}));
    item->setPosition(box.origin());
    item->refreshSkin();
    engine::Sprite* preview = model->addChild(cellSprite(layout, cell, look.previewRow));
    preview->setPosition(box.center() + Vec2(box.width + kFaceGap, 0));
    preview->setColor(colorOf(layout.level(), piece));
    preview->setOpacity(RuntimeParam::getSkinParamByName(look.previewRow).opacity);
    return model;
}

/// The part of `whole` from `left` to `right` and from its top down to `bottom`, in units.
engine::SpriteFrame partOf(const engine::SpriteFrame& whole, float left, float right, float bottom) {
    engine::SpriteFrame frame = whole;
    // In the texture's coordinates its top row is at 0.
    frame.uvBottomLeft = {left / whole.size.width, bottom / whole.size.height};
    frame.uvTopRight = {right / whole.size.width, 0};
    frame.size = {right - left, bottom};
    frame.trimmed = {0, 0, frame.size.width, frame.size.height};
    return frame;
}

}  // namespace

engine::Ref<engine::Node> shadowOf(const Layout& layout, PieceId piece, Cell cell) {
    auto shadow = cellSprite(layout, cell, lookOf(layout.level().lattice()).bodyRow);
    shadow->setColor(Color::black());
    shadow->setPosition(layout.boxOf(piece, cell, {}).center() - Vec2(0, kShadowDrop));
    return shadow;
}

void FaceSheet::take() {
    m_pictures.clear();
    const Level& level = m_layout.level();
    if (level.lattice() != Lattice::Square) return;
    // At the screen's pixels, so that a face is read texel for pixel. Every cell of a square piece looks alike, so one
    // cell serves a piece; the cells where it would land lie beside it, so that the moving piece and those cells read
    // one texture and are painted in one call. Each piece's lies a whole number of pixels from the first one's.
    const float pixelsPerUnit = engine::screenPixelsPerUnit();
    auto sheet = engine::Node::create();
    std::vector<Rect> areas;
    float left = 0;
    for (PieceId piece = 0; piece < level.pieceCount(); ++piece) {
        const Rect box = m_layout.boxOf(piece, level.pieces[piece].cells.front(), {});
        const Rect area{box.x, box.y - kShadowDrop, 2 * box.width + kFaceGap, box.height + kShadowDrop};
        sheet->addChild(modelOf(m_layout, piece, box))->setPosition(Vec2(left, 0) - area.origin());
        areas.push_back({left, 0, area.width, area.height});
        left += std::ceil((area.width + kFaceGap) * pixelsPerUnit) / pixelsPerUnit;
    }
    const Result<std::vector<engine::SpriteFrame>> taken = engine::captureFrames(*sheet, areas, pixelsPerUnit);
    if (!taken) return;
    for (PieceId piece = 0; piece < level.pieceCount(); ++piece) {
        const engine::SpriteFrame& whole = (*taken)[piece];
        const Size cell = m_layout.boxOf(piece, level.pieces[piece].cells.front(), {}).size();
        m_pictures.push_back({
            .face = partOf(whole, 0, cell.width, cell.height + kShadowDrop),
            .preview = partOf(whole, cell.width + kFaceGap, 2 * cell.width + kFaceGap, cell.height),
        });
    }
}

const FaceSheet::Pictures* FaceSheet::of(PieceId piece) const {
    return piece >= 0 && piece < std::ssize(m_pictures) ? &m_pictures[piece] : nullptr;
}

}  // namespace blocks
