/*
 * Builds and swaps the theme's scenery in the layer it was given. The ground lives as long as the
 * layer, while `setThemeSkin` replaces the backdrop, particles and figures. Halloween figures are
 * children of the backdrop and start hidden; they appear only when the tree's slide calls back.
 * The pointers held here are plain ones to nodes that the scene tree owns.
 */
#include "app/ThemeDecoration.h"

#include "app/SceneDepth.h"
#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/ColorRect.h"
#include "engine/scene/Stage.h"
#include "game_ui/common/ThemeBackdrop.h"

namespace app {
namespace {

using game_ui::globalData;
using game_ui::ThemeBackdrop;

// Widens the ground only: a screen 1000 wide gets a ground of 1100, at the screen's own height.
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
    // Over the ground and its backdrop, under the home screen and every popup; a puzzle's screen has its own.
    m_themeParticles = ThemeBackdrop::addFalling(m_layer, depth::kBackground);
    // Stops the music for every theme; of the cases below only Christmas starts it again here.
    SoundManager::getInstance()->StopBackgroundMusic();

    switch (globalData().theme()) {
        case Theme::Christmas: globalData().playBgMusic(); break;
        case Theme::Halloween:
            addHalloweenFigures();
            // During a game the figures are made but stay hidden until `halloweentreeInScene` is
            // called.
            if (!globalData().m_ifInGame) halloweentreeInScene();
            break;
        default: break;
    }
}

void ThemeDecoration::halloweentreeInScene() {
    // The callback holds `this`, which is one reason why the layer must own this object.
    if (m_backdrop) m_backdrop->slideTreeIn([this] { showFigures(); });
}

void ThemeDecoration::halloweentreeOutScene() {
    if (m_backdrop) m_backdrop->slideTreeOut();
    for (const Figure& figure : m_figures) figure.skeleton->setVisible(false);
}

void ThemeDecoration::ShowBgColor(bool show) {
    m_bgLayout->setOpacity(show ? 255 : 0);
    // Only the Halloween backdrop goes with the ground; any other one stays visible.
    if (m_backdrop && m_backdrop->name() == ThemeBackdrop::kHalloweenName) m_backdrop->setVisible(show);
}

// Removing the backdrop takes the figures along as its children, so their list is only emptied.
// `m_backdrop` keeps its old value, and the caller must assign a new one before it is used again.
void ThemeDecoration::clear() {
    for (engine::Node* particles : m_themeParticles) particles->removeFromParent();
    m_themeParticles.clear();
    m_figures.clear();
    if (m_backdrop) m_backdrop->removeFromParent();
}

// Needs the new backdrop in place, since the figures are added to it and placed by its size. The
// third comes out about half the time, the others with every tree.
void ThemeDecoration::addHalloweenFigures() {
    const Size screen = m_backdrop->size();
    addFigure("animation/skin/Halloween3.skel", "animation4", {0, 0});
    addFigure("animation/skin/Halloween2.skel", "animation2", {screen.width, 0});
    addFigure("animation/skin/Halloween1.skel", "animation1", {screen.width - 200, screen.height}, 0.5f);
}

void ThemeDecoration::addFigure(const char* file, const char* animation, Vec2 position, float chance) {
    engine::Skeleton* skeleton = m_backdrop->addChild(engine::Skeleton::create(file));
    skeleton->setPosition(position);
    skeleton->setVisible(false);
    m_figures.push_back({skeleton, animation, chance});
}

void ThemeDecoration::showFigures() {
    for (const Figure& figure : m_figures) {
        // Drawn anew each time the tree has come in, so the same theme can show different figures.
        figure.skeleton->setVisible(Random::shared().chance(figure.chance));
        figure.skeleton->play(figure.animation, true);
    }
}

}  // namespace app
