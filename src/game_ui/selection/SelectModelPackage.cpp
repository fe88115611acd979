/*
 * Leads the player from a game's package cards through a level grid into a puzzle and back.
 * `m_phase` keeps the steps apart: `beginMoving` shuts out taps, `after` schedules what follows an
 * animation, and arriving at the cards or the grid lets taps in again. The chosen mode, package
 * and level travel through `globalData()`, so they are written before the title, grid or puzzle
 * that depends on them. The puzzle reports back through four callbacks, and notices take overlays
 * off cards, start a package trial or close the list.
 */
#include "game_ui/selection/SelectModelPackage.h"

#include "core/data/ConfigRecords.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "frame/Analytics.h"
#include "frame/InGameLayer.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/selection/CardList.h"
#include "game_ui/selection/LayoutPart.h"
#include "game_ui/selection/Packages.h"
#include "game_ui/selection/SelectLevelLayer.h"
#include "game_ui/selection/rules/TileLooks.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

namespace act = engine::act;
using frame::LevelRef;

/// The lists lie behind the layout, so that the tabs' hand reaches over them.
constexpr int kListZ = -1;
constexpr float kTimelineSpeed = 2;

// Seconds from one step of the road to the next.
constexpr float kCardToGrid = 0.8f;
constexpr float kCellToGame = 0.6f;
constexpr float kGameToGrid = 0.5f;
constexpr float kGridToCards = 0.6f;
constexpr float kTitleToTabs = 0.5f;
constexpr float kCardsToExit = 0.5f;
constexpr float kUnlockFade = 0.3f;
constexpr float kUnderPuzzleSeconds = 0.5f;

}  // namespace

bool SelectModelPackage::init() {
    setName(kName);
    m_game = globalData().m_curGame;
    build({.layout = "beta3/selectModelPackage.csb", .layer = kName, .back = msg::kSelectLevelBack});
    // Fails before `m_tabs` exists, so nothing that dereferences it may be hooked up above this
    // check.
    if (!selection::hasNodes(root(), {"buttom/back", "model_1", "model_2"})) return false;

    fitBetween(root(), notchHeight(), bannerHeight());
    get("head/bg").setColor(selection::headerColor(m_game));
    m_tabs.emplace(root(), m_game);
    setTitleStr();
    timeline().setSpeed(kTimelineSpeed);
    // `selectModelAction` changes just the flag behind the title; the text follows when the
    // running timeline reports a frame event.
    timeline().onFrameEvent([this](const std::string&) { setTitleStr(); });

    // The three handlers play the button sound themselves, `switchMode` not before the switch has
    // succeeded.
    onTap("buttom/back", [this] { onBack(); }, {.sound = std::nullopt});
    onTap("model_1/model2", [this] { switchMode(kExtensionMode); }, {.sound = std::nullopt});
    onTap("model_2/model1", [this] { switchMode(kClassicMode); }, {.sound = std::nullopt});
    observeMessages();
    return true;
}

void SelectModelPackage::observeMessages() {
    const auto onNotice = [this](const char* message, std::function<void(const LevelRef&)> handler) {
        observe(message, [handler = std::move(handler)](const std::string& text) {
            // A text that does not parse as a level reference is dropped here, so the handlers can
            // rely on having one.
            if (const std::optional<LevelRef> named = selection::readNotice(text)) handler(*named);
        });
    };
    onNotice(msg::kUnlockGameInPackage, [this](const LevelRef& named) { unlockPackage(named); });
    onNotice(msg::kUnlockGameInStart, [this](const LevelRef& named) { unLockGame(named); });
    onNotice(msg::kTryPackage, [this](const LevelRef& named) { removeOverlay(named.mode, named.package); });
    onNotice(msg::kTryPackageEx, [this](const LevelRef& named) { unlockPackageTry_EX(named); });
    observe(msg::kUnlockAllExtension, [this] { unlockAllPackage(); });
    observe(msg::kShopCoinsUpdate, [this] { m_tabs->updateCoins(); });
    observe(msg::kUpdateGameCoins, [this] { m_tabs->updateCoins(); });
    observe(msg::kSuccessNoAds, [this] {
        // The layout is fitted again because the banner's height may differ once ads are gone.
        fitBetween(root(), notchHeight(), bannerHeight());
        m_tabs->updateCoins();
    });
}

