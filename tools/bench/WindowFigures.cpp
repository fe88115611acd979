#include "bench/WindowFigures.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameApplication.h"
#include "base/FileIO.h"
#include "base/Log.h"
#include "base/TempFolder.h"
#include "bench/Benchmark.h"
#include "core/progress/GameInfo.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "core/theme/Theme.h"
#include "core/theme/Themes.h"
#include "drive/driver/ChildProcess.h"
#include "drive/driver/Driver.h"
#include "drive/driver/NodeSearch.h"
#include "drive/driver/screens/Screens.h"
#include "engine/files/Files.h"
#include "engine/graphics/ColorRect.h"
#include "engine/scene/Stage.h"
#include "engine/window/RasteriserThreads.h"
#include "engine/window/Window.h"
#include "frame/IGameBase.h"
#include "game_ui/home/StartLayer.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "minigames/base/catalogue/Catalogue.h"
#include "minigames/blocks/BlockGameLayer.h"
#include "minigames/slices/SlicesGameLayer.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using game_ui::globalData;

/// A screen's first moments decode its pictures and play its entrance, the first rounds of its loops, the home screen's
/// gift, which first rocks ten seconds after the screen arrives, and a board's calls to a player who may be stuck: the
/// reminder to ask a friend thirty seconds after the board arrives and the hint button's shine twenty to forty seconds
/// after, each again later only if the screen was touched since. They play out on the virtual clock, as the screen is
/// opened and left alone. In the window, a screen is at rest, as a player would leave it, once it has drawn nothing for
/// `kStillSeconds`, since some demonstrations hold still for a second or two between their moves; one that still draws
/// after `kSettleSeconds` is measured as it goes on.
constexpr float kArrivalSeconds = 42;
constexpr double kSettleSeconds = 30;
constexpr double kStillSeconds = 3;
/// A board is dragged once its pictures are in.
constexpr double kBoardSettleSeconds = 1.5;
constexpr double kRestSeconds = 2;
/// A drag is measured in rounds with the bare window's between them.
constexpr int kDragRounds = 3;
constexpr double kRoundSeconds = 2;
/// A whole run of Pie Slices is played in rounds of this, the game's clock standing still between them, until it ends;
/// a player who never loses stops after the most.
constexpr double kPlayRoundSeconds = 5;
constexpr int kMostPlayRounds = 60;
constexpr double kRoundSettleSeconds = 0.5;
constexpr double kFloorSettleSeconds = 1.5;
constexpr double kFloorSeconds = 5;

struct Usage {
    double processorSeconds = 0;
    long switches = 0;

    static Usage now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
        return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw + usage.ru_nivcsw};
    }
};

/// The game's own window, which keeps its linked programs where the game does, so that they are read as a player's
/// later starts read them.
/// `ZEPHYRNOOK_WINDOW_SIZE=1080x1920` opens it at another size than the game's own.
engine::WindowOptions gameWindow() {
    engine::WindowOptions options{.title = "bench",
                                  .keptPrograms = engine::files::defaultCacheFolder("zephyrnook") + "/programs"};
    if (const char* size = std::getenv("ZEPHYRNOOK_WINDOW_SIZE")) {
        if (std::sscanf(size, "%dx%d", &options.width, &options.height) != 2) {
            Log::warning("ZEPHYRNOOK_WINDOW_SIZE should read as 1080x1920, not {}", size);
        }
    }
    return options;
}

double peakMegabytes() {
    const std::string status = *file::read("/proc/self/status");
    constexpr std::string_view kField = "VmHWM:";
    return std::stod(status.substr(status.find(kField) + kField.size())) / 1024;
}

/// The heap that the process has in use, its own and its libraries', in MB.
double heapInUseMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// What the process spent, in one core's share, while the window ran for `seconds` after `settle`.
struct Share {
    double percent = 0;
    double switchesPerSecond = 0;
    /// What the window drew meanwhile: frames, and the pixels that they showed, a second.
    double framesPerSecond = 0;
    double pixelsPerSecond = 0;
    /// How long it was measured.
    double seconds = 0;
};

