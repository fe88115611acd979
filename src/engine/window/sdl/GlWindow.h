#pragma once

#include <memory>

#include "engine/graphics/Device.h"
#include "engine/window/Window.h"

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 2 context and the device that draws on it.
class GlWindow {
public:
    static Result<std::unique_ptr<GlWindow>> open(const WindowOptions& options);
    /// Needs no display; good only for drawing off screen.
    static Result<std::unique_ptr<GlWindow>> openOffscreen();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return m_window; }
    Device& device() const { return *m_device; }

private:
    GlWindow() = default;
    Status create(const char* title, int width, int height, std::uint32_t flags);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Device> m_device;
};

}  // namespace engine