void SelectModelPackage::updateLocalizationStr() {
    m_tabs->updateCoins();
}

void SelectModelPackage::initModelPackage(bool direct, int mode) {
    if (direct) {
        // A game on trial makes the package entered this way a trial too; the flag is set before
        // the grid is created.
        if (globalData().getTryInGameState()) globalData().setTryInPackageState(true);
        return initModelPackageWithLast({.game = m_game});
    }
    if (!selectModelIndex(mode)) return close();
    m_tabs->createExtensionTip(m_mode);
    m_tabs->fadeIn();
    timeline().play("open");
    showCards();
}

void SelectModelPackage::initModelPackageWithLast(const LevelRef& level) {
    // Has to come first: `setTitleStr` and `createGame` below work from the current package and
    // level.
    level.makeCurrent();
    if (!selectModelIndex(level.mode) || !createLevelGrid()) return close();
    globalData().stopBgMusic();
    m_showsPackage = true;
    setTitleStr();
    // The list comes in under the puzzle, and shows only once the puzzle covers it, so that the home view shows
    // through the puzzle's ground while it fades in.
    root().setOpacity(0);
    root().run(act::sequence({act::delay(kUnderPuzzleSeconds), act::fadeIn(0)}));
    createGame();
}

void SelectModelPackage::ScrollToItem(int mode, int package) {
    // The mode is tested before it serves as an index. Before the extension list has been built,
    // the call does nothing.
    if (mode == kExtensionMode && m_lists[mode]) m_lists[mode]->ScrollToItem(package);
}

bool SelectModelPackage::takesTaps() const {
    // The grid is dereferenced unchecked, so the phase must leave `Levels` before the grid is
    // removed, as `levelLayerOut` and `successPackage` see to by calling `beginMoving` first.
    const bool atRest = m_phase == Phase::Cards || (m_phase == Phase::Levels && m_levelGrid->isAtRest());
    return atRest && Screen::takesTaps();
}

// Taps stay shut until the cards have slid in or the grid has finished its entrance, which set
// `m_ifClick` again.
void SelectModelPackage::beginMoving() {
    m_phase = Phase::Moving;
    globalData().m_ifClick = false;
}

// Builds a mode's list on first use and keeps it for later visits. It leaves all lists hidden, the
// chosen one too, so the caller brings it in with `showInPlace` or `slideIn`.
bool SelectModelPackage::selectModelIndex(int mode) {
    if (!m_lists[mode]) {
        m_lists[mode] =
            addChild(engine::make<CardList>(m_game, mode, [this](int package) { choosePackage(package); }), kListZ);
    }
    // Returning before the mode is written leaves the previous list current and visible; the next
    // call tries to build again.
    if (!m_lists[mode]) return false;
    globalData().m_curModel = m_mode = mode;
    for (CardList* list : m_lists) {
        if (list) list->setVisible(false);
    }
    m_tabs->show(mode);
    return true;
}

void SelectModelPackage::switchMode(int mode) {
    if (m_phase != Phase::Cards || !selectModelIndex(mode)) return;
    core::play(Sfx::Button);
    cards().showInPlace();
    m_tabs->noteChoice(mode);
}

void SelectModelPackage::showCards() {
    beginMoving();
    globalData().m_ifRefreshPackageItem = false;
    // The player may be coming back from this package, so its card is brought up to date before it
    // slides in.
    cards().upDateOneItem(globalData().m_curPackage);
    m_tabs->updateCoins();
    cards().slideIn([this] {
        // `unLockGame` can start closing while the cards still slide. Without this test their
        // arrival would set the phase back to `Cards` and let taps in during the fade.
        if (m_phase == Phase::Closing) return;
        m_phase = Phase::Cards;
        globalData().m_ifClick = true;
    });
}

void SelectModelPackage::selectModelAction(bool toLevels) {
    // Set before the timeline starts, because `setTitleStr` reads it on the frame event.
    m_showsPackage = toLevels;
    timeline().play("retitle");
    if (toLevels) return m_tabs->fadeOut();
    after(kTitleToTabs, [this] { m_tabs->fadeIn(); });
}

