/*
 * Leads from the home view into a game's package list and back again. Tile taps, notices and
 * requests for a level must pass `canLeaveFor` and then meet in `takeRoad`, which sends the home
 * view out, waits, makes the list and hands it to a callback that opens it at the right place.
 * Trial and continue flags in the shared state are set before the road starts, and the way back
 * clears them before the home view comes in.
 */
#include "game_ui/home/StartLayer.h"

#include "base/Log.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "game_ui/dialogs/ExitLayer.h"
#include "game_ui/home/BackKey.h"
#include "game_ui/home/StartPopups.h"
#include "game_ui/home/TabPages.h"
#include "game_ui/progression/LockGameLevel.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/selection/Packages.h"
#include "game_ui/selection/SelectGame.h"
#include "game_ui/selection/SelectModelPackage.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using frame::LevelRef;

constexpr int kPackageListZ = 1;
constexpr int kQuitDialogZ = 30;
constexpr char kHideTimer[] = "hideHomeView";
constexpr char kRoadTimer[] = "road";
constexpr float kHideDelay = 0.4f;

// Either sign of earlier play is enough to say no: a game with the played mark but no passed level
// opens its cards, not a puzzle.
bool isFirstVisit(int game) {
    const bool played = core::store().GetBoolForKey(key::kGamePlayedPrefix + globalData().gameName(game), false);
    return !played && globalData().getOneGamePassLevel(game) == 0;
}

}  // namespace

bool StartLayer::init() {
    setName(kName);
    build({.layer = kName});
    // The pages and pop-ups made below keep references into the view, so it has to exist before
    // them.
    m_view.emplace(*this);
    m_view->grid.setItemClickFunc([this](int game) { return selectGameItemClickCallBackfunc(game); });
    m_pages = addChild(engine::make<TabPages>(*m_view));
    addChild(engine::make<StartPopups>(*this, m_view->top));
    addChild(engine::make<BackKey>([this] { askToQuit(); }));
    observe(msg::kTryGame, [this](const std::string& notice) { TryPlayGame(notice); });
    observe(msg::kNewBoardToModel, [this](const std::string& notice) { newBoardToModel(notice); });
    // Last, so that the pop-ups already observe their messages when the shared state is asked to
    // show them.
    inScene();
    return true;
}

void StartLayer::inScene() {
    MySdkTool& sdk = sdkTool();
    if (sdk.CheckRefreshGame()) return;
    if (sdk.getReFreshGame() == platform::Refresh::NeverEntered) sdk.setReFreshGame(platform::Refresh::Entered);
    if (globalData().getAllPassLevel() > 0) globalData().showStartLayerPop();
    m_view->inScene();
}

void StartLayer::askToQuit() {
    if (!m_view->isAway()) parent()->addChild(ExitLayer::create(), kQuitDialogZ);
}

bool StartLayer::selectGameItemClickCallBackfunc(int game) {
    // A second tap while the view is leaving ends here, before it could show the lock dialog or
    // start another road.
    if (!canLeaveFor({.game = game})) return false;
    if (locks().isGameLocked(game, 0, 0)) {
        LockGameLevel::show(game, offeredUnlock());
        return false;
    }
    InSelectPackage(game);
    return true;
}

void StartLayer::TryPlayGame(const std::string& notice) {
    const std::optional<LevelRef> named = selection::readNotice(notice);
    if (!named || !canLeaveFor(*named)) return;
    globalData().setTryInGameState(true);
    m_view->grid.setLastPlay(named->game);
    InSelectPackage(named->game);
}

void StartLayer::InSelectPackage(int game) {
    const bool direct = isFirstVisit(game);
    takeRoad(direct ? kToPuzzle : kToCards,
             [direct](SelectModelPackage& list) { list.initModelPackage(direct, kClassicMode); });
}

void StartLayer::newBoardToModel(const std::string& notice) {
    const std::optional<LevelRef> named = selection::readNotice(notice);
    if (!named || !canLeaveFor(*named)) return;
    m_view->grid.setLastPlay(named->game);
    m_view->grid.gotoItem(named->game);
    takeRoad(kToNewBoard, [board = *named](SelectModelPackage& list) {
        list.initModelPackage(false, board.mode);
        list.ScrollToItem(board.mode, board.package);
    });
}

void StartLayer::gotoLevel(const LevelRef& level) {
    // Indices count from 0: with 20 levels, 0 to 19 pass and 20 is only logged.
    if (level.index < 0 || level.index >= level.levelCount()) {
        return Log::warning("game {} has no level {}#{}#{}", level.game, level.mode, level.package, level.index);
    }
    // Checked before the flags are written, because a refused request never reaches the way back,
    // which clears them.
    if (!canLeaveFor(level)) return;
    UIGlobalData& global = globalData();
    const bool gameLocked = locks().isGameLocked(level.game, 0, 0);
    global.setTryInGameState(gameLocked);
    global.setTryInPackageState(selection::continuesOnTrial(selection::accessTo(level, gameLocked)));
    global.setGameContinue(true);
    sdkTool().myGameAnalyticsEvent(
        fmt::format("Process:Continue:{}_{}_{}", level.gameTitle(), level.mode, level.package));
    openLevel(level);
}

void StartLayer::openLevel(const LevelRef& level) {
    // Repeated here because callers may also come directly, without `gotoLevel`.
    if (!canLeaveFor(level)) return;
    m_view->grid.setLastPlay(level.game);
    takeRoad(kToPuzzle, [level](SelectModelPackage& list) { list.initModelPackageWithLast(level); });
}

bool StartLayer::isLeaving() const {
    // Until the home view is hidden under the screen that it led to, which may still be entering.
    return isScheduled(kRoadTimer) || isScheduled(kHideTimer);
}

bool StartLayer::canLeaveFor(const LevelRef& package) const {
    return !m_view->isAway() && selection::checkPlayable(package);
}

void StartLayer::takeRoad(const Road& road, std::function<void(SelectModelPackage&)> open) {
    // A notice can arrive while another tab is open. Going Home first closes that page and shows
    // the top bar and grid again, so that they are there to move out.
    m_pages->open(Tab::Home);
    m_view->outScene();
    if (road.direct) engine::notify(msg::kHalloweenTreeOut);
    // With one column the list is made 0.45 s after the view starts to leave, just after its last
    // step at 0.4 s, and the view is hidden at about 0.85 s. With two columns these are 0.95 s and
    // 1.35 s.
    after(m_view->twoColumns ? road.twoColumns : road.oneColumn, kRoadTimer, [this, open = std::move(open)] {
        SelectModelPackage* list = addChild(engine::make<SelectModelPackage>(), kPackageListZ);
        // Without a list there is no back button to return by, so the home view is brought back at
        // once.
        if (!list) return selectPackageLayer_backBtCallBack();
        after(kHideDelay, kHideTimer, [this] { m_view->hide(); });
        list->setbackFunc([this] { selectPackageLayer_backBtCallBack(); });
        open(*list);
    });
}

void StartLayer::selectPackageLayer_backBtCallBack() {
    // Someone may go back within 0.4 s of the list's arrival; the pending timer would then hide
    // the view that is just coming in.
    cancel(kHideTimer);
    // Also a road that was cut short must leave nothing behind for the next game.
    UIGlobalData& global = globalData();
    global.setTryInGameState(false);
    global.setTryInPackageState(false);
    global.setGameContinue(false);
    inScene();
}

}  // namespace game_ui
