#pragma once

#include "base/Result.h"

namespace engine {

/// What a host runs. All calls come on the engine's thread.
class Application {
public:
    virtual ~Application() = default;

    /// Once, with the stage's frame size set: choose the design height and set the first scene.
    virtual Status start() = 0;
    /// The window was minimised. No tick runs until it returns to the foreground.
    virtual void enterBackground() {}
    virtual void enterForeground() {}
    /// The last call after a successful start. The scene still stands, and is dropped right after.
    virtual void close() {}
};

}  // namespace engine
