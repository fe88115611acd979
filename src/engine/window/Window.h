#pragma once

#include <string>

#include "engine/window/Application.h"

namespace engine {

struct WindowOptions {
    std::string title;
    /// The window opens smaller, in the same shape, on a desktop that has no room for this.
    int width = 540;
    int height = 960;
    /// An asset; without it the window has the desktop's plain icon.
    std::string icon = "icon.png";
};

/// Opens a window and runs the application in it until the window is closed or the stage is asked to quit.
/// Fails, in one line, when there is no display or no OpenGL ES 2, or when the application cannot start.
Status runInWindow(Application& application, const WindowOptions& options);

}  // namespace engine
