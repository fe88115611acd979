/*
 * Shows the levels of the current package as a grid of cells and starts the one that is tapped.
 * The cells are built once at scale 0, and dressCell() gives them their look from the progress, as
 * often as that or the theme changes. The scroll view's enabled state tells whether the layer is
 * at rest: the end of the entrance sets it and the exit clears it. On a trial a panel lies over
 * the list and leads to the unlock dialog, until an unlock message ends the trial.
 */
#include "game_ui/selection/SelectLevelLayer.h"

#include <algorithm>

#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/util/Format.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/ScrollView.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/progression/LockGameNews.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/selection/LayoutPart.h"
#include "game_ui/selection/Packages.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

namespace act = engine::act;
using engine::Ease;
using selection::CellState;

// The colours and the wooden cover of a cell in one state.
struct CellLook {
    ThemeColor face;
    ThemeColor number;
    const char* wood;
};

constexpr ThemeColor kOpenCell{8};
constexpr ThemeColor kAheadCell{9};
constexpr ThemeColor kOpenNumber{1901};
constexpr ThemeColor kAheadNumber{1902};

/// By `CellState`.
constexpr CellLook kCellLooks[] = {
    {kOpenCell, kOpenNumber, "theme/woody/wood_levelbg_3.png"},
    {kOpenCell, kOpenNumber, "theme/woody/wood_levelbg_1.png"},
    {kAheadCell, kAheadNumber, "theme/woody/wood_levelbg_2.png"},
};

constexpr char kMarkerName[] = "newIcon";
constexpr char kMedalName[] = "medal";
// The end of the entrance and the start of a level share this name, so outLayerAnimation() can
// cancel whichever is pending.
constexpr char kStepTimer[] = "SelectLevelLayer";
constexpr float kGrowSeconds = 0.4f;
constexpr float kEntranceSeconds = 0.6f;
// Shorter than the 0.4 seconds the cells take to shrink, so the level is opened while they are
// still closing.
constexpr float kStartDelay = 0.3f;
constexpr int kTumblingCells = 5;
constexpr float kMedalScale = 0.72f;

// The name is what dressCell() later uses to find and remove the picture.
void addPicture(engine::Node& cell, const char* name, const char* picture, Vec2 position, float scale = 1) {
    engine::Sprite* sprite = cell.addChild(engine::Sprite::create(picture));
    sprite->setName(name);
    sprite->setPosition(position);
    sprite->setScale(scale);
}

void addNewMarker(engine::Node& cell) {
    switch (globalData().theme()) {
        case Theme::Halloween: return addPicture(cell, kMarkerName, "theme/halloween/wsj_hat.png", {100, 230});
        case Theme::Christmas: return addPicture(cell, kMarkerName, "theme/sd/sd_new.png", {118, 160});
        default: return addPicture(cell, kMarkerName, "uiRes/xg_new.png", {155, 175});
    }
}

engine::Action tumbleIn() {
    // The float divisor keeps the fraction: a draw of 6 waits 0.2 seconds.
    const float wait = Random::shared().below(10) / 30.f;
    return act::sequence({act::delay(wait), act::together({act::scaleTo(kGrowSeconds, 1, Ease::BackOut),
                                                           act::rotateTo(kGrowSeconds, 0, Ease::BackOut)})});
}

}  // namespace

bool SelectLevelLayer::init() {
    m_package = frame::LevelRef::current();
    build({.layout = "gameUI/select_level_layer.csb"});
    // The list must have its final size before initScrollViewItem() lays the cells out by it.
    fitBetween(root(), notchHeight(), bannerHeight());
    if (!selection::hasNodes(root(), {"scrollview"})) return false;
    m_scrollView = &root().get<engine::ScrollView>("scrollview");

    // The panel comes before updateItem(), which scrolls differently when there is one.
    if (globalData().getTryInPackageState()) creatItemAllLock();
    if (!initScrollViewItem()) return false;
    updateItem();
    // The cells stay unseen until inLayerAnimation() lets them grow.
    for (engine::Node* cell : m_cells) cell->setScale(0);

    observe(msg::kUnlockGameInPackage, [this](const std::string& notice) { InSelectLevelUnlockPackage(notice); });
    observe(msg::kUnlockGameInStart, [this](const std::string& notice) { unLockGame(notice); });
    return true;
}

