/*
 * Shows a splash picture that fills the screen, then fades to the loading scene after 0.2 seconds.
 * The picture's name is kept so that its texture can be dropped on exit.
 */
#include "app/LogoScene.h"

#include <algorithm>

#include "app/LoadingScene.h"
#include "app/Scenes.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"

namespace app {
namespace {

constexpr float kLogoSeconds = 0.2f;

// Each limit belongs to the next picture: a width of 699 takes the first, 700 the second.
const char* splashPicture(float screenWidth) {
    if (screenWidth < 700) return "logo/Default.png";
    if (screenWidth < 1100) return "logo/Default@2x.png";
    if (screenWidth < 1400) return "logo/Default-568h@2x.png";
    return "logo/Default@2x~ipad.png";
}

}  // namespace

engine::Ref<engine::Node> LogoScene::createScene() {
    return sceneWith(engine::make<LogoScene>(), "LogoScene");
}

bool LogoScene::init() {
    const Size screen = engine::Stage::get().size();
    m_picture = splashPicture(screen.width);
    engine::Sprite* splash = addChild(engine::Sprite::create(m_picture));
    splash->setPosition(screen.center());
    // An empty picture would mean a division by zero.
    if (const Size picture = splash->size(); picture != Size()) {
        // The larger ratio leaves no gap. A 640 by 960 picture on a 1080 by 1920 screen gives
        // 1.6875 and 2, so 2 is used and the sides are cut.
        splash->setScale(std::max(screen.width / picture.width, screen.height / picture.height));
    }
    after(kLogoSeconds, [this] { tickofeachFrame(); });
    return true;
}

void LogoScene::onExit() {
    engine::textures().remove(m_picture);
}

void LogoScene::tickofeachFrame() {
    fadeToScene(LoadingScene::createScene(), kStartUpColor);
}

}  // namespace app
