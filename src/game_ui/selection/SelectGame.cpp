/*
 * Builds one tile per game in a scrolling grid and runs the list's coming and going. Tiles are
 * made once, wait in the wings, and move between there and their places in moveTiles(). An
 * entrance picks the current game, sets the scroll, starts the slides and hands over to
 * finishEntrance() by timer, which turns the list on. A tap first asks the callback, and a yes
 * turns the list off and records the choice. Messages from elsewhere unlock tiles, scroll to them
 * or clear their marks.
 */
#include "game_ui/selection/SelectGame.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/ScrollView.h"
#include "frame/Analytics.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/selection/Packages.h"
#include "game_ui/selection/rules/TileLooks.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

namespace act = engine::act;
using engine::Ease;

constexpr Key<std::string> kLastPlayed{"id28_"};
constexpr Key<bool> kFirstChoiceReported{"id_5"};

// Entrance and exit each cancel the other's timer by name, so a quick change of direction leaves
// no late callback behind.
constexpr char kEntranceTimer[] = "gotoSelectGame";
constexpr char kRestTimer[] = "outSelectGame";
// In one column a slide in takes 0.5 seconds, so the sixth tile in turn, which starts after 0.5,
// arrives as this runs out.
constexpr float kEntranceSeconds = 1;
// A slide out takes 0.4 seconds, so the twelfth tile in turn, which starts after 1.1, is out at
// 1.5, when the icons stop.
constexpr float kExitSeconds = 1.5f;
constexpr float kStaggerSeconds = 0.1f;
constexpr float kTabBarHeight = 190;
constexpr float kScrollSeconds = 0.5f;

engine::Action slide(Vec2 to, bool in, bool twoColumns) {
    if (twoColumns) return act::moveTo(0.4f, to, in ? Ease::ExpoOut : Ease::ExpoIn);
    return in ? act::moveTo(0.5f, to, Ease::BackOut) : act::moveTo(0.4f, to, Ease::BackIn);
}

/// The index of the game that a message names; -1, and a line in the log, when there is none.
int gameNamed(const std::string& name) {
    const int game = globalData().getGameIndexByName(name);
    if (game < 0) Log::warning("\"{}\" names no game", name);
    return game;
}

}  // namespace

bool SelectGame::init() {
    build({.layout = "beta2/selectGame.csb"});
    // The list ends behind the tab bar, also once that has dropped into the place of a removed banner.
    fitBetween(root(), notchHeight(), std::min(bannerHeight(), kTabBarHeight));
    m_scrollView = &root().get<engine::ScrollView>("scrollview");
    initScrollViewItem();
    observeMessages();
    return true;
}

void SelectGame::initScrollViewItem() {
    const int games = globalData().gameCount();
    m_grid = {games, m_twoColumns, m_scrollView->size()};
    // The list stays off until finishEntrance(), so a tile cannot be scrolled while it slides.
    m_scrollView->setEnabled(false);
    m_scrollView->setInnerSize({m_scrollView->size().width, m_grid.contentHeight()});
    const std::vector<int> figures = selection::drawFigures(games, Random::shared());
    for (int game = 0; game < games; ++game) {
        engine::Widget& tile = m_tiles.emplace_back(game, figures[game], m_twoColumns).root();
        tile.setPosition(m_grid.wings(game));
        onTap(tile, [this, game] { selectGameBackFunc(game); });
        m_scrollView->content().addChild(engine::Ref(&tile));
    }
}

void SelectGame::observeMessages() {
    observe(msg::kUnlockGameInStart, [this](const std::string& notice) { unLcokGame(notice); });
    observe(msg::kUnlockAllGame, [this] { UnlockAllGame(); });
    observe(msg::kGotoItemInStart, [this](const std::string& name) { playNowItem(name); });
    // A stored name that is no longer found gives a negative index, which gotoItem() ignores
    // without a log line.
    observe(msg::kMissionGotoLast,
            [this] { gotoItem(globalData().getGameIndexByName(core::store().get(kLastPlayed))); });
    observe(msg::kSetZyGameNew, [this](const std::string& name) {
        if (const int game = gameNamed(name); game >= 0) m_tiles[game].hideNewMark();
    });
}

void SelectGame::updateLocalizationStr() {
    globalData().m_lastThemeSpine = -1;
    for (SelectGameItem& tile : m_tiles) tile.createThemeSpine();
}

void SelectGame::setThemeSkin() {
    for (SelectGameItem& tile : m_tiles) tile.setSkin();
}

void SelectGame::selectGameBackFunc(int game) {
    // A missing callback counts as a no. Nothing has changed yet at this point, so a refused tap
    // leaves the list as it was.
    if (!m_itemClickFunc || !m_itemClickFunc(game)) return;
    globalData().m_ifClick = false;
    disable();
    setLastPlay(game);
    reportChoice(game);
    sdkTool().offerBigAd(platform::AdPlace::Game);

    const std::string name = globalData().gameName(game);
    // The mark is cleared in the stored state and on the tile, so it also stays away when the tile
    // is built again.
    if (!core::NewContent::checkGameNew(name, kClassicMode)) return;
    core::NewContent::setUpdateNew(name, false);
    m_tiles[game].hideNewMark();
}

void SelectGame::reportChoice(int game) {
    const std::string title = globalData().gameTitle(game);
    frame::reportButton("home_" + title);
    // This flag is stored and so holds across runs, while `m_firstTap` lasts as long as this
    // object.
    if (!core::store().get(kFirstChoiceReported)) {
        core::store().set(kFirstChoiceReported, true);
        sdkTool().myGameAnalyticsEvent("Process:First:FirstChooseGame_" + title);
    }
    core::store().set(key::kFirstGameChosen, true);
    if (std::exchange(m_firstTap, false)) sdkTool().myTGAEventPro(platform::FunnelStep::FirstGameChosen);
    sdkTool().myTGAEventPro(platform::FunnelStep::GameChosen);
}

