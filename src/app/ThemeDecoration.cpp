#include "app/ThemeDecoration.h"

#include "app/SceneDepth.h"
#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Particles.h"
#include "engine/scene/Stage.h"
#include "game_ui/common/ThemeBackdrop.h"

namespace app {
namespace {

using game_ui::globalData;
using game_ui::ThemeBackdrop;

/// The global z of what drifts over every screen and popup.
constexpr int kOverScreens = 1;
/// The width that the falling particles are spread over, before scaling.
constexpr float kFallWidth = 1080;
constexpr float kBreezeHeight = 0.6f;
constexpr float kBreezeScale = 1.5f;
constexpr float kGroundOverhang = 1.1f;

}  // namespace

ThemeDecoration::ThemeDecoration(engine::Node& layer) : m_layer(layer) {
    const Size screen = engine::Stage::get().size();
    const Size ground(screen.width * kGroundOverhang, screen.height);
    m_bgLayout = layer.addChild(engine::ColorRect::create(Color::white(), ground), depth::kBackground);
    m_bgLayout->setName("background");
}

void ThemeDecoration::setThemeSkin() {
    clear();
    m_bgLayout->setColor(globalData().getThemeColor(ThemeColor::Background));
    m_backdrop = m_layer.addChild(ThemeBackdrop::create(), depth::kBackground);
    SoundManager::getInstance()->StopBackgroundMusic();

    const Size screen = engine::Stage::get().size();
    const Vec2 top(screen.width / 2, screen.height);
    const Vec2 left(0, screen.height * kBreezeHeight);
    const float fallScale = screen.width / kFallWidth;
    switch (globalData().theme()) {
        case Theme::Christmas:
            addParticles("plist/Snow.plist", top, fallScale);
            addParticles("plist/Snow1.plist", top, fallScale);
            globalData().playBgMusic();
            break;
        case Theme::Autumn: addParticles("plist/qt.plist", top, fallScale); break;
        case Theme::Spring:
            addParticles("plist/flower1.plist", left, kBreezeScale);
            addParticles("plist/flower2.plist", left, kBreezeScale);
            break;
        case Theme::Halloween:
            addHalloweenFigures();
            if (!globalData().m_ifInGame) halloweentreeInScene();
            break;
        default: break;
    }
}

void ThemeDecoration::halloweentreeInScene() {
    if (m_backdrop) m_backdrop->slideTreeIn([this] { showFigures(); });
}

void ThemeDecoration::halloweentreeOutScene() {
    if (m_backdrop) m_backdrop->slideTreeOut();
    for (const Figure& figure : m_figures) figure.skeleton->setVisible(false);
}

void ThemeDecoration::ShowBgColor(bool show) {
    m_bgLayout->setOpacity(show ? 255 : 0);
    if (m_backdrop && m_backdrop->name() == ThemeBackdrop::kHalloweenName) m_backdrop->setVisible(show);
}

void ThemeDecoration::clear() {
    for (engine::Node* particles : m_themeParticles) particles->removeFromParent();
    m_themeParticles.clear();
    m_figures.clear();
    if (m_backdrop) m_backdrop->removeFromParent();
}

void ThemeDecoration::addParticles(const char* file, Vec2 position, float scale) {
    engine::Node* particles = m_layer.addChild(engine::Particles::create(file), depth::kParticles);
    particles->setName(file);
    particles->setPosition(position);
    particles->setScale(scale);
    particles->setGlobalZ(kOverScreens);
    m_themeParticles.push_back(particles);
}

void ThemeDecoration::addHalloweenFigures() {
    const Size screen = m_backdrop->size();
    addFigure("animation/skin/Halloween3.skel", "animation4", {0, 0});
    addFigure("animation/skin/Halloween2.skel", "animation2", {screen.width, 0});
    addFigure("animation/skin/Halloween1.skel", "animation1", {screen.width - 200, screen.height}, 0.5f);
}

void ThemeDecoration::addFigure(const char* file, const char* animation, Vec2 position, float chance) {
    engine::Skeleton* skeleton = m_backdrop->addChild(engine::Skeleton::create(file));
    skeleton->setPosition(position);
    skeleton->setGlobalZ(kOverScreens);
    skeleton->setVisible(false);
    m_figures.push_back({skeleton, animation, chance});
}

void ThemeDecoration::showFigures() {
    for (const Figure& figure : m_figures) {
        figure.skeleton->setVisible(Random::shared().chance(figure.chance));
        figure.skeleton->play(figure.animation, true);
    }
}

}  // namespace app
