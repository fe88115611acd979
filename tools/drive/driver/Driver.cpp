/*
 * Runs the game in a headless host and plays it by touches and keys. Steps look nodes up among the
 * shown ones, wait on the host's clock until a condition holds, then send input at the nodes'
 * middles. What the game is doing is read from its own globals: the stage, the global data and the
 * list of open layers. level() and open() start from home(), and solve() plays the strokes that
 * the open board plans. A failed step logs its reason through failed(), whose false becomes the
 * step's answer.
 */
#include "drive/driver/Driver.h"

#include <algorithm>

#include <fmt/ranges.h>
#include <glm/glm.hpp>

#include "app/GameApplication.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/config/Setting.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/NodeSearch.h"
#include "drive/driver/screens/Screens.h"
#include "engine/files/Files.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "frame/IGameBase.h"
#include "frame/InGameLayer.h"
#include "game_ui/common/Popup.h"
#include "game_ui/home/StartLayer.h"
#include "platform/desktop/Panel.h"

namespace drive {
namespace {

using game_ui::globalData;

constexpr std::string_view kHomeLayer = "StartLayer";
constexpr std::string_view kGiftBox = "EveryDayCoins/g2";
constexpr std::string_view kMainLayer = "GameScene";

template <class... Args>
bool failed(fmt::format_string<Args...> format, Args&&... args) {
    Log::error(format, std::forward<Args>(args)...);
    return false;
}

bool succeeded(const Status& status) {
    return status || failed("{}", status.error());
}

// A fade, the click flag or the back key flag can each hold input up alone, so all three are
// asked.
bool takesInput() {
    return !engine::Stage::get().isFading() && globalData().m_ifClick && globalData().getCanKeyBack();
}

// Looks only at the overlay's direct children, not deeper.
bool showsStandInPanel() {
    return std::ranges::any_of(engine::Stage::get().overlay().children(), [](const auto& node) {
        return dynamic_cast<const platform::desktop::Panel*>(node.get()) != nullptr;
    });
}

// Starts with the node itself, so the overlay counts as lying on itself. Null answers false, which
// lets tap() pass on a lookup that found nothing.
bool liesOnOverlay(const engine::Node* node) {
    for (; node; node = node->parent()) {
        if (node == &engine::Stage::get().overlay()) return true;
    }
    return false;
}

}  // namespace

Driver::Driver(const Options& options) : m_host(options.pixels) {
    start(options);
}

void Driver::startAfresh(const Options& options) {
    // The host closes while the application it runs still exists. The overrides go next, since
    // start() only ever turns the notch on and would otherwise inherit it from a run on a tall
    // screen.
    m_host.close();
    m_application.reset();
    core::clearOverriddenSettings();
    start(options);
}

void Driver::start(const Options& options) {
    m_application = std::make_unique<app::GameApplication>(options.dataDir);
    // Cleared before the early return below, so that a restart whose folder cannot be opened does
    // not still count as started.
    m_started = false;
    // Clock and random numbers are set before `prepare` and the game's start, so that both already
    // see the run's own date and seed.
    Clock::set(options.date);
    Random::shared().seed(options.seed);
    m_host.audio().setChecksFiles(true);
    if (!succeeded(engine::files::openWritableFolder(options.dataDir))) return;
    // The same phone wherever this runs.
    core::overrideSetting("standin.language", "en");
    core::overrideSetting("standin.country", "US");
    // Shared pictures stay with the run, out of the pictures folder of whoever runs it.
    core::overrideSetting("standin.pictures", options.dataDir + "/Pictures");
    if (options.pixels == kTallScreen) core::overrideSetting("standin.notch", "on");
    if (options.prepare) options.prepare();
    m_started = succeeded(m_host.start(*m_application));
}

// Members go in reverse order of declaration: m_host is declared after m_application and so is
// destroyed first, while the application still exists. Keep that order in the header.
Driver::~Driver() = default;

bool Driver::waitUntil(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds) {
    return m_host.waitUntil(condition, timeoutSeconds) || failed("waited in vain for {}; open: {}", what, layers());
}

bool Driver::finishHeldWork() {
    return m_host.finishHeldWork() || failed("a worker still holds the clock; open: {}", layers());
}

bool Driver::ready() {
    return waitUntil("the game to take touches", takesInput);
}

bool Driver::waitFor(std::string_view layer) {
    // The list may be empty, and back() on an empty vector is undefined, so emptiness is tested
    // first.
    return waitUntil(layer, [&] { return takesInput() && !layers().empty() && layers().back() == layer; });
}

bool Driver::home() {
    if (!waitUntil("the main scene", [] { return globalData().getCanKeyBack(); })) return false;
    // The scene may be another one still, as during a reload.
    const engine::Node* scene = engine::Stage::get().scene();
    const engine::Node* main = scene ? scene->find(kMainLayer) : nullptr;
    if (engine::Node* standIn = main ? main->child(kMiniGameStandIn) : nullptr) standIn->removeFromParent();

    // Bounds the loop, so that a screen which the back key cannot leave ends in an error. Rounds
    // that only see the layers change count too.
    constexpr int kMostSteps = 30;
    const auto wantsGiftPicked = [&] {
        return layers().back() == "EveryDayCoins" && shows(kGiftBox) && !shows("EveryDayCoins/ok");
    };
    const auto canAct = [&] { return takesInput() || showsStandInPanel() || wantsGiftPicked(); };
    for (int i = 0; i < kMostSteps && waitUntil("the game to take touches", canAct); ++i) {
        // The next start pop-up comes a moment after the home screen or the pop-up before it.
        const auto before = layers();
        wait(1);
        if (showsStandInPanel()) {
            back();
            continue;
        }
        if (wantsGiftPicked()) tap(*find(kGiftBox));
        // `before` is a copy, as layers() refers to the live list. If the list changed during the
        // second's wait, or input is held up, this round does nothing more and the next looks
        // again. Home therefore counts only after a second in which no layer came or went.
        if (!takesInput() || layers() != before) continue;
        if (layers().back() == kHomeLayer) return true;
        // In play the back key only opens and closes the pause menu; so it does in a mini game.
        if (layers().back() == "PauseLayer") {
            tap("PauseLayer/home");
        } else if (layers().back() == "SubPauseLayer") {
            tap("SubPauseLayer/home");
        } else if (layers().back() == "ChristmasShow") {
            tap("ChristmasShow/center");
        } else if (layers().back() == "PrivacyPolicy") {
            tap("PrivacyPolicy/videoBtn");
        } else if (shows("CloudChoiceDialog") || shows("CloudConfirmDialog")) {
            // While localBt is shown it is tapped, keeping to the local side of the choice;
            // without it the confirm dialog is answered with yes.
            tap(shows("localBt") ? "localBt" : "CloudConfirmDialog/yesBt");
        } else {
            back();
        }
    }
    return failed("found no way home; open: {}", layers());
}

bool Driver::tap(std::string_view path) {
    if (!waitUntil(path, [&] { return shows(path); })) return false;
    // Some buttons act while the screen behind them is busy, so readiness is hoped for but not required. A stand-in
    // panel takes its touches while the game waits for its answer, so it is tapped at once.
    if (!liesOnOverlay(find(path))) m_host.waitUntil(takesInput, 3);
    // Looked up again, because the game ran during the wait above and may have removed or replaced
    // the node, which would leave an earlier pointer dangling.
    engine::Node* node = find(path);
    if (!node) return failed("{} went before it could be tapped", path);
    tap(*node);
    return true;
}

void Driver::tap(engine::Node& node) {
    // Goes from the innermost list outwards, so that a list within a list is scrolled too. The
    // bounds are read only after the loop, since scrolling moves the node.
    for (engine::Node* above = node.parent(); above; above = above->parent()) {
        if (auto* list = dynamic_cast<engine::ScrollView*>(above)) list->reveal(node);
    }
    tap(node.worldBounds().center());
}

void Driver::tapTogether(engine::Node& first, engine::Node& second) {
    engine::Input& input = engine::Stage::get().input();
    const Vec2 points[] = {first.worldBounds().center(), second.worldBounds().center()};
    // Both fingers go down before either is lifted, so the game sees them held together.
    for (int finger : {0, 1}) input.touchBegan(finger, points[finger]);
    for (int finger : {0, 1}) input.touchEnded(finger, points[finger]);
    m_host.wait(0);
}

bool Driver::level(std::string_view game, int mode, int package, int index) {
    const int gameIndex = globalData().getGameIndexByName(game);
    // An unknown name fails here, before any time is spent on the way home.
    if (gameIndex < 0) return failed("there is no game named {}", game);
    if (!home()) return false;
    // Needs the home() above: the start layer is looked up below the main layer, and mainLayer()
    // needs a scene.
    mainLayer().get<game_ui::StartLayer>(kHomeLayer).openLevel({gameIndex, mode, package, index});
    // A package may show how to play over one of its levels, once ever; the player closes it and plays on.
    const auto inFront = [&](std::string_view layer) { return !layers().empty() && layers().back() == layer; };
    if (!waitUntil("InGameLayer", [&] { return takesInput() && (inFront("InGameLayer") || inFront("HelpLayer")); })) {
        return false;
    }
    if (inFront("HelpLayer")) {
        // Being last in the list of layers is not enough for the tap: the popup itself must also
        // report that it is open. It is looked up anew at each check, so no pointer is kept while
        // the game runs.
        const auto settled = [&] {
            const auto* help = find<game_ui::Popup>("HelpLayer");
            return help && help->isOpen() && takesInput();
        };
        if (!waitUntil("the page of how to play", settled) || !tap("HelpLayer/ok") || !waitFor("InGameLayer")) {
            return false;
        }
    }
    return puzzle() || failed("{} {} {} {} has no puzzle", game, mode, package, index);
}

// Changes the stored theme and the running one together. The index is set before the skin is
// loaded and before theme() is read for the colour model, as both follow the theme in force.
void Driver::useTheme(int theme) {
    core::store().set(key::kTheme, theme);
    globalData().setThemeIndex(theme);
    globalData().LoadMapSkinDef();
    RuntimeParam::getInstance()->setColorModel(globalData().theme());
}

void Driver::play(const frame::ProbeStroke& stroke) {
    if (stroke.points.size() == 1) return tap(stroke.points.front());
    drag(stroke.points);
}

bool Driver::solve() {
    // Held by a Ref rather than a bare pointer, since the strokes run the game and the board is
    // still asked afterwards whether it is solved.
    const engine::Ref<IGameBase> board = puzzle();
    if (!board) return failed("no puzzle is open");
    // Each round plays what the probe plans from where it finds the board, so a later one mends what went otherwise.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds && !board->isSolved(); ++round) {
        // A lesson may end on the page of how to play, which the player closes before going on.
        if (round > 0 && isOpen("HelpLayer") && !(tap("HelpLayer/ok") && waitFor("InGameLayer"))) return false;
        std::vector<frame::ProbeStroke> strokes;
        const auto plan = [&] { strokes = board->solvingStrokes(); };
        // Whatever was given to planThrough() must call `plan` before it returns. Otherwise
        // `strokes` stays empty, which in the first round reads as a puzzle with no way to solve
        // it.
        m_planThrough ? m_planThrough(plan) : plan();
        // No strokes in the first round is a failure. In a later round it only means that nothing
        // is left to play, and the wait below decides.
        if (strokes.empty()) {
            if (round == 0) return failed("{} tells no way to solve it", globalData().gameName(globalData().m_curGame));
            break;
        }
        for (const frame::ProbeStroke& stroke : strokes) play(stroke);
    }
    // The board may count as solved only some time after the last stroke, so this waits rather
    // than asking once.
    return waitUntil("the level to be solved", [&] { return board->isSolved(); });
}

