#include "frame/skin/WoodGround.h"

#include <string>

namespace frame {

bool WoodGround::show(engine::Node& parent, int z, const Rect& area, std::string_view picture) {
    const bool wood = isWoodTheme();
    if (wood && !m_sprite) {
        m_sprite = parent.addChild(engine::Sprite::create(std::string(picture)), z);
        m_sprite->setName("wood");
        m_sprite->setPosition(area.center());
        m_sprite->setSize(area.size());
    }
    if (m_sprite) m_sprite->setVisible(wood);
    return wood;
}

Rect WoodGround::panel(const Rect& area) {
    // The picture is 550 square; its panel starts 21 in from the left and top and 25 from the bottom.
    constexpr float kSide = 550;
    constexpr float kRim = 21;
    constexpr float kFoot = 25;
    const float x = area.width / kSide;
    const float y = area.height / kSide;
    return {area.x + kRim * x, area.y + kFoot * y, area.width - 2 * kRim * x, area.height - (kRim + kFoot) * y};
}

}  // namespace frame
