#include "app/LoadingScene.h"

#include <utility>

#include "app/GameScene.h"
#include "app/Scenes.h"
#include "core/theme/Themes.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/layout/Layout.h"
#include "platform/MySdkTool.h"

namespace app {
namespace {

constexpr float kLoadingSeconds = 3;

constexpr const char* kSheets[] = {
    "plist/startPlist_1.plist",   "plist/startPlist_2.plist",   "plist/startPlist_3.plist", "plist/startPlist_4.plist",
    "plist/packagePlist_1.plist", "plist/packagePlist_2.plist", "plist/gamePlist_1.plist",
};

}  // namespace

engine::Ref<engine::Node> LoadingScene::createScene() {
    return sceneWith(engine::make<LoadingScene>(), "LoadingScene");
}

void LoadingScene::loadTexture() {
    for (const char* sheet : kSheets) engine::spriteFrames().addSheet(sheet);
    engine::textures().get("animation/theme.png");
}

void LoadingScene::onEnter() {
    Node* layout = addChild(engine::loadLayout("version7.0/LoadingAm.csb", size()));
    layout->get("root")
        .addChild(engine::Skeleton::create("animation/v7/tessarine_loading.skel"))
        ->play("animation", true);
    layout->get("cn_tip").setVisible(sdkTool().isChinaByNet());
    loadTexture();
    // The main scene is built now, with the home screen: their layouts, motions, sheets, sounds and level tables are
    // read during the wait, not in the first frames after it.
    m_next = GameScene::createScene();
    after(kLoadingSeconds, [this] {
        fadeToScene(std::exchange(m_next, nullptr), game_ui::Themes::getThemeColor(ThemeColor::Background));
    });
}

}  // namespace app