void SelectLevelLayer::onExit() {
    // The trial state is global and would outlast this layer.
    if (m_openLayer.stateExists()) globalData().setTryInPackageState(false);
}

bool SelectLevelLayer::initScrollViewItem() {
    m_geometry = {m_package.levelCount(), m_scrollView->size()};
    m_scrollView->setEnabled(false);
    m_scrollView->setInnerSize({m_geometry.view.width, m_geometry.contentHeight()});
    for (int level = 0; level < m_geometry.levels; ++level) {
        engine::Widget* cell = m_scrollView->content().addChild(selection::loadPart("gameUI/level_item_layer.csb"));
        // A cell without these nodes makes init() fail here, before dressCell() would look them
        // up.
        if (!selection::hasNodes(*cell, {"xg_level", "txt_level"})) return false;
        cell->setName("level" + std::to_string(level));
        cell->setTag(level);
        cell->setPosition(m_geometry.centre(level));
        // Levels count from 0 in the code and from 1 on the screen.
        setFixedText(cell->get("txt_level"), std::to_string(level + 1));
        // No sound here, because btnLevelTouch() and refuseLevel() each play their own.
        onTap(*cell, [this, level] { btnLevelTouch(level); }, {.sound = std::nullopt});
        m_cells.push_back(cell);
    }
    // The handler goes through `m_cells` by level, so it is set once they are all there.
    m_scrollView->onScroll([this] { hideCellsOutOfView(); });
    return true;
}

void SelectLevelLayer::creatItemAllLock() {
    // The trial uses the touch switch and the animations use setEnabled(). isAtRest() reads the
    // latter, so it also works for the panel during a trial.
    m_scrollView->setTouchEnabled(false);
    m_lockPanel = &addLayout("version6.0/level_item_lock.csb", 1);
    m_lockPanel->setName("trialPanel");
    fitBetween(*m_lockPanel, notchHeight(), bannerHeight());
    m_lockTimeline = engine::Timeline::create(*m_lockPanel);
    m_lockTimeline->show(0);
    onTap(m_lockPanel->get<engine::Widget>("root"), [this] {
        // Taps during the entrance or the exit are dropped.
        if (!isAtRest()) return;
        LockGameNews::show(m_package.game, m_package.mode, m_package.package, LockGameType::Unlock);
    });
    updateLocalizationStr();
}

void SelectLevelLayer::updateLocalizationStr() {
    if (!m_lockPanel) return;
    // The tip names the whole game when the package opens with it or has no lock entry of its own,
    // and the package otherwise.
    const bool wholeGame = LockRules::isGameInHome(m_package.mode, m_package.package) ||
                           !locks().find(m_package.game, m_package.mode, m_package.package);
    const std::string name = wholeGame ? localized(m_package.gameTitle()) : m_package.packageName();
    const std::string tip = localized("ItemAllLockTip");
    // A language that puts the name inside its sentence marks the place; the others end with the name.
    const bool namesInside = tip.find("%s") != std::string::npos;
    // With the name "Pack", a tip "Open %s now" becomes "Open Pack now", and a tip "Open" becomes
    // "Open Pack".
    setFixedText(m_lockPanel->get("str"), namesInside ? core::fillMarkers(tip, {name}) : tip + " " + name);
}

void SelectLevelLayer::setThemeSkin() {
    dressCells();
}