void SelectModelPackage::setTitleStr() {
    const UIGlobalData& global = globalData();
    // Without package info the title falls back to the game's. `m_curPackage` must already name
    // the new package, which is why `InSelectLevel` sets it before `selectModelAction`.
    const PackageInfo* package = m_showsPackage ? global.getPackInfo(m_game, m_mode, global.m_curPackage) : nullptr;
    setTextKey(root().get("title/name"), package ? package->nameKey : global.gameTitle(m_game));
}

void SelectModelPackage::choosePackage(int package) {
    UIGlobalData& global = globalData();
    // Classic packages never count as bought here. In a game on trial they are therefore entered
    // as trials, while an extension package unlocked with coins is entered in full.
    const bool bought = m_mode == kExtensionMode && locks().isGameCoinUnlocked(m_game, m_mode, package);
    if (global.getTryInGameState() && !bought) global.setTryInPackageState(true);
    InSelectLevel(package);
    frame::reportButton("SelectPackage");
    sdkTool().offerBigAd(platform::AdPlace::Package);
}

void SelectModelPackage::InSelectLevel(int package) {
    beginMoving();
    globalData().m_curPackage = package;
    cards().slideOut();
    selectModelAction(true);
    // If the grid cannot be built, `levelLayerOut` restores the title and tabs and brings the
    // cards back.
    after(kCardToGrid, [this] { createLevelGrid() ? showLevels() : levelLayerOut(); });
}

// Overwrites `m_levelGrid` without removing an earlier grid, so `removeLevelGrid` has to run first
// when there is one.
bool SelectModelPackage::createLevelGrid() {
    m_levelGrid = addChild(engine::make<SelectLevelLayer>(), kListZ);
    if (!m_levelGrid) {
        // The grid normally ends the package's trial when it goes; with no grid, the flag would
        // stay set.
        globalData().setTryInPackageState(false);
        return false;
    }
    m_levelGrid->selectInGameFunc([this](int level) { levelInGame(level); });
    return true;
}

void SelectModelPackage::showLevels() {
    m_phase = Phase::Levels;
    m_levelGrid->inLayerAnimation();
}

void SelectModelPackage::removeLevelGrid() {
    // The member is cleared before the removal, so code that runs while the grid leaves finds no
    // grid.
    if (m_levelGrid) std::exchange(m_levelGrid, nullptr)->removeFromParent();
}

void SelectModelPackage::onBack() {
    // Remembered up front, because `levelLayerOut` and `outLayer` change the phase and the ad
    // place is chosen after them.
    const bool fromLevels = m_phase == Phase::Levels;
    core::play(Sfx::Button);
    frame::reportButton(fromLevels ? "SelectLevel_Back" : "SelectPackage_Back");
    fromLevels ? levelLayerOut() : outLayer();
    sdkTool().offerBigAd(fromLevels ? platform::AdPlace::LevelGridBack : platform::AdPlace::PackageListBack);
}

void SelectModelPackage::levelLayerOut() {
    beginMoving();
    selectModelAction(false);
    // There is no grid when this is reached from a failed creation. Otherwise its exit gets 0.6
    // seconds before the grid is removed.
    if (m_levelGrid) m_levelGrid->outLayerAnimation();
    after(kGridToCards, [this] {
        removeLevelGrid();
        showCards();
    });
}

void SelectModelPackage::levelInGame(int level) {
    // The grid calls a moment after the tap, by which time the phase may have moved on.
    if (m_phase != Phase::Levels) return;
    beginMoving();
    timeline().play("close");
    globalData().m_curLevel = level;
    after(kCellToGame, [this] { createGame(); });
}

// Back leads to the grid, a finished package to the cards, and home closes the list; moving on to
// another package just rebuilds the grid underneath. `whileAlive` guards the callbacks against
// this layer having gone before the puzzle.
void SelectModelPackage::createGame() {
    InGameLayer* game = InGameLayer::open(LevelRef::current());
    game->setGameBackFunc(whileAlive(this, [this] { gameBackFunc(); }));
    game->setPackageSuccessBackFunc(whileAlive(this, [this] { successPackage(); }));
    game->setNextModelLevelFunc(whileAlive(this, [this](int finished) { creatNextModelLevel(finished); }));
    game->setHomeFunc(whileAlive(this, [this] { close(); }));
}

