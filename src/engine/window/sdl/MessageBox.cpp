#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "engine/window/Window.h"

namespace engine {
namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// A desktop to show a box on: a display is named, and SDL is not told to draw off screen.
bool hasDesktop() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

}  // namespace

bool showMessageBox(const std::string& title, const std::string& message) {
    if (!hasDesktop()) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine
