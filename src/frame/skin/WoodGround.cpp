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

}  // namespace frame