/// Measures `seconds` of the window after `settle`, with `input` once a tick; a round that `ended` stops at once.
Share runAndMeasure(engine::StageWindow& window, double settle, double seconds,
                    const std::function<void(int tick)>& input = {}, const std::function<bool()>& ended = {}) {
    // One pass of the loop for both, since a loop that starts draws a frame.
    const Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = start;
    int frames = window.framesDrawn();
    std::optional<Clock::time_point> measured;
    Usage before;
    std::int64_t pixelsBefore = 0;
    int tick = 0;
    // A pass of the loop is not always a tick: a window at rest wakes for an event and goes back to sleep, so the
    // finger moves once in each tick that ran, as a player's would, and not in every pass.
    double inputAt = -1;
    window.run([&] {
        if (measured) {
            if (input && engine::Stage::get().time() != inputAt) {
                inputAt = engine::Stage::get().time();
                input(tick++);
            }
            return secondsSince(*measured) >= seconds || (ended && ended());
        }
        if (std::exchange(frames, window.framesDrawn()) != frames) lastFrame = Clock::now();
        if (secondsSince(start) < settle && (input || secondsSince(lastFrame) < kStillSeconds)) return false;
        if (!input) {
            const double drawn = std::chrono::duration<double>(lastFrame - start).count();
            if (secondsSince(start) >= settle)
                Log::info("still drawing {:.0f} s after it opened", settle);
            else
                Log::info("last drew {:.1f} s after it opened", drawn);
        }
        before = Usage::now();
        pixelsBefore = window.pixelsShown();
        measured = Clock::now();
        // The first touch comes now, not a pass later: a screen at rest would sleep through that pass.
        if (input) {
            inputAt = engine::Stage::get().time();
            input(tick++);
        }
        return false;
    });
    const Usage after = Usage::now();
    const double took = secondsSince(*measured);
    return {100 * (after.processorSeconds - before.processorSeconds) / took, (after.switches - before.switches) / took,
            (window.framesDrawn() - frames) / took, double(window.pixelsShown() - pixelsBefore) / took, took};
}

/// The bare window's size, as the game's window.
constexpr int kFloorWidth = 540;
constexpr int kFloorHeight = 960;
constexpr char kRasteriserThreads[] = "LP_NUM_THREADS";

/// The software rasteriser's threads that the game's window of the bare window's size paints with; none where the
/// driver is left to choose.
std::optional<int> floorThreads() {
    return engine::rasteriserThreads(kFloorWidth, kFloorHeight, static_cast<int>(std::thread::hardware_concurrency()),
                                     std::getenv(kRasteriserThreads));
}

/// Runs the bare window beside the game, and reads its two figures. With `picture` the window also draws a picture in
/// each frame.
Result<std::pair<double, double>> measureFloor(bool picture = false) {
    const TempFolder folder;
    const std::string out = folder / "floor.txt";
    const std::string floor = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_floor").string();
    const std::optional<int> threads = floorThreads();
    const std::string command =
        fmt::format("{}{} {} {} {} > {}", threads ? fmt::format("{}={} ", kRasteriserThreads, *threads) : "", floor,
                    kFloorSettleSeconds, kFloorSeconds, picture ? "picture" : "", out);
    if (std::system(command.c_str()) != 0) return fail("the bare window did not run: {}", floor);
    const Result<std::string> text = file::read(out);
    if (!text) return text.failure();
    double cpu = 0, rss = 0;
    if (std::sscanf(text->c_str(), "floor_cpu_percent %lf\nfloor_rss_mb %lf", &cpu, &rss) != 2) {
        return fail("the bare window said {}", *text);
    }
    return std::pair{cpu, rss};
}