bool Driver::open(std::string_view name) {
    const Screen* screen = findScreen(name);
    if (!screen) return failed("there is no screen named {}", name);
    // Taken before home(), so that an error logged on the way there fails the step as well. Any
    // error logged counts, whoever logs it.
    const int errors = Log::errorCount();
    if (!screen->beforeHome && !home()) return false;
    screen->open(*this);
    wait(screen->settleSeconds);
    return Log::errorCount() == errors;
}

engine::Node* Driver::find(std::string_view path) const {
    return findShown(path);
}

std::string Driver::text(std::string_view path) const {
    if (engine::Node* root = find(path)) {
        // The list begins with the root, so a label at the path itself comes before those below
        // it.
        for (const engine::Node* node : shownNodes(*root)) {
            if (const auto* label = dynamic_cast<const engine::Label*>(node)) return label->text();
        }
    }
    Log::error("no text is shown at {}", path);
    return {};
}

// Takes the first board in tree order, with the scene searched before the overlay.
IGameBase* Driver::puzzle() const {
    for (engine::Node* node : shownNodes()) {
        if (auto* board = dynamic_cast<IGameBase*>(node)) return board;
    }
    return nullptr;
}

std::vector<Vec2> Driver::fastDragPath() const {
    std::vector<Vec2> longest;
    if (IGameBase* board = puzzle()) {
        for (const frame::ProbeStroke& stroke : board->solvingStrokes()) {
            if (stroke.points.size() > longest.size()) longest = stroke.points;
        }
    }
    // Drops the last tenth of the points, and at least one: 25 points become 23, and 5 become 4. A
    // stroke of two points is left whole, as one point would be no drag.
    if (longest.size() > 2) longest.resize(longest.size() - std::max<size_t>(1, longest.size() / 10));
    // Reached when no puzzle is open, or when its strokes are single taps or there are none.
    if (longest.size() < 2) {
        const Vec2 middle = engine::Stage::get().size().center();
        longest = {middle + Vec2(-300, -300), middle + Vec2(300, 300)};
    }
    std::vector<Vec2> path;
    for (size_t i = 1; i < longest.size(); ++i) {
        // The division is cut to a whole number, so the points lie 40 units apart or somewhat
        // more: 100 units give 2 steps of 50. A stretch shorter than 40 would give 0 and is raised
        // to 1, which keeps its starting point.
        const int steps = std::max(1, static_cast<int>(glm::distance(longest[i - 1], longest[i]) / 40));
        for (int step = 0; step < steps; ++step)
            path.push_back(glm::mix(longest[i - 1], longest[i], static_cast<float>(step) / steps));
    }
    // Each stretch leaves out its own end, which the next one begins with, so the very last point
    // is added here.
    path.push_back(longest.back());
    return path;
}

// There must be a scene already, as the pointer is not checked.
engine::Node& Driver::mainLayer() const {
    return engine::Stage::get().scene()->get(kMainLayer);
}

const std::vector<std::string>& Driver::layers() const {
    return globalData().m_openLayers;
}

bool Driver::isOpen(std::string_view layer) const {
    return std::ranges::count(layers(), layer) > 0;
}

int Driver::coins() const {
    return core::store().get(key::kCoins);
}

std::string Driver::tree() const {
    return describeTree();
}

bool Driver::shot(const std::string& file) {
    // A failed capture and a failed save both end in succeeded(), which logs the error.
    const Result<engine::Image> image = m_host.screenshot();
    return succeeded(image ? image->savePng(file) : image.failure());
}

}  // namespace drive