// Read anew on each call, so a tap is judged by the trial state and the passed levels of that
// moment.
selection::PackageProgress SelectLevelLayer::progress() const {
    const UIGlobalData& global = globalData();
    return {.levels = m_geometry.levels,
            .passed = global.getGamePassLevelNew(m_package.game, m_package.mode, m_package.package),
            .lastPassed = global.getLastGamePassedLevelIndex(m_package.game, m_package.mode, m_package.package),
            .onTrial = global.getTryInPackageState()};
}

void SelectLevelLayer::updateItem() {
    globalData().m_ifRefreshLevelItem = false;
    dressCells();
    // On a trial -1 takes the place of the last passed level, so earlier progress does not move
    // the list.
    m_scrollView->setContentPosition({0, m_geometry.scrollFor(m_lockPanel ? -1 : progress().lastPassed)});
}

void SelectLevelLayer::dressCells() {
    // One reading serves the whole pass, so the cells are dressed from the same counts.
    const selection::PackageProgress now = progress();
    for (int level = 0; level < now.levels; ++level) dressCell(level, now);
}

void SelectLevelLayer::dressCell(int level, const selection::PackageProgress& progress) {
    engine::Node& cell = *m_cells[level];
    const bool passed = frame::LevelRef{m_package.game, m_package.mode, m_package.package, level}.isPassed();
    const CellState state = progress.stateOf(level, passed);
    // The state's number is the index, so the table must keep the order of `CellState`.
    const CellLook& look = kCellLooks[static_cast<int>(state)];
    setThemeColor(cell.get("xg_level"), look.face);
    setThemeColor(cell.get("txt_level"), look.number);
    setWoodCover(cell.get("wood_bg"), look.wood);

    // Cells are dressed again after a theme change or an unlock, so the old medal and marker go
    // first and do not pile up.
    cell.removeChild(kMedalName);
    cell.get("txt_level").setVisible(!progress.showsMedal(level));
    if (progress.showsMedal(level)) {
        // The medal takes the place of the number, which is hidden above.
        addPicture(cell, kMedalName, selection::medalPicture(m_package.mode), cell.get("txt_level").position(),
                   kMedalScale);
    }
    cell.removeChild(kMarkerName);
    if (state == CellState::Next) addNewMarker(cell);
    // The marker reaches over the neighbours.
    cell.setZOrder(state == CellState::Next ? 1 : 0);
}

void SelectLevelLayer::hideCellsOutOfView() {
    const float scroll = m_scrollView->contentPosition().y;
    // cellsInView() relies on this visibility, and through it both animations do.
    for (int level = 0; level < m_geometry.levels; ++level)
        m_cells[level]->setVisible(m_geometry.isInView(level, scroll));
}

std::vector<engine::Node*> SelectLevelLayer::cellsInView() const {
    // A copy, since the caller shuffles it while `m_cells` must stay in level order.
    std::vector<engine::Node*> shown = m_cells;
    std::erase_if(shown, [](const engine::Node* cell) { return !cell->isVisible(); });
    return shown;
}

void SelectLevelLayer::inLayerAnimation() {
    for (engine::Node* cell : m_cells) {
        cell->stopAllActions();
        // Cells in view start from nothing. Those out of view get their full size at once, as no
        // animation will run on them and they may be scrolled in later.
        cell->setScale(cell->isVisible() ? 0 : 1);
        cell->setRotation(0);
    }
    std::vector<engine::Node*> shown = cellsInView();
    Random::shared().shuffle(shown);
    for (int i = 0; i < std::ssize(shown); ++i) {
        // After the shuffle the first five are a random pick. They start turned, and tumbleIn()
        // brings them upright as they grow.
        if (i < kTumblingCells) shown[i]->setRotation(Random::shared().between(90, 359));
        shown[i]->run(i < kTumblingCells ? tumbleIn() : act::scaleTo(kGrowSeconds, 1, Ease::BackOut));
    }
    if (m_lockPanel) m_lockTimeline->play("open");
    after(kEntranceSeconds, kStepTimer, [this] {
        globalData().m_ifClick = true;
        m_scrollView->setEnabled(true);
    });
}

