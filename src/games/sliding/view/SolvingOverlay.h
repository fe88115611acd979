#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

namespace sliding {

/// Dims the screen while a hint's solver runs, with a looping picture and "Solving…". It takes no touches.
class solveLoadingLayer : public engine::Node {
public:
    explicit solveLoadingLayer(Size visible);

    void showOverlay();
    void hideOverlay();
    /// Stops the picture, before the overlay goes.
    void stopSpineAction();

private:
    engine::Skeleton* m_skeleton = nullptr;
};

}  // namespace sliding
