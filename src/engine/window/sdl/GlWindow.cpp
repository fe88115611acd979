#include "engine/window/sdl/GlWindow.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/gl/GlDevice.h"

namespace engine {
namespace {

constexpr int kTitleBarHeight = 40;
/// The window can be made this many times smaller than it opens.
constexpr int kGreatestShrink = 4;

/// SDL falls back on drivers that show nothing; a player who did not ask for one would see the game hang.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

float scaleToFitDesktop(int width, int height) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (width <= desktop.w && height <= desktop.h)) return 1;
    return std::min(static_cast<float>(desktop.w) / width, static_cast<float>(desktop.h - kTitleBarHeight) / height);
}

void setIcon(SDL_Window* window, const std::string& asset) {
    if (asset.empty() || !files::hasAsset(asset)) return;
    Result<Image> icon = Image::loadPng(files::assetPath(asset));
    if (!icon) return Log::error("{}", icon.error());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels().data(), icon->width(), icon->height(), 8 * sizeof(Color),
                                           icon->width() * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Result<std::unique_ptr<GlWindow>> GlWindow::open(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Wayland cannot work without this folder, and trying it would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot open a display: {}", SDL_GetError());
    std::unique_ptr<GlWindow> window(new GlWindow);
    if (!hasDisplay()) return fail("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");

    const float scale = scaleToFitDesktop(options.width, options.height);
    const Status created =
        window->create(options.title.c_str(), static_cast<int>(options.width * scale),
                       static_cast<int>(options.height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!created) return created.failure();
    SDL_SetWindowMinimumSize(window->m_window, options.width / kGreatestShrink, options.height / kGreatestShrink);
    setIcon(window->m_window, options.icon);
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window->m_window);
    return window;
}

Result<std::unique_ptr<GlWindow>> GlWindow::openOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot draw off screen: {}", SDL_GetError());
    std::unique_ptr<GlWindow> window(new GlWindow);
    if (const Status created = window->create("", 1, 1, 0); !created) return created.failure();
    return window;
}

GlWindow::~GlWindow() {
    m_device.reset();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Status GlWindow::create(const char* title, int width, int height, std::uint32_t flags) {
    constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 0},
        {SDL_GL_STENCIL_SIZE, 8},
    };
    for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
    m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) return fail("OpenGL ES 2 is not available: {}", SDL_GetError());

    Result<std::unique_ptr<Device>> device = createGlDevice();
    if (!device) return device.failure();
    m_device = std::move(*device);
    return {};
}

}  // namespace engine
