#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

/// A sprite of which only a sector shows, swept from twelve o'clock.
class RadialProgress : public Sprite {
public:
    static Ref<RadialProgress> create(const std::string& picture);

    /// From 0, at first, to 100.
    float percent() const { return m_percent; }
    void setPercent(float percent);
    /// Clockwise at first.
    void setClockwise(bool clockwise);

    void draw(Renderer& renderer, const Affine& world) override;

private:
    float m_percent = 0;
    bool m_clockwise = true;
};

}  // namespace engine
