#pragma once

#include "engine/scene/Node.h"

namespace app {

/// Shows the moving logo for three seconds, loads the common pictures, builds the main scene and hands over to it.
class LoadingScene : public engine::Node {
public:
    /// A scene that holds this layer as "LoadingScene".
    static engine::Ref<engine::Node> createScene();

    /// Loads the pictures that the home screen and the puzzles need. They stay for the whole run.
    static void loadTexture();

protected:
    void onEnter() override;

private:
    /// The main scene, built as the wait begins and shown when it ends.
    engine::Ref<engine::Node> m_next;
};

}  // namespace app
