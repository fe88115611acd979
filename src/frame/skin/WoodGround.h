#pragma once

#include <string_view>

#include "base/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "frame/skin/SkinRows.h"

namespace frame {

/// The wood theme's ground under a board. It is laid the first time the wood theme shows and from then on shown or
/// hidden with the theme, so a theme change in the middle of a level needs no rebuild.
class WoodGround {
public:
    /// Covers `area` of `parent` (in its units) with the ground at depth `z` in the wood theme, and hides it in any
    /// other. Returns whether the wood theme is on. The area is taken the first time only.
    bool show(engine::Node& parent, int z, const Rect& area, std::string_view picture = kWoodPicture);

    bool isShown() const { return m_sprite && m_sprite->isShown(); }

    /// The light panel inside the wood's rim when the ground covers `area`: what lies on the board ends there.
    static Rect panel(const Rect& area);

private:
    engine::Sprite* m_sprite = nullptr;
};

}  // namespace frame
