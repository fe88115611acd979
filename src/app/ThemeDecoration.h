#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

namespace game_ui {
class ThemeBackdrop;
}

namespace app {

/// All that the current theme adds to the main scene: the ground, its backdrop, and what falls or flies over it.
class ThemeDecoration {
public:
    /// Adds the ground to `layer`, which must own this object.
    explicit ThemeDecoration(engine::Node& layer);

    /// Replaces the decoration and the music with the current theme's.
    void setThemeSkin();
    /// Brings the Halloween tree in, and then its figures.
    void halloweentreeInScene();
    /// Sends the Halloween tree and its figures away.
    void halloweentreeOutScene();
    /// Shows or hides the ground, and a backdrop that covers all of it.
    void ShowBgColor(bool show);

private:
    struct Figure {
        engine::Skeleton* skeleton;
        const char* animation;
        float chance;  ///< Of coming out with the tree.
    };

    void clear();
    void addHalloweenFigures();
    void addFigure(const char* file, const char* animation, Vec2 position, float chance = 1);
    void showFigures();

    engine::Node& m_layer;
    engine::Node* m_bgLayout;
    game_ui::ThemeBackdrop* m_backdrop = nullptr;
    std::vector<engine::Node*> m_themeParticles;
    std::vector<Figure> m_figures;
};

}  // namespace app
