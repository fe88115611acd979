#pragma once

#include "engine/scene/Stage.h"

namespace game_ui {

/// The main scene's layer, as the screens on it know it. It is the parent of the home screen and the in-game screen.
class MainLayer : public engine::Node {
public:
    static constexpr char kName[] = "GameScene";

    /// Shows or hides the plain ground, for a puzzle that paints the whole screen itself.
    virtual void ShowBgColor(bool show) = 0;
};

/// The layer of the running scene; null while another scene runs.
inline MainLayer* mainLayer() {
    const engine::Node* scene = engine::Stage::get().scene();
    return scene ? scene->child<MainLayer>(MainLayer::kName) : nullptr;
}

}  // namespace game_ui
