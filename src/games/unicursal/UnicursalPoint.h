#pragma once

#include "engine/graphics/Sprite.h"
#include "games/unicursal/rules/Level.h"

namespace engine {
class Label;
}

/// One point of the grid: its disc in the colour of its kind, a ring behind a portal, the pulsing ring of the point
/// the stroke stands on, and the start mark.
class UnicursalPoint : public engine::Node {
public:
    UnicursalPoint(unicursal::PointKind kind, float size);
    bool init();

    unicursal::PointKind kind() const { return m_kind; }
    /// The stroke stands here: the ring pulses.
    void setIfFinalPoint(bool current);
    bool isCurrent() const { return m_current; }
    void setIfStart(bool start);
    void refreshSkin();

private:
    unicursal::PointKind m_kind;
    float m_size;
    bool m_current = false;
    engine::Sprite* m_disc = nullptr;
    engine::Sprite* m_ring = nullptr;
    engine::Sprite* m_currentRing = nullptr;
    engine::Label* m_startMark = nullptr;
};