/// The bare window in a process of its own that stays hidden between rounds, so that it can be measured again and
/// again beside the game without starting anew.
class BareWindow {
public:
    static Result<BareWindow> start() {
        int toIt[2], fromIt[2];
        if (pipe(toIt) != 0 || pipe(fromIt) != 0) return fail("no pipe to the bare window");
        const std::string floor =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_floor").string();
        // The bare window paints with as many of the rasteriser's threads as the game does, so that the two are
        // weighed alike: its waking fifteen threads for a cleared frame cost more than a drag's drawing on two. The
        // child alone takes the setting, with its environment; the game's own window chooses for itself.
        // Made before the fork, as the child of a process with threads may not allocate.
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
        if (const std::optional<int> threads = floorThreads()) {
            environment.push_back(fmt::format("{}={}", kRasteriserThreads, *threads));
        }
        std::vector<char*> variables;
        for (std::string& variable : environment) variables.push_back(variable.data());
        variables.push_back(nullptr);
        char name[] = "bench_floor", mode[] = "rounds";
        char* const arguments[] = {name, mode, nullptr};
        const pid_t child = fork();
        if (child < 0) return fail("the bare window did not start");
        if (child == 0) {
            dup2(toIt[0], STDIN_FILENO);
            dup2(fromIt[1], STDOUT_FILENO);
            for (const int end : {toIt[0], toIt[1], fromIt[0], fromIt[1]}) close(end);
            execve(floor.c_str(), arguments, variables.data());
            _exit(127);
        }
        close(toIt[0]);
        close(fromIt[1]);
        BareWindow bare;
        bare.m_child = child;
        bare.m_in = fdopen(toIt[1], "w");
        bare.m_out = fdopen(fromIt[0], "r");
        return bare;
    }

    BareWindow(BareWindow&& other) noexcept
        : m_child(std::exchange(other.m_child, -1)),
          m_in(std::exchange(other.m_in, nullptr)),
          m_out(std::exchange(other.m_out, nullptr)) {}
    BareWindow& operator=(BareWindow&&) = delete;
    ~BareWindow() { (void)finish(); }

    /// The share of a core that it used over `seconds` of frames, after `settle` of them.
    Result<double> round(double settle, double seconds) {
        fmt::print(m_in, "{} {}\n", settle, seconds);
        std::fflush(m_in);
        double cpu = 0;
        if (std::fscanf(m_out, " floor_cpu_percent %lf", &cpu) != 1) return fail("the bare window stopped");
        return cpu;
    }

    /// Ends it, and returns its peak memory.
    Result<double> finish() {
        if (m_child < 0) return fail("the bare window has ended");
        std::fclose(std::exchange(m_in, nullptr));
        double rss = 0;
        const bool read = std::fscanf(m_out, " floor_rss_mb %lf", &rss) == 1;
        std::fclose(std::exchange(m_out, nullptr));
        int status = 0;
        waitpid(std::exchange(m_child, -1), &status, 0);
        if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail("the bare window did not end well");
        return rss;
    }

private:
    BareWindow() = default;

    pid_t m_child = -1;
    FILE* m_in = nullptr;
    FILE* m_out = nullptr;
};

/// A fast drag along `path`, forth and back, a point a tick.
std::function<void(int)> dragThrough(engine::StageWindow& window, std::vector<Vec2> path) {
    return [&window, path = std::move(path)](int tick) {
        const int period = 2 * static_cast<int>(path.size()) - 2;
        const int phase = tick % period;
        const int index = phase < static_cast<int>(path.size()) ? phase : period - phase;
        if (tick == 0) window.pushMouse(path.front(), engine::MouseStep::Down);
        window.pushMouse(path[index], engine::MouseStep::Move);
    };
}