void SelectLevelLayer::outLayerAnimation() {
    // Without this an entrance cut short would turn the list on again during the exit.
    cancel(kStepTimer);
    m_scrollView->setEnabled(false);
    // A list that still coasts would bring whole cells into view.
    m_scrollView->setContentPosition(m_scrollView->contentPosition());
    for (engine::Node* cell : cellsInView()) {
        cell->stopAllActions();
        cell->run(act::scaleTo(kGrowSeconds, 0, Ease::BackIn));
    }
    if (m_lockPanel) m_lockTimeline->play("close");
}

bool SelectLevelLayer::isAtRest() const {
    return m_scrollView->isEnabled();
}

void SelectLevelLayer::btnLevelTouch(int level) {
    // Refused before anything changes, so the list stays usable.
    if (!progress().canPlay(level)) return refuseLevel(level);
    UIGlobalData& global = globalData();
    global.m_ifClick = false;
    global.stopBgMusic();
    sdkTool().myGameAnalyticsEvent("Process:PlayGame:" + global.getGameAndPackName());
    core::play(Sfx::Button);
    selection::flash(m_cells[level]->get("xg_mask"));
    // This must come before the timer below is set, because it cancels `kStepTimer`. It also ends
    // the rest state.
    outLayerAnimation();
    engine::notify(msg::kHalloweenTreeOut);
    after(kStartDelay, kStepTimer, [this, level] {
        if (m_inGameFunc) m_inGameFunc(level);
    });
    sdkTool().offerBigAd(platform::AdPlace::Level);
}

void SelectLevelLayer::refuseLevel(int level) {
    constexpr int kShake = 7;
    constexpr float kTurn = 0.05f;
    engine::Node& cell = *m_cells[level];
    // Only an earlier shake is stopped, by its tag, so a growing cell keeps growing. It may have
    // stopped at a tilt, hence the reset to 0.
    cell.stopActions(kShake);
    cell.setRotation(0);
    core::play(Sfx::Refused);
    // Five turns of 0.05 seconds swing ever less, from 9 degrees to 0, and take a quarter of a
    // second.
    cell.run(act::sequence({act::rotateTo(kTurn, 9), act::rotateTo(kTurn, -9), act::rotateTo(kTurn, 6),
                            act::rotateTo(kTurn, -4), act::rotateTo(kTurn, 0)}),
             kShake);
}

void SelectLevelLayer::InSelectLevelUnlockPackage(const std::string& notice) {
    const std::optional<frame::LevelRef> named = selection::readNotice(notice);
    // Game, mode and package must all match, as the notice may be about another package.
    if (named && named->game == m_package.game && named->mode == m_package.mode &&
        named->package == m_package.package) {
        endTrial();
    }
}

void SelectLevelLayer::unLockGame(const std::string& notice) {
    const std::optional<frame::LevelRef> named = selection::readNotice(notice);
    if (!globalData().m_ifInGame || !named || named->game != m_package.game) return;
    // In classic mode the unlocked game ends the trial straight away. In another mode the package
    // may have a lock of its own, so the rules are asked first.
    if (m_package.mode == kClassicMode || !locks().isGameLocked(m_package.game, m_package.mode, m_package.package)) {
        endTrial();
    }
}

void SelectLevelLayer::endTrial() {
    // The state is cleared before the cells are dressed, because progress() reads it.
    globalData().setTryInPackageState(false);
    dressCells();
    m_scrollView->setTouchEnabled(true);
    // More than one message can lead here. A later call finds no panel and stops.
    if (!m_lockPanel) return;
    // The panel is still there while it fades and must not open the dialog any more.
    m_lockPanel->get<engine::Widget>("root").setTouchEnabled(false);
    // The pointer is cleared at once, so a language change or an exit during the 0.4 seconds of
    // fading leaves the panel alone. It then removes itself.
    std::exchange(m_lockPanel, nullptr)->run(act::sequence({act::fadeOut(kGrowSeconds), act::removeSelf()}));
}

}  // namespace game_ui
