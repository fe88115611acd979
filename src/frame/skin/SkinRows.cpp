/*
 * Each helper asks RuntimeParam for the row again and stores nothing, so a node painted before a
 * theme change has to be painted once more to show the new theme.
 */
#include "frame/skin/SkinRows.h"

#include "core/state/RuntimeParam.h"

namespace frame {

Color skinColor(std::string_view row) {
    return RuntimeParam::getSkinParamByName(row).color();
}

void paintAs(engine::Node& node, std::string_view row) {
    const SkinParam skin = RuntimeParam::getSkinParamByName(row);
    node.setColor(skin.color());
    node.setOpacity(skin.opacity);
}

engine::Ref<engine::Sprite> skinSprite(std::string_view row, Vec2 centre, Size size) {
    auto sprite = engine::Sprite::create(RuntimeParam::getSkinParamByName(row).frame);
    sprite->setPosition(centre);
    sprite->setSize(size);
    // This looks the row up again for colour and opacity, as the lookup above only supplied the
    // picture.
    paintAs(*sprite, row);
    return sprite;
}

bool isWoodTheme() {
    return RuntimeParam::getInstance()->getColorModel() == Theme::Wood;
}

Color shadowOf(Color color) {
    return color.mixed(Color::black(), 0.18f);
}

}  // namespace frame
