/*
 * Builds a switch from its pictures, puts the plate behind it and adds the optional words to its
 * two tracks. The pictures go in before the size is read, because the plate and the words are
 * placed by it.
 */
#include "game_ui/widgets/MyControlSwitch.h"

#include "engine/graphics/Sprite.h"

namespace game_ui {

engine::Ref<MyControlSwitch> MyControlSwitch::create(const std::string& mask, const std::string& on,
                                                     const std::string& off, const std::string& thumb,
                                                     const engine::Ref<Node>& onLabel,
                                                     const engine::Ref<Node>& offLabel) {
    const auto control = engine::make<MyControlSwitch>();
    control->setPictures(off, on, thumb);
    const Size size = control->size();
    control->addChild(engine::Sprite::create(mask), -1)->setPosition(size.center());

    // Each lies in the middle of what the thumb leaves free.
    const float middle = (size.width - size.height) / 2;
    // At 100 by 40 the words for on stand at x 30 and those for off at x 70.
    if (onLabel) control->track(true).addChild(onLabel)->setPosition(middle, size.height / 2);
    if (offLabel) control->track(false).addChild(offLabel)->setPosition(size.width - middle, size.height / 2);
    control->setOn(true);
    return control;
}

}  // namespace game_ui
