#pragma once

#include "engine/scene/Node.h"

namespace app {

/// The bare ground shown for a moment between two main scenes, after the store has been replaced by a cloud copy.
///
/// Screens tidy the shared state up when they are destroyed, so that state is rebuilt only once the old ones are gone.
class RestoreScene : public engine::Node {
public:
    /// Stops all that runs or listens in the main scene, and fades through this scene to a new one.
    static void rebuildGame();

protected:
    void onEnter() override;
};

}  // namespace app
