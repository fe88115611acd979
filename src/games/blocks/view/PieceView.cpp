/*
 * Shows one piece as a shadow and a row of cell items, and moves it between poses. Each jump,
 * glide or shift ends in one update that mixes the start and target poses and places the node and
 * its cells. Raising, moving and skin changes meet in showFaces(), which chooses between the
 * layered items and the flat pictures copied from the sheet.
 */
#include "games/blocks/view/PieceView.h"

#include <algorithm>

#include <glm/common.hpp>

namespace blocks {
namespace {

namespace act = engine::act;

// Tags the glide, so that a new pose stops that action and no other on the node.
constexpr int kGlide = 1;
constexpr float kShadowSeconds = 0.1f;

}  // namespace

PieceView::PieceView(const Layout& layout, const FaceSheet& sheet, PieceId piece)
    : m_layout(layout), m_sheet(sheet), m_piece(piece), m_shadow(addChild(Node::create())) {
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
    // Read before the target and progress change, so that a glide cut short goes on from where the
    // piece stands: halfway from 0 to 100, the new one starts at 50.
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
    // Shifting both ends by the same amount shifts each point between them by it, and the progress
    // is untouched.
    m_start.corner += delta;
    m_target.corner += delta;
    updateAroundPositionByScalse();
}

void PieceView::setRaised(bool raised) {
    m_raised = raised;
    if (raised) bakeFaces();
    m_shadow->stopAllActions();
    // The faces may show only once the shadow is at its full opacity, so they are considered again
    // when the fade ends.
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
    // The old faces hold frames of the old theme. The new ones are copied from the sheet, which
    // must have taken its pictures again before this.
    dropFaces();
    if (m_raised) bakeFaces();
    showFaces();
}

void PieceView::dropFaces() {
    if (m_faces) m_faces->removeFromParent();
    m_faces = nullptr;
    m_previewFace = {};
    // Brings back the items, which were hidden if the faces were showing.
    showFaces();
}

void PieceView::showFaces() {
    // The pictures are taken at scale 1, with no gap and the shadow at full strength, so they
    // match the layers in that state alone.
    const bool carried = m_raised && m_moving && m_progress == 1 && m_target.scale == 1 && m_target.gap == 0 &&
                         m_shadow->opacity() == kShadowOpacity &&
                         std::ranges::all_of(m_items, &BlocksItem::showsOnlyItsFace);
    const bool faces = carried && m_faces;
    if (m_faces) m_faces->setVisible(faces);
    m_shadow->setVisible(!faces);
    for (BlocksItem* item : m_items) item->setVisible(!faces);
}

void PieceView::bakeFaces() {
    if (m_faces) return;
    const FaceSheet::Pictures* pictures = m_sheet.of(m_piece);
    if (!pictures) return;
    m_previewFace = pictures->preview;
    const Cells& cells = m_layout.level().pieces[m_piece].cells;
    // A sorted copy: m_items relies on the order of the piece's own cells.
    std::vector<Cell> rows(cells.begin(), cells.end());
    std::ranges::stable_sort(rows, std::ranges::greater{}, &Cell::y);
    m_faces = addChild(Node::create());
    m_faces->setName("faces");
    for (const Cell cell : rows) {
        engine::Sprite* sprite = m_faces->addChild(engine::Sprite::create(pictures->face));
        sprite->setAnchor({0, 0});
        // The picture reaches kShadowDrop below the cell, so a cell at height 200 has its
        // picture's corner at 182.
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
    // The node's scale shrinks the gap too, so it is divided out first: a gap of 4 at scale 0.5 is
    // laid as 8 inside. The scale must not be 0.
    const Pose inside{.gap = pose.gap / pose.scale};
    const Cells& cells = m_layout.level().pieces[m_piece].cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        m_items[i]->setPosition(m_layout.boxOf(m_piece, cells[i], inside).origin());
    showFaces();
}

}  // namespace blocks
