#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/window/HeadlessHost.h"

class IGameBase;
namespace frame {
struct ProbeStroke;
}

namespace drive {

inline constexpr Size kTallScreen{540, 1170};

struct Options {
    /// The writable folder.
    std::string dataDir;
    unsigned seed = 1;
    /// Noon, UTC, on 10 March 2027.
    std::time_t date = 1804680000;
    /// The pretended screen.
    Size pixels{540, 960};
    /// Runs once the store can be used and before the game starts: for putting a save or settings in place.
    std::function<void()> prepare;
};

/// Plays the real game without a display, on a virtual clock. The game's singletons allow one in a process.
/// A step that cannot be done logs an error and answers false.
class Driver {
public:
    explicit Driver(const Options& options);
    /// Closes the game as the window's close button does.
    ~Driver();

    /// Closes the game and starts it again in this process, with the pictures and fonts that it has loaded.
    void startAfresh(const Options& options);

    bool started() const { return m_started; }
    /// For sounds, the background and the foreground.
    engine::HeadlessHost& host() { return m_host; }

    // Time.

    void wait(float seconds) { m_host.wait(seconds); }
    /// `what` names the condition in the error.
    bool waitUntil(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds = 20);
    /// Lets a worker that holds the clock, such as a hint's solver, finish before the next tick, so that its answer
    /// comes at the same moment however busy the machine is.
    bool finishHeldWork();
    /// Waits until buttons and the back key act.
    bool ready();
    /// Waits until `layer` is the last of the open layers and ready.
    bool waitFor(std::string_view layer);
    /// Waits until the home screen takes touches, backing out of whatever lies over it.
    bool home();

    // Input. Points are in design units.

    /// Taps the middle of the node that `find` gives, after scrolling it into view. It waits for the node to show.
    bool tap(std::string_view path);
    void tap(engine::Node& node);
    void tap(Vec2 point) { m_host.tap(point); }
    /// Two fingers on the middles of two nodes, lifted in one moment, the first before the second.
    void tapTogether(engine::Node& first, engine::Node& second);
    void drag(const std::vector<Vec2>& points) { m_host.drag(points); }
    void back() { m_host.press(engine::Key::Back); }
    /// Taps a stroke of one point, or drags along it.
    void play(const frame::ProbeStroke& stroke);

    // Short cuts.

    /// Opens a level from the home screen whatever its lock, and waits until it takes touches.
    bool level(std::string_view game, int mode, int package, int index);
    /// For before the home screen is built. It cannot be prepared, since a first start resets the stored theme.
    void useTheme(int theme);
    /// Wins the open level by touches, as its probe plans them.
    bool solve();
    /// Has the probe's planning, which may search for a way to win and is no work of the game's, run through
    /// `around`, so that a meter of the game's frames can leave it out.
    void planThrough(std::function<void(const std::function<void()>& plan)> around) {
        m_planThrough = std::move(around);
    }
    /// Opens a screen of the gallery's list from the home screen.
    bool open(std::string_view screen);

    // Looking.

    /// The front-most shown node of a path, or null. Each step of "a/b" is a name, "#" and a tag, or the name of a
    /// node's class, and is searched anywhere below the step before.
    engine::Node* find(std::string_view path) const;
    template <class T>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    bool shows(std::string_view path) const { return find(path) != nullptr; }
    /// The text of the shown label at `path`, or of the first one below it.
    std::string text(std::string_view path) const;
    /// The puzzle in play, or null.
    IGameBase* puzzle() const;
    /// Where a fast finger goes, a point a tick, some 40 units apart: along the longest of the strokes that solve the
    /// puzzle in play, stopped short of its end so that a stroke that solves the level alone leaves it unsolved, or
    /// across the middle of the screen where there is none.
    std::vector<Vec2> fastDragPath() const;
    /// The node that the home screen and full-screen popups are added to.
    engine::Node& mainLayer() const;
    /// The name of what stands in for a mini game's host over the home screen, where a screen shows the game alone.
    /// No player can reach it, and `home` takes it away.
    static constexpr char kMiniGameStandIn[] = "SubGameStandIn";
    /// The names of the open screens, oldest first.
    const std::vector<std::string>& layers() const;
    bool isOpen(std::string_view layer) const;
    int coins() const;
    /// One line for each shown node.
    std::string tree() const;
    /// Writes a PNG of the screen.
    bool shot(const std::string& file);

private:
    void start(const Options& options);

    std::unique_ptr<engine::Application> m_application;
    engine::HeadlessHost m_host;
    bool m_started = false;
    std::function<void(const std::function<void()>&)> m_planThrough;
};

}  // namespace drive
