#include "engine/window/sdl/GlWindow.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
// The window system's headers define these as macros, over names of our own.
#undef Status
#undef None

#include "base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/window/DriverFiles.h"
#include "engine/window/RasteriserThreads.h"

namespace engine {
namespace {

constexpr int kTitleBarHeight = 40;
/// How many threads the software rasteriser paints with; a player may set it.
constexpr char kRasteriserThreads[] = "LP_NUM_THREADS";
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

bool hasExtension(const char* list, std::string_view name) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

const char* nameOf(GlWindow::Showing showing) {
    switch (showing) {
        case GlWindow::Showing::CopiedRegions: return "it keeps its buffer and copies the changed rectangles";
        case GlWindow::Showing::BufferAge: return "it paints what changed since the buffer's age";
        case GlWindow::Showing::PreservedSwap: return "it keeps its buffer through the swap and paints what changed";
        case GlWindow::Showing::Whole: return "the driver keeps no buffer, so each frame is copied whole";
    }
    return "";
}

// The few calls of the window systems' own interfaces, as SDL hands them out.
using GlxDisplay = Display;
using GlxDrawable = unsigned long;
using GlxQueryExtensions = const char* (*)(GlxDisplay*, int);
using GlxCurrentDrawable = GlxDrawable (*)();
using GlxCopySubBuffer = void (*)(GlxDisplay*, GlxDrawable, int, int, int, int);
using GlxQueryDrawable = void (*)(GlxDisplay*, GlxDrawable, int, unsigned*);
constexpr int kGlxBackBufferAge = 0x20F4;
using XErrorHandler = int (*)(Display*, XErrorEvent*);
using XSetErrorHandlerCall = XErrorHandler (*)(XErrorHandler);

std::atomic<int> g_xErrors = 0;

/// Xlib's own handler ends the process at any error, and a window that is resized while a frame is shown can give
/// one: the copy then names rows that the buffer of the old size does not have. The frame is shown again instead.
int noteXError(Display*, XErrorEvent* error) {
    if (g_xErrors++ == 0) {
        Log::warning("the window system refused a request ({}.{}, error {}); the frame is shown again",
                     static_cast<int>(error->request_code), static_cast<int>(error->minor_code),
                     static_cast<int>(error->error_code));
    }
    return 0;
}

/// The GL library that SDL loads for a window of its own, and its software rasteriser's driver, whose compiler library
/// alone takes tens of milliseconds to map and relocate. Loaded on a thread beside the window system's start, they are
/// found loaded when the window asks for them. They are never let go, as the window holds them for the whole run.
std::jthread loadDriverBeside() {
    return std::jthread([] {
        void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
        const char* glPath = nullptr;
        if (Dl_info info{}; gl && dladdr(dlsym(gl, "glXGetProcAddressARB"), &info) != 0) glPath = info.dli_fname;
        for (const std::string& file : softwareDriverFiles(SDL_getenv("LIBGL_DRIVERS_PATH"), glPath ? glPath : "")) {
            if (dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return;
        }
    });
}

void keepXErrorsFromEndingTheProcess() {
    // SDL loads the library itself, so the game does not link it; this finds the same copy.
    static void* const library = SDL_LoadObject("libX11.so.6");
    if (!library) return;
    if (const auto setHandler = reinterpret_cast<XSetErrorHandlerCall>(SDL_LoadFunction(library, "XSetErrorHandler")))
        setHandler(noteXError);
}

}  // namespace

struct GlWindow::Presenter {
    GlxDisplay* x11 = nullptr;
    GlxDrawable drawable = 0;
    GlxCopySubBuffer copySubBuffer = nullptr;
    GlxQueryDrawable queryDrawable = nullptr;
    EGLDisplay egl = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swapWithDamage = nullptr;

