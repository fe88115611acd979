/*
 * Turns the platform's notch and banner into margins and lays nodes out between them.
 */
#include "game_ui/common/SafeArea.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"
#include "platform/MySdkTool.h"

namespace game_ui {

float notchHeight() {
    constexpr float kNotch = 70;
    return sdkTool().myIsIphoneX() ? kNotch : 0;
}

float bannerHeight() {
    return static_cast<float>(sdkTool().getBannerHight());
}

void fitBetween(engine::Node& node, float top, float bottom) {
    const Size screen = engine::Stage::get().size();
    // On a screen 1280 high, margins of 70 and 100 leave 1110, starting at height 100.
    engine::layOut(node, {screen.width, screen.height - top - bottom});
    node.setPosition(0, bottom);
}

}  // namespace game_ui
