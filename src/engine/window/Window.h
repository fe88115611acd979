#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "engine/window/Application.h"

namespace engine {

struct WindowOptions {
    std::string title;
    /// The window opens smaller, in the same shape, on a desktop that has no room for this.
    int width = 540;
    int height = 960;
    /// An asset; without it the window has the desktop's plain icon.
    std::string icon = "icon.png";
    /// Where the graphics driver's linked programs are kept from one run to the next, so that later starts need not
    /// compile them; none are kept when it is empty. A folder inside the game's own folder of the cache, such as
    /// "~/.cache/zephyrnook/programs": a link at either is not followed.
    std::string keptPrograms;
};

/// Opens a window and runs the application in it until the window is closed or the stage is asked to quit.
/// Fails, in one line, when there is no display or no OpenGL ES 2, or when the application cannot start.
Status runInWindow(Application& application, const WindowOptions& options);

/// Tells the person at the desktop in a message box of the desktop's own, and returns once it is closed: a game
/// started from a menu has no terminal to read. Answers false, having shown nothing, without a display or where
/// SDL_VIDEODRIVER asks for none.
bool showMessageBox(const std::string& title, const std::string& message);

enum class MouseStep { Down, Move, Up };

/// The stage as it stands, shown in a real window that ticks on the wall clock, with no application of its own: for
/// the tools that measure what the window costs. The window's sound is the real one too.
class StageWindow {
public:
    static Result<std::unique_ptr<StageWindow>> open(const WindowOptions& options);
    ~StageWindow();

    /// Runs the window's loop until `done`, asked after each pass of it, says so, or the stage is asked to quit.
    void run(const std::function<bool()>& done);
    /// Hands the window an event as the mouse would make it, at a point in design units, for the next pass.
    void pushMouse(Vec2 point, MouseStep step);
    /// The frames drawn so far; one in which nothing changed is not drawn.
    int framesDrawn() const;
    /// The pixels shown so far, over every frame drawn.
    std::int64_t pixelsShown() const;

private:
    struct Parts;

    StageWindow();
    std::unique_ptr<Parts> m_parts;
};

}  // namespace engine
