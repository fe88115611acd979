#include "games/blocks/view/PieceView.h"

#include <algorithm>

#include <glm/common.hpp>

#include "core/state/RuntimeParam.h"
#include "engine/graphics/Capture.h"
#include "games/blocks/view/Look.h"

namespace blocks {
namespace {

namespace act = engine::act;

constexpr int kGlide = 1;
constexpr float kShadowSeconds = 0.1f;
constexpr int kShadowOpacity = 46;
constexpr float kShadowDrop = 18;
/// Between the pictures that share a face's texture, wide enough that neither is read at the other's edge.
constexpr float kFaceGap = 8;

/// A cell's shadow, dropped below where its body lies, in the piece's own space.
engine::Ref<engine::Node> shadowOf(const Layout& layout, PieceId piece, Cell cell) {
    auto shadow = cellSprite(layout, cell, lookOf(layout.level().lattice()).bodyRow);
    shadow->setColor(Color::black());
    shadow->setPosition(layout.boxOf(piece, cell, {}).center() - Vec2(0, kShadowDrop));
    return shadow;
}

}  // namespace

PieceView::PieceView(const Layout& layout, PieceId piece)
    : m_layout(layout), m_piece(piece), m_shadow(addChild(Node::create())) {
    setName(fmt::format("piece{}", piece + 1));
    m_shadow->setOpacity(0);
    for (const Cell cell : layout.level().pieces[piece].cells) {
        m_shadow->addChild(shadowOf(layout, piece, cell));
        m_items.push_back(addChild(engine::make<BlocksItem>(layout, Tile{piece, cell})));
    }
}

void PieceView::jumpTo(const Pose& pose) {
    stopActions(kGlide);
    m_target = pose;
    m_progress = 1;
    updateAroundPositionByScalse();
}

void PieceView::glideTo(const Pose& pose, float seconds, engine::Ease ease) {
    stopActions(kGlide);
    m_start = shown();
    m_target = pose;
    m_progress = 0;
    const auto advance = [this](float progress) {
        m_progress = progress;
        updateAroundPositionByScalse();
    };
    run(act::tween(seconds, advance, ease), kGlide);
}

void PieceView::blockItemMovePosition(Vec2 delta) {
    m_start.corner += delta;
    m_target.corner += delta;
    updateAroundPositionByScalse();
}

void PieceView::setRaised(bool raised) {
    m_raised = raised;
    // Taken before the frame that starts to keep the board beneath the piece, which a picture taken later would drop.
    if (raised) bakeFaces();
    m_shadow->stopAllActions();
    m_shadow->run(
        act::sequence({act::fadeTo(kShadowSeconds, raised ? kShadowOpacity : 0), act::call([this] { showFaces(); })}));
    showFaces();
}

void PieceView::setMoving(bool moving) {
    m_moving = moving;
    showFaces();
}

const engine::SpriteFrame& PieceView::previewFace() const {
    static const engine::SpriteFrame none;
    return m_faces && m_faces->isVisible() ? m_previewFace : none;
}

void PieceView::refreshSkin() {
    for (BlocksItem* item : m_items) item->refreshSkin();
    dropFaces();
    if (m_raised) bakeFaces();
    showFaces();
}

void PieceView::dropFaces() {
    if (m_faces) m_faces->removeFromParent();
    m_faces = nullptr;
    m_previewFace = {};
    m_facesFailed = false;
    showFaces();
}

void PieceView::showFaces() {
    const bool carried = m_raised && m_moving && m_progress == 1 && m_target.scale == 1 && m_target.gap == 0 &&
                         m_shadow->opacity() == kShadowOpacity &&
                         std::ranges::all_of(m_items, &BlocksItem::showsOnlyItsFace);
    const bool faces = carried && m_faces;
    if (m_faces) m_faces->setVisible(faces);
    m_shadow->setVisible(!faces);
    for (BlocksItem* item : m_items) item->setVisible(!faces);
}

void PieceView::bakeFaces() {
    if (m_faces || m_facesFailed || m_layout.level().lattice() != Lattice::Square) return;
    // Every cell of a square piece looks alike, so one picture serves them all. The cells where the piece would land
    // are taken beside it, so that the moving piece and those cells read one texture and are painted in one call.
    const Look& look = lookOf(m_layout.level().lattice());
    const Cells& cells = m_layout.level().pieces[m_piece].cells;
    const Rect box = m_layout.boxOf(m_piece, cells.front(), {});
    auto model = Node::create();
    Node* shadow = model->addChild(Node::create());
    shadow->setOpacity(kShadowOpacity);
    shadow->addChild(shadowOf(m_layout, m_piece, cells.front()));
    BlocksItem* item = model->addChild(engine::make<BlocksItem>(m_layout, Tile{m_piece, cells.front()}));
    item->setPosition(box.origin());
    item->refreshSkin();
    const Vec2 besideFace(box.width + kFaceGap, 0);
    engine::Sprite* preview = model->addChild(cellSprite(m_layout, cells.front(), look.previewRow));
    preview->setPosition(box.center() + besideFace);
    preview->setColor(colorOf(m_layout.level(), m_piece));
    preview->setOpacity(RuntimeParam::getSkinParamByName(look.previewRow).opacity);

    const Rect area{box.x, box.y - kShadowDrop, 2 * box.width + kFaceGap, box.height + kShadowDrop};
    // At the screen's pixels, so that a face is read texel for pixel, and taking it costs little.
    const Result<engine::SpriteFrame> taken = engine::captureFrame(*model, area, engine::screenPixelsPerUnit());
    if (!taken) {
        m_facesFailed = true;
        return;
    }
    const engine::SpriteFrame& whole = *taken;
    // In the texture's coordinates its top row is at 0.
    const auto part = [&](float left, float right, float top, Size size) {
        engine::SpriteFrame frame = whole;
        frame.uvBottomLeft = {left / area.width, 1};
        frame.uvTopRight = {right / area.width, top / area.height};
        frame.size = size;
        frame.trimmed = {0, 0, size.width, size.height};
        return frame;
    };
    const engine::SpriteFrame face = part(0, box.width, 0, {box.width, area.height});
    m_previewFace = part(box.width + kFaceGap, area.width, 0, box.size());
    m_previewFace.uvBottomLeft.y = box.height / area.height;

    std::vector<Cell> rows(cells.begin(), cells.end());
    std::ranges::stable_sort(rows, std::ranges::greater{}, &Cell::y);
    m_faces = addChild(Node::create());
    m_faces->setName("faces");
    for (const Cell cell : rows) {
        engine::Sprite* sprite = m_faces->addChild(engine::Sprite::create(face));
        sprite->setAnchor({0, 0});
        sprite->setPosition(m_layout.boxOf(m_piece, cell, {}).origin() - Vec2(0, kShadowDrop));
    }
    m_faces->setVisible(false);
}

Pose PieceView::shown() const {
    return {glm::mix(m_start.corner, m_target.corner, m_progress), glm::mix(m_start.scale, m_target.scale, m_progress),
            glm::mix(m_start.gap, m_target.gap, m_progress)};
}

void PieceView::updateAroundPositionByScalse() {
    const Pose pose = shown();
    setPosition(pose.corner);
    setScale(pose.scale);
    const Pose inside{.gap = pose.gap / pose.scale};
    const Cells& cells = m_layout.level().pieces[m_piece].cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        m_items[i]->setPosition(m_layout.boxOf(m_piece, cells[i], inside).origin());
    showFaces();
}

}  // namespace blocks
