#pragma once

#include "engine/window/Application.h"

namespace engine {

/// Takes an application through its life in the one right order, for every kind of host.
class Lifecycle {
public:
    Lifecycle() = default;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    Status start(Application& application);
    /// Repeats are passed over. Going to the background ends the touches.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return m_inBackground; }
    /// Closes the application, if one runs, and empties the stage.
    void close();

private:
    Application* m_application = nullptr;
    bool m_inBackground = false;
};

}  // namespace engine
