#include "games/blocks/view/PieceView.h"

#include <glm/common.hpp>

#include "games/blocks/view/Look.h"

namespace blocks {
namespace {

namespace act = engine::act;

constexpr int kGlide = 1;
constexpr float kShadowSeconds = 0.1f;
constexpr int kShadowOpacity = 46;
constexpr float kShadowDrop = 18;

}  // namespace

PieceView::PieceView(const Layout& layout, PieceId piece)
    : m_layout(layout), m_piece(piece), m_shadow(addChild(Node::create())) {
    setName(fmt::format("piece{}", piece + 1));
    m_shadow->setOpacity(0);
    for (const Cell cell : layout.level().pieces[piece].cells) {
        engine::Node* shadow = m_shadow->addChild(cellSprite(layout, cell, lookOf(layout.level().lattice()).bodyRow));
        shadow->setColor(Color::black());
        shadow->setPosition(layout.boxOf(piece, cell, {}).center() - Vec2(0, kShadowDrop));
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
    m_shadow->stopAllActions();
    m_shadow->run(act::fadeTo(kShadowSeconds, raised ? kShadowOpacity : 0));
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
}

}  // namespace blocks