/// A mini game alone over the home screen, as its host shows it to a player who has been through its lesson.
template <class T>
T* showMiniGame(drive::Driver& driver, std::string_view name) {
    const minigames::MiniGame& game = *minigames::miniGameNamed(name);
    core::store().set(game.tutorialDone, true);
    engine::Node* ground = driver.mainLayer().addChild(
        engine::ColorRect::create(game_ui::Themes::getThemeColor(15), engine::Stage::get().size()), 30);
    ground->setName(drive::Driver::kMiniGameStandIn);
    return dynamic_cast<T*>(ground->addChild(minigames::createSubGame(name), game.hostZ));
}

/// A player's pace through a run: a tap each `kTicksATap` ticks, on the fullest plate that takes the slice shown.
/// `taps` counts them.
std::function<void(int)> tapSlices(engine::StageWindow& window, const minigames::slices::SlicesGameLayer& layer,
                                   int& taps) {
    constexpr int kTicksATap = 36;
    return [&window, &layer, &taps, pressed = std::optional<Vec2>()](int tick) mutable {
        if (tick % kTicksATap == 1 && pressed)
            window.pushMouse(*std::exchange(pressed, std::nullopt), engine::MouseStep::Up);
        if (tick % kTicksATap != 0) return;
        const std::optional<int> best = layer.rules().fullestTakingTarget();
        if (!best) return;
        pressed = layer.target(*best).layout().worldPosition();
        window.pushMouse(*pressed, engine::MouseStep::Down);
        ++taps;
    };
}

/// A run of Pie Slices has ended once its last slice has landed and the end has been told.
std::function<bool()> slicesEnded(const minigames::slices::SlicesGameLayer& layer) {
    return [&layer] { return !layer.rules().canGoOn() && !layer.isMoving() && !minigames::hub().m_canClick; };
}

/// A piece carried from its slot to the first place that takes it, from the top left, over some 0.3 s, and the next
/// as soon as it has landed.
std::function<void(int)> placePieces(engine::StageWindow& window, const minigames::blocks::BlockGameLayer& layer) {
    namespace blocks = minigames::blocks;
    constexpr int kCarryTicks = 12;
    constexpr int kTicksAPiece = 24;
    return [&window, &layer, from = Vec2(), to = Vec2(), carrying = false](int tick) mutable {
        const int phase = tick % kTicksAPiece;
        if (phase == 0) {
            carrying = false;
            for (int slot = 0; slot < 3 && !carrying; ++slot) {
                if (!layer.item(slot) || !layer.item(slot)->m_canTouch) continue;
                for (int row = 0; row < blocks::kSide && !carrying; ++row) {
                    for (int col = 0; col < blocks::kSide && !carrying; ++col) {
                        if (!layer.rules().canDrop(slot, {row, col})) continue;
                        from = layer.item(slot)->touchLayout().worldPosition();
                        to = layer.fingerFor(slot, {row, col});
                        carrying = true;
                    }
                }
            }
            if (carrying) window.pushMouse(from, engine::MouseStep::Down);
        } else if (carrying && phase <= kCarryTicks) {
            const float along = static_cast<float>(phase) / kCarryTicks;
            window.pushMouse(from + (to - from) * along, engine::MouseStep::Move);
            if (phase == kCarryTicks) window.pushMouse(to, engine::MouseStep::Up);
        }
    };
}

}  // namespace