    int bufferAge() const {
        if (egl != EGL_NO_DISPLAY) {
            EGLint age = 0;
            return eglQuerySurface(egl, surface, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
        }
        unsigned age = 0;
        if (queryDrawable) queryDrawable(x11, drawable, kGlxBackBufferAge, &age);
        return static_cast<int>(age);
    }
};

GlWindow::GlWindow() : m_presenter(std::make_unique<Presenter>()) {}

void GlWindow::choosePresenting() {
    Presenter& presenter = *m_presenter;
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
        presenter.egl = eglGetCurrentDisplay();
        presenter.surface = eglGetCurrentSurface(EGL_DRAW);
        const char* extensions = eglQueryString(presenter.egl, EGL_EXTENSIONS);
        if (hasExtension(extensions, "EGL_KHR_swap_buffers_with_damage")) {
            presenter.swapWithDamage =
                reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(eglGetProcAddress("eglSwapBuffersWithDamageKHR"));
        } else if (hasExtension(extensions, "EGL_EXT_swap_buffers_with_damage")) {
            presenter.swapWithDamage =
                reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(eglGetProcAddress("eglSwapBuffersWithDamageEXT"));
        }
        EGLint configId = 0, count = 0, surfaceTypes = 0;
        EGLConfig config{};
        eglQuerySurface(presenter.egl, presenter.surface, EGL_CONFIG_ID, &configId);
        const EGLint wanted[] = {EGL_CONFIG_ID, configId, EGL_NONE};
        if (eglChooseConfig(presenter.egl, wanted, &config, 1, &count) && count == 1) {
            eglGetConfigAttrib(presenter.egl, config, EGL_SURFACE_TYPE, &surfaceTypes);
        }
        if (hasExtension(extensions, "EGL_EXT_buffer_age")) {
            m_showing = Showing::BufferAge;
        } else if ((surfaceTypes & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) &&
                   eglSurfaceAttrib(presenter.egl, presenter.surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED)) {
            m_showing = Showing::PreservedSwap;
        }
    } else {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        const auto query = reinterpret_cast<GlxQueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        const auto current = reinterpret_cast<GlxCurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        if (SDL_GetWindowWMInfo(m_window, &info) && info.subsystem == SDL_SYSWM_X11 && query && current) {
            presenter.x11 = info.info.x11.display;
            presenter.drawable = current();
            const char* extensions = query(presenter.x11, DefaultScreen(presenter.x11));
            if (hasExtension(extensions, "GLX_MESA_copy_sub_buffer")) {
                presenter.copySubBuffer =
                    reinterpret_cast<GlxCopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
                if (presenter.copySubBuffer) m_showing = Showing::CopiedRegions;
            } else if (hasExtension(extensions, "GLX_EXT_buffer_age")) {
                presenter.queryDrawable = reinterpret_cast<GlxQueryDrawable>(SDL_GL_GetProcAddress("glXQueryDrawable"));
                if (presenter.queryDrawable) m_showing = Showing::BufferAge;
            }
        }
    }
    Log::info("the window shows a frame thus: {}", nameOf(m_showing));
}

bool GlWindow::present(const DrawList& list, const PixelBox& viewport) {
    const bool shown = show(list, viewport);
    // Decoding the icon would hold up the first picture.
    if (!m_icon.empty()) setIcon(m_window, std::exchange(m_icon, {}));
    return shown;
}

bool GlWindow::show(const DrawList& list, const PixelBox& viewport) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    const PixelBox all{0, 0, width, height};
    if (m_showing == Showing::Whole) {
        m_device->drawToWindow(list, viewport.left, viewport.bottom);
        SDL_GL_SwapWindow(m_window);
        m_pixelsShown += std::int64_t{all.width()} * all.height();
        return true;
    }
    const int errorsBefore = g_xErrors;
    const std::optional<PixelBox> drawnIn = std::exchange(m_drawnIn, all);
    if (drawnIn != all || errorsBefore != std::exchange(m_errorsSeen, errorsBefore)) {
        forgetPicture();
        // A buffer that is never swapped keeps the size that it first had, and a copy out of it names rows that the
        // resized window lacks; a swap lets the driver take the window's size before this frame is painted.
        if (m_showing == Showing::CopiedRegions && drawnIn) SDL_GL_SwapWindow(m_window);
    }
    const int age = m_showing == Showing::BufferAge ? m_presenter->bufferAge() : 1;
    const std::optional<std::vector<PixelBox>> changed =
        m_device->drawIntoWindow(list, viewport.left, viewport.bottom, age);
    const bool showAll = std::exchange(m_showAll, false) || !changed;
    const std::vector<PixelBox> shown = showAll ? std::vector{all} : *changed;
    if (shown.empty()) return true;
    for (const PixelBox& box : shown) m_pixelsShown += std::int64_t{box.width()} * box.height();