void SelectGame::setLastPlay(int game) {
    // From now on upDateLastPlay() goes by `m_curGame` instead of the stored name.
    m_returning = true;
    globalData().m_curGame = game;
    core::store().set(kLastPlayed, globalData().gameName(game));
    core::store().set(key::kLastArea, key::kAreaPuzzles);
}

void SelectGame::gotoItem(int game) {
    if (game >= 0) m_scrollView->scrollToPercent(m_grid.percentToShow(game, scroll()), kScrollSeconds);
}

// The order matters: upDateLastPlay() settles `m_curGame`, the scroll is set from it, and
// slidingIn() reads that scroll to choose the tiles that move.
void SelectGame::gotoSelectGame() {
    UIGlobalData& global = globalData();
    global.m_ifListFront = true;
    upDateLastPlay();
    m_scrollView->setContentPosition({0, m_grid.entryScroll(global.m_curGame, scroll(), m_returning)});
    moveTiles(m_grid.slidingIn(scroll()), true);
    if (std::exchange(global.m_ifRefreshGameItem, false)) m_tiles[global.m_curGame].upDateInfo();

    // On a return within 1.5 seconds the exit's timer is still pending and would freeze the icons
    // of a list in view.
    cancel(kRestTimer);
    for (SelectGameItem& tile : m_tiles) tile.setMoving(true);
    after(kEntranceSeconds, kEntranceTimer, [this] { finishEntrance(); });
}

void SelectGame::upDateLastPlay() {
    UIGlobalData& global = globalData();
    // With no known last game this is -1: `m_curGame` keeps its value and no tile is marked.
    const int last = m_returning ? global.m_curGame : global.getGameIndexByName(core::store().get(kLastPlayed));
    if (last >= 0) global.m_curGame = last;
    for (int game = 0; game < std::ssize(m_tiles); ++game) m_tiles[game].setLastPlay(game == last);
}

void SelectGame::finishEntrance() {
    UIGlobalData& global = globalData();
    m_scrollView->setEnabled(true);
    global.m_ifClick = true;
    updateMedal();
    // The request is cleared as it is read, so the next entrance does not scroll there again.
    if (std::exchange(global.m_ifGotoNewGame, false)) playNowItem(global.m_newGameName);
}

void SelectGame::updateMedal() {
    for (int game = 0; game < std::ssize(m_tiles); ++game) {
        for (int mode = 0; mode < kModeCount; ++mode) {
            // Reading a flag clears it, so a medal is celebrated once.
            if (std::exchange(globalData().m_newGameMedal[game][mode], false)) m_tiles[game].getMedal(mode);
        }
    }
}

void SelectGame::disable() {
    // Otherwise an entrance cut short would turn the list on again after the player has left it.
    cancel(kEntranceTimer);
    m_scrollView->setEnabled(false);
}

void SelectGame::outSelectGame() {
    globalData().m_ifListFront = false;
    disable();
    moveTiles(m_grid.slidingOut(scroll()), false);
    after(kExitSeconds, kRestTimer, [this] {
        for (SelectGameItem& tile : m_tiles) tile.setMoving(false);
    });
}

void SelectGame::moveTiles(const std::vector<int>& sliding, bool in) {
    for (int game = 0; game < std::ssize(m_tiles); ++game) {
        engine::Node& tile = m_tiles[game].root();
        const Vec2 to = in ? m_grid.place(game) : m_grid.wings(game);
        // The place in `sliding` sets the delay: the third tile in it waits 0.2 seconds. A tile
        // not found there jumps to its target.
        const auto turn = std::ranges::find(sliding, game);
        // A move still running from the other direction would pull against the new position.
        tile.stopAllActions();
        if (turn == sliding.end()) {
            tile.setPosition(to);
        } else {
            tile.run(
                act::sequence({act::delay(kStaggerSeconds * (turn - sliding.begin())), slide(to, in, m_twoColumns)}));
        }
    }
}

float SelectGame::scroll() const {
    return m_scrollView->contentPosition().y;
}

void SelectGame::unLcokGame(const std::string& notice) {
    const std::optional<frame::LevelRef> named = selection::readNotice(notice);
    if (named) {
        m_tiles[named->game].unlockItem();
        core::play(Sfx::Unlock);
    }
    // The coins and the mission below are brought up to date even when the notice names no
    // package.
    engine::notify(msg::kUpdateCoinsInStart);
    // An offer for this very game has lost its point, so it is withdrawn and its box hidden.
    if (named && core::store().get(key::kUnlockOfferGame) == named->gameName()) {
        core::store().set(key::kUnlockOfferGame, key::kNoUnlockOffer);
        engine::notify(msg::kHideExtraBox);
    }
    missions().triggerTask(ChainType::GamesUnlocked);
}

void SelectGame::UnlockAllGame() {
    for (int game = 0; game < std::ssize(m_tiles); ++game) {
        // unlockItem() also drops the "new" mark and the last-played look, so tiles of games that
        // are already open are passed over.
        if (locks().isGameLocked(game, 0, 0)) m_tiles[game].unlockItem();
    }
    core::play(Sfx::Unlock);
}

void SelectGame::playNowItem(const std::string& name) {
    gotoItem(gameNamed(name));
}

}  // namespace game_ui