Status measureWindow() {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) {
        fmt::print(stderr, "the window group is skipped: no display (start Xvfb and set DISPLAY)\n");
        return {};
    }
    // A sound device as a player has one, which the game opens for its first sound: a machine without one would
    // leave the sound thread out of the figures.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const Result<std::pair<double, double>> floorBefore = measureFloor();
    if (!floorBefore) return floorBefore.failure();

    // From the start of a process to the home screen, and from there into a level, in a process of its own.
    double homeMs = 0, levelMs = 0;
    {
        const TempFolder folder;
        const std::string out = folder / "times.txt";
        const auto start = Clock::now().time_since_epoch().count();
        const std::string arguments = fmt::format("{} {} {}", folder / "data", start, out);
        const bool ran = drive::ChildProcess([&] {
                             return !execl("/proc/self/exe", "bench", kHomeInWindowFlag, arguments.c_str(), nullptr);
                         }).succeeded();
        const Result<std::string> text = file::read(out);
        if (!ran || !text || std::sscanf(text->c_str(), "%lf %lf", &homeMs, &levelMs) != 2) {
            return fail("the game in its window did not reach a level");
        }
    }

    const TempFolder folder;
    drive::Driver driver({.dataDir = folder / "first"});
    Result<std::unique_ptr<engine::StageWindow>> opened = engine::StageWindow::open(gameWindow());
    if (!opened) return opened.failure();
    engine::StageWindow& window = **opened;

    Spread idle;
    Spread wakes;
    int screen = 0;
    int quiet = 0;
    const char* only = std::getenv("ZEPHYRNOOK_WINDOW_SCREENS");
    for (const drive::Screen& shown : drive::allScreens()) {
        if (only && shown.name.find(only) == std::string::npos) continue;
        driver.startAfresh({.dataDir = folder / fmt::format("screen-{}", screen++)});
        if (!driver.open(shown.name)) return fail("the screen {} did not open", shown.name);
        driver.wait(kArrivalSeconds);
        const Share share = runAndMeasure(window, kSettleSeconds, kRestSeconds);
        idle.add(share.percent, shown.name);
        wakes.add(share.switchesPerSecond, shown.name);
        if (share.percent < 1) ++quiet;
        Log::info(
            "{} at rest: {:.2f} % of a core, {:.0f} switches, {:.1f} frames and {:.0f} thousand pixels a second; "
            "{:.1f} MB of heap in use, a peak of {:.1f} MB so far",
            shown.name, share.percent, share.switchesPerSecond, share.framesPerSecond, share.pixelsPerSecond / 1000,
            heapInUseMegabytes(), peakMegabytes());
    }

    // The home screen in every theme, for the memory that their pictures take.
    for (int theme = 0; theme < kThemeCount; ++theme) {
        driver.startAfresh({.dataDir = folder / fmt::format("theme-{}", theme)});
        driver.useTheme(theme);
        if (!driver.open("home-games")) return fail("the home screen did not open in theme {}", theme);
        runAndMeasure(window, kBoardSettleSeconds, 0);
        Log::info("the home screen in theme {}: {:.1f} MB of heap in use, a peak of {:.1f} MB so far", theme,
                  heapInUseMegabytes(), peakMegabytes());
    }

    // Each drag is weighed against the bare window in rounds just before, between and after its own: a machine's
    // speed drifts over a run of half an hour by more than the limit's margin, and over a few seconds by little.
    Result<BareWindow> bare = BareWindow::start();
    if (!bare) return bare.failure();
    if (const Result<double> warm = bare->round(kFloorSettleSeconds, kRoundSeconds); !warm) return warm.failure();
    double floorSum = 0;
    int floorRuns = 0;
    Spread drag;
    Spread dragRatio;
    const char* games = std::getenv("ZEPHYRNOOK_WINDOW_GAMES");
    std::vector<std::string_view> played(std::begin(kFamilyGames), std::end(kFamilyGames));
    for (const minigames::MiniGame& mini : minigames::miniGames()) played.push_back(mini.name);
    for (const std::string_view game : played) {
        if (games && std::string_view(games).find(game) == std::string_view::npos) continue;
        driver.startAfresh({.dataDir = folder / fmt::format("drag-{}", game)});
        std::function<void(int)> finger;
        // Where a whole run is played, the rounds go on until it has ended.
        std::function<bool()> ended;
        const minigames::slices::SlicesGameLayer* slices = nullptr;
        int taps = 0;
        if (game == minigames::kSlices) {
            driver.home();
            slices = showMiniGame<minigames::slices::SlicesGameLayer>(driver, game);
            if (!slices) return fail("the mini game {} did not open", game);
            finger = tapSlices(window, *slices, taps);
            ended = slicesEnded(*slices);
        } else if (minigames::miniGameNamed(game)) {
            driver.home();
            const auto* layer = showMiniGame<minigames::blocks::BlockGameLayer>(driver, game);
            if (!layer) return fail("the mini game {} did not open", game);
            finger = placePieces(window, *layer);
        } else {
            const int package = findGameInfo(game)->classicPackages - 1;
            if (!driver.level(game, kClassicMode, package, kLevelsPerClassicPackage - 1)) {
                return fail("no level of {} opened", game);
            }
            finger = dragThrough(window, driver.fastDragPath());
        }
        int ticks = 0;
        double processor = 0, measured = 0, beside = 0;
        int rounds = 0;
        Share share;
        std::string floors;
        for (; ended ? !ended() && rounds < kMostPlayRounds : rounds < kDragRounds; ++rounds) {
            const Result<double> floorCpu = bare->round(kRoundSettleSeconds, kRoundSeconds);
            if (!floorCpu) return floorCpu.failure();
            beside += *floorCpu;
            floors += fmt::format(" {:.1f}", *floorCpu);
            // The finger stays down between rounds, and each round goes on with the stroke where the last left it. A
            // whole run is measured whole: after its first round, its rounds take up where the last stopped.
            double settle = ended ? 0 : kRoundSettleSeconds;
            if (rounds == 0) settle = kBoardSettleSeconds;
            share = runAndMeasure(
                window, settle, ended ? kPlayRoundSeconds : kRoundSeconds, [&](int) { finger(ticks++); }, ended);
            processor += share.percent * share.seconds;
            measured += share.seconds;
        }
        if (slices) {
            Log::info("{}: a run of {:.1f} s in {} rounds, {} taps, {} points{}", game, measured, rounds, taps,
                      slices->rules().score(), ended() ? "" : ", stopped before its end");
        }
        const Result<double> floorCpu = bare->round(kRoundSettleSeconds, kRoundSeconds);
        if (!floorCpu) return floorCpu.failure();
        // The rounds of the bare window either side weigh half each, as each drag round lies between two of them.
        beside += *floorCpu;
        floors += fmt::format(" {:.1f}", *floorCpu);
        window.pushMouse(engine::Stage::get().size().center(), engine::MouseStep::Up);
        window.run([] { return true; });
        const double dragCpu = processor / std::max(measured, 1e-3);
        const double floorMean = beside / (rounds + 1);
        floorSum += floorMean;
        ++floorRuns;
        drag.add(dragCpu, game);
        dragRatio.add(dragCpu / std::max(floorMean, 0.01), game);
        Log::info(
            "{} dragged: {:.1f} % of a core, against the bare window's{} around its rounds: {:.2f} times; {:.0f} "
            "switches, {:.1f} frames and {:.0f} thousand pixels a second in its last round",
            game, dragCpu, floors, dragCpu / std::max(floorMean, 0.01), share.switchesPerSecond, share.framesPerSecond,
            share.pixelsPerSecond / 1000);
    }
    const Result<double> floorBesideRss = bare->finish();
    if (!floorBesideRss) return floorBesideRss.failure();
    const double floorRss = std::max(floorBefore->second, *floorBesideRss);
    const double rss = peakMegabytes();
    // What a window holds as soon as it draws a picture of its size, which the rasteriser compiles code for: the
    // game's peak less this is what its own screens hold.
    const Result<std::pair<double, double>> pictureFloor = measureFloor(true);
    if (!pictureFloor) return pictureFloor.failure();
    const double floorCpu = floorRuns ? floorSum / floorRuns : 0;

    report("home_ready_ms", homeMs, "ms");
    report("level_ready_ms", levelMs, "ms");
    idle.print("idle_cpu_percent", "%");
    Log::info("{} of {} screens under 1 % of a core at rest", quiet, screen);
    wakes.print("idle_wakeups", "switches/s");
    drag.print("drag_cpu_percent", "%");
    report("floor_cpu_percent", floorCpu, "%");
    report("floor_threads", floorThreads().value_or(0), "threads");
    dragRatio.print("drag_vs_floor", "x");
    report("rss_mb", rss, "MB");
    report("floor_rss_mb", floorRss, "MB");
    report("floor_picture_rss_mb", pictureFloor->second, "MB");
    // Over the window that draws a picture: any window that shows one holds what the rasteriser compiles for it.
    report("rss_vs_floor", rss / std::max(pictureFloor->second, 1.0), "x");
    return {};
}