    if (m_showing == Showing::CopiedRegions) {
        glFlush();
        for (const PixelBox& box : shown) {
            m_presenter->copySubBuffer(m_presenter->x11, m_presenter->drawable, box.left, box.bottom, box.width(),
                                       box.height());
        }
        // The window changed under the copy.
        if (g_xErrors != errorsBefore) return false;
    } else if (m_presenter->swapWithDamage && !showAll) {
        std::vector<EGLint> rectangles;
        for (const PixelBox& box : shown)
            rectangles.insert(rectangles.end(), {box.left, box.bottom, box.width(), box.height()});
        m_presenter->swapWithDamage(m_presenter->egl, m_presenter->surface, rectangles.data(),
                                    static_cast<EGLint>(shown.size()));
    } else {
        SDL_GL_SwapWindow(m_window);
    }
    return true;
}

void GlWindow::forgetPicture() {
    m_device->forgetWindow();
    m_showAll = true;
}

Result<std::unique_ptr<GlWindow>> GlWindow::open(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Wayland cannot work without this folder, and trying it would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The events come first, as they load the message bus's library: a library loaded meanwhile on another thread
    // would hold it up.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return fail("cannot open a display: {}", SDL_GetError());
    std::jthread driver = loadDriverBeside();
    const int videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (videoStarted != 0) return fail("cannot open a display: {}", SDL_GetError());
    std::unique_ptr<GlWindow> window(new GlWindow);
    if (!hasDisplay()) return fail("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    // Before the rasteriser's setting is put in the environment, which its driver may read as it loads.
    driver.join();

    const float scale = scaleToFitDesktop(options.width, options.height);
    const int width = static_cast<int>(options.width * scale), height = static_cast<int>(options.height * scale);
    // The software rasteriser reads this as its context starts. It is put back at once, so that a program that the
    // game starts chooses for itself.
    const std::optional<int> threads =
        rasteriserThreads(width, height, SDL_GetCPUCount(), SDL_getenv(kRasteriserThreads));
    if (threads) SDL_setenv(kRasteriserThreads, std::to_string(*threads).c_str(), 1);
    const Status created = window->create(options.title.c_str(), width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, options.keptPrograms);
    if (threads) unsetenv(kRasteriserThreads);
    if (!created) return created.failure();
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (threads && renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos) {
        Log::info("the software rasteriser paints with {} threads", *threads);
    }
    SDL_SetWindowMinimumSize(window->m_window, options.width / kGreatestShrink, options.height / kGreatestShrink);
    window->m_icon = options.icon;
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window->m_window);
    window->choosePresenting();
    if (window->m_presenter->x11) keepXErrorsFromEndingTheProcess();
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
    m_presenter.reset();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Status GlWindow::create(const char* title, int width, int height, std::uint32_t flags,
                        const std::string& keptPrograms) {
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

    Result<std::unique_ptr<Device>> device = createGlDevice(keptPrograms);
    if (!device) return device.failure();
    m_device = std::move(*device);
    return {};
}

}  // namespace engine
