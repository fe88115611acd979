#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

    /// How a new frame reaches the screen, chosen once the window is open: the best that the driver offers.
    enum class Showing {
        /// The buffer is kept and only the changed rectangles are copied to the screen.
        CopiedRegions,
        /// The driver says how old the buffer is; only what changed since is painted, and the swap may say where.
        BufferAge,
        /// The buffer is kept through the swap, so only what changed is painted.
        PreservedSwap,
        /// Nothing is kept: the picture is kept apart and copied whole in each frame.
        Whole,
    };
    Showing showing() const { return m_showing; }

    /// Draws `list` with its bottom left corner at that of `viewport`, black around it, and shows it. False when the
    /// window system refused the picture, as it may while the window is resized: the next frame is shown whole.
    bool present(const DrawList& list, const PixelBox& viewport);
    /// The screen lost the window's picture, but the buffer holds it: the next frame shows all of it.
    void exposed() { m_showAll = true; }
    /// The buffer lost its picture, as on a resize: the next frame is painted and shown whole.
    void forgetPicture();
    /// The pixels shown so far, over every frame: the rectangles copied or swapped, or the whole window.
    std::int64_t pixelsShown() const { return m_pixelsShown; }

private:
    struct Presenter;

    GlWindow();
    Status create(const char* title, int width, int height, std::uint32_t flags, const std::string& keptPrograms = {});
    void choosePresenting();
    bool show(const DrawList& list, const PixelBox& viewport);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Device> m_device;
    std::unique_ptr<Presenter> m_presenter;
    Showing m_showing = Showing::Whole;
    bool m_showAll = true;
    /// The drawable that the last frame was painted for.
    std::optional<PixelBox> m_drawnIn;
    int m_errorsSeen = 0;
    std::int64_t m_pixelsShown = 0;
    /// The icon's picture, set once the first frame is shown.
    std::string m_icon;
};

}  // namespace engine
