/*
 * Draws one grid point as stacked children: the portal ring behind, then the disc, the start mark
 * and the pulsing ring on top. The children are built once in init, and afterwards the layer only
 * switches marks on and off or has them repainted. The kind is fixed at construction and picks the
 * skin row for both the disc and the pulsing ring's colour.
 */
#include "games/unicursal/UnicursalPoint.h"

#include "engine/graphics/Label.h"
#include "frame/skin/SkinRows.h"

using unicursal::PointKind;

namespace {

namespace act = engine::act;

constexpr float kPulseSeconds = 1;

const char* discRow(PointKind kind) {
    switch (kind) {
        case PointKind::Portal: return "circle_portal";
        case PointKind::Switch: return "circle_change";
        case PointKind::Plain: break;
    }
    return "circle";
}

}  // namespace

UnicursalPoint::UnicursalPoint(PointKind kind, float size) : m_kind(kind), m_size(size) {}

bool UnicursalPoint::init() {
    setSize({m_size, m_size});
    setAnchor({0.5f, 0.5f});
    // Children are placed from the lower left corner, so the middle is half the size; at size 84
    // that is 42, and the portal ring spans 126, beyond the node's own box.
    const Vec2 middle(m_size / 2);
    m_ring = addChild(frame::skinSprite("circle_portal_bg", middle, {m_size * 1.5f, m_size * 1.5f}), -1);
    m_ring->setVisible(m_kind == PointKind::Portal);
    if (m_kind == PointKind::Portal) m_ring->run(act::forever(act::rotateBy(4, 360)));
    m_disc = addChild(frame::skinSprite(discRow(m_kind), middle, {m_size, m_size}), 1);
    m_currentRing = addChild(frame::skinSprite("circle_Current", middle, {m_size * 1.9f, m_size * 1.9f}), 3);
    m_currentRing->setVisible(false);
    auto mark = engine::Label::create("S", m_size * 0.55f);
    mark->setPosition(middle);
    mark->setVisible(false);
    m_startMark = addChild(mark, 2);
    // Must come last, since it uses all four children.
    refreshSkin();
    return true;
}

void UnicursalPoint::setIfFinalPoint(bool current) {
    // The layer calls this for each point on every show, so an unchanged state returns early and a
    // running pulse is not restarted.
    if (m_current == current) return;
    m_current = current;
    m_currentRing->stopAllActions();
    m_currentRing->setOpacity(255);
    m_currentRing->setVisible(current);
    if (current) {
        m_currentRing->run(act::blink(kPulseSeconds, 60));
    }
}

void UnicursalPoint::setIfStart(bool start) {
    m_startMark->setVisible(start);
}

void UnicursalPoint::refreshSkin() {
    frame::paintAs(*m_disc, discRow(m_kind));
    frame::paintAs(*m_ring, "circle_portal_bg");
    m_currentRing->setColor(frame::skinColor(discRow(m_kind)));
    m_startMark->setTextColor(frame::skinColor("circle_start"));
}