void SelectModelPackage::gameBackFunc() {
    // The grid can be absent if `creatNextModelLevel` failed to rebuild it; the player then
    // returns to the cards.
    if (!m_levelGrid) return successPackage();
    beginMoving();
    timeline().play("open");
    after(kGameToGrid, [this] {
        m_levelGrid->updateItem();
        showLevels();
    });
}

// Runs while the puzzle goes on, so the phase stays `Moving` and the new grid keeps its cells out
// of sight until `gameBackFunc`. `m_curPackage` must name the next package by now, since the title
// is read from it.
void SelectModelPackage::creatNextModelLevel(int finishedPackage) {
    removeLevelGrid();
    createLevelGrid();
    setTitleStr();
    cards().upDateOneItem(finishedPackage);
}

void SelectModelPackage::successPackage() {
    beginMoving();
    removeLevelGrid();
    m_showsPackage = false;
    setTitleStr();
    timeline().play("open");
    after(kGridToCards, [this] {
        m_tabs->fadeIn();
        showCards();
    });
}

void SelectModelPackage::outLayer() {
    beginMoving();
    // Replaces the `Moving` just set, so that a late `unLockGame` notice does not start a second
    // way out.
    m_phase = Phase::Closing;
    cards().slideOut();
    after(kCardsToExit, [this] {
        m_tabs->fadeOut();
        timeline().play("close", [this] { close(); });
    });
}

void SelectModelPackage::close() {
    // Removal from the parent may drop the last reference, yet `m_backFunc` is still read
    // afterwards.
    const engine::Ref<SelectModelPackage> keepAlive(this);
    m_openLayer.leave();
    removeFromParent();
    if (m_backFunc) m_backFunc();
}

void SelectModelPackage::unlockPackage(const LevelRef& package) {
    if (package.game != m_game || package.mode != kExtensionMode) return;
    removeOverlay(package.mode, package.package);
    m_tabs->updateCoins();
    core::play(Sfx::Unlock);
    missions().triggerTask(ChainType::PackagesUnlocked);
}

void SelectModelPackage::unlockAllPackage() {
    // Runs to the limit per mode, not to this game's own package count.
    for (int package = 0; package < kMaxPackagesPerMode; ++package) removeOverlay(kExtensionMode, package);
}

void SelectModelPackage::unlockPackageTry_EX(const LevelRef& package) {
    // The mode is compared first, so the count is taken from the list that the notice means. A
    // notice that arrives when the extension cards are not at rest is ignored.
    const bool listed = package.mode == m_mode && package.package < cards().packageCount();
    if (m_phase != Phase::Cards || m_mode != kExtensionMode || !listed) return;
    globalData().setTryInPackageState(true);
    InSelectLevel(package.package);
}

void SelectModelPackage::unLockGame(const LevelRef& game) {
    // Outside a puzzle the list fades and closes after 0.6 seconds, whichever game was unlocked.
    // During a puzzle it stays, and only a notice for this game takes effect.
    if (!globalData().m_ifInGame) {
        if (m_phase == Phase::Closing) return;
        beginMoving();
        m_phase = Phase::Closing;
        // A step still waiting must not bring in cards, a grid or a puzzle during the fade.
        stopSchedule();
        return run(act::sequence({act::fadeOut(kUnlockFade), act::delay(kUnlockFade), act::call([this] { close(); })}));
    }
    if (game.game != m_game) return;
    for (int package = 0; package < kMaxPackagesPerMode; ++package) {
        removeOverlay(kClassicMode, package);
        // Extension packages that are still locked keep their overlay.
        if (!locks().isGameLocked(m_game, kExtensionMode, package)) removeOverlay(kExtensionMode, package);
    }
    globalData().setTryInGameState(false);
}

void SelectModelPackage::removeOverlay(int mode, int package) {
    // A list that has not been built has no card to change.
    if (m_lists[mode]) m_lists[mode]->removeOverlay(package);
}

}  // namespace game_ui