void startInWindowAndTime(std::string_view arguments) {
    char dataDir[4096] = {}, outFile[4096] = {};
    long long startNs = 0;
    if (std::sscanf(std::string(arguments).c_str(), "%4095s %lld %4095s", dataDir, &startNs, outFile) != 3) {
        drive::ChildProcess::exit(false);
    }
    const auto since = [&] {
        const auto now = Clock::now().time_since_epoch().count();
        return std::chrono::duration<double, std::milli>(Clock::duration(now - startNs)).count();
    };
    if (!engine::files::openWritableFolder(dataDir)) drive::ChildProcess::exit(false);
    app::GameApplication application(dataDir);

    // Watches from the overlay, which outlives the scenes, as the game starts in its window.
    const auto takesTouches = [] {
        return !engine::Stage::get().isFading() && globalData().m_ifClick && globalData().getCanKeyBack();
    };
    std::optional<double> homeMs;
    std::optional<Clock::time_point> levelAsked;
    const engine::Node* lastScene = nullptr;
    double lastTick = 0;
    const auto watch = [&] {
        const double now = since();
        const double lastRan = std::exchange(lastTick, now);
        // Where the time goes, for ZEPHYRNOOK_VERBOSE=1: each scene as it enters, and each tick that came late.
        if (engine::Stage::get().scene() != lastScene) {
            lastScene = engine::Stage::get().scene();
            Log::info("{:.0f} ms: a scene enters", now);
        }
        if (now - lastRan > 100) Log::info("{:.0f} ms: a tick came {:.0f} ms after the one before", now, now - lastRan);
        if (!homeMs && takesTouches()) {
            // The watch runs before the screens' own timers in a tick, and the home screen's last gate is its
            // entrance's timer: it took touches as the tick before this one ended, just after the watch last ran.
            homeMs = lastRan;
            Log::info("{:.0f} ms: the home screen takes touches, seen at {:.0f} ms", lastRan, now);
            auto& home = engine::Stage::get().scene()->get("GameScene").get<game_ui::StartLayer>("StartLayer");
            const int game = globalData().getGameIndexByName(kFamilyGames[0]);
            const int package = findGameInfo(kFamilyGames[0])->classicPackages - 1;
            levelAsked = Clock::now();
            home.openLevel({game, kClassicMode, package, kLevelsPerClassicPackage - 1});
        } else if (homeMs && takesTouches() && !drive::shownNodes().empty()) {
            for (engine::Node* node : drive::shownNodes()) {
                if (!dynamic_cast<IGameBase*>(node)) continue;
                const double levelMs = secondsSince(*levelAsked) * 1000;
                const Status written = file::write(outFile, fmt::format("{:.0f} {:.0f}\n", *homeMs, levelMs));
                drive::ChildProcess::exit(static_cast<bool>(written));
            }
        }
    };
    // Polled every tick, as an update would be, so that it does not keep the loop from resting.
    engine::Stage::get().overlay().every(0, "watch", watch);
    const Status ran = engine::runInWindow(application, gameWindow());
    if (!ran) fmt::print(stderr, "{}\n", ran.error());
    drive::ChildProcess::exit(false);
}

}  // namespace bench
