/*
 * Runs the play screen around one puzzle at a time: it builds the bars and the puzzle, sends taps
 * to the puzzle or to the parts of the HUD, and goes on to the next level or out of the screen.
 * The level played is read from `LevelRef::current()`, so a level is made current before anything
 * is built for it. The puzzle answers through the callbacks set in `wire`; a solved level goes
 * from `gameSucFunc` through `showGameOver` to `nextFunc`. `m_phase` keeps these paths apart: taps
 * count only while Playing, the steps after a solve only while Solved, and Leaving is entered
 * once.
 */
#include "frame/InGameLayer.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "frame/Analytics.h"
#include "frame/HelpLayer.h"
#include "frame/PuzzleHost.h"
#include "frame/SolveLedger.h"
#include "frame/hud/AskFriendButton.h"
#include "frame/hud/GiftButton.h"
#include "frame/hud/HintButton.h"
#include "frame/hud/Hud.h"
#include "frame/hud/OfferBoxes.h"
#include "frame/hud/Purse.h"
#include "frame/hud/ShopDoor.h"
#include "frame/hud/VideoButton.h"
#include "frame/popups/HintRefusal.h"
#include "frame/popups/PauseLayer.h"
#include "frame/result/FollowUpPopups.h"
#include "frame/result/GameOverLayer.h"
#include "frame/rules/PackageOrder.h"
#include "game_ui/common/MainLayer.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using frame::LevelRef;
using frame::reportButton;

constexpr char kName[] = "InGameLayer";
constexpr Key<bool> kHelpShownOnce{"id_38"};
constexpr Key<int> kHintsBought{"id_140"};

constexpr int kTopBarZ = 1;
constexpr int kBottomBarZ = 3;
/// Above the puzzle, which the in-game screen holds at 2.
constexpr int kOverPuzzleZ = 3;
constexpr int kHelpZ = 3;
constexpr int kPopupZ = 20;
// Above the popups, so that the closing curtain covers them too; the pause menu stays above it.
constexpr int kCurtainZ = 30;
constexpr int kPauseZ = 50;

constexpr float kCurtainSeconds = 0.5f;
constexpr float kHudOutDelay = 0.1f;
constexpr float kHudOutSeconds = 0.5f;
// An index that counts from 0, so the trial ends after the fifth level of a package.
constexpr int kLastTrialLevel = 4;
constexpr int kReportedStreak = 20;
/// For buttons that report a tap even while the screen takes none, and choose their sound by the outcome.
constexpr Tap kUnguarded{.sound = std::nullopt, .guarded = false};

// Without a main layer the play screen hangs on the running scene itself.
engine::Node& parentScreen() {
    return mainLayer() ? *mainLayer() : runningScene();
}

void showHomeScreen(bool visible) {
    if (engine::Node* home = parentScreen().child("StartLayer")) home->setVisible(visible);
}

std::string hintEvent() {
    return fmt::format("UseItem:Hint_1:{}{}", globalData().m_ifHintOffRunning ? "Half_" : "",
                       globalData().getGameAndPackName());
}

// Streaks of 1 to 20 levels are reported by their number, the 21st level as "20+", and from the
// 22nd on nothing is sent.
void reportStreak(int levels) {
    if (levels > kReportedStreak + 1) return;
    sdkTool().myGameAnalyticsEvent(fmt::format("ContinuousPlay:{}:{}{}", globalData().getGameAndPackName(),
                                               std::min(levels, kReportedStreak), levels > kReportedStreak ? "+" : ""));
}

}  // namespace

// The fields are built in the order of their declaration, whatever the initialiser list says:
// `purse` must stay above `video`, `shop`, `offers` and `gift`, and `video` above `shop`, since
// they are handed to those constructors. They are destroyed in reverse, the host first.
struct InGameLayer::Parts {
    Parts(InGameLayer& screen, const frame::Hud::Layouts& layouts)
        : hud(screen, layouts),
          purse(screen, layouts.topBox.get("money/panel")),
          hint(layouts.bottom.get("hit/1")),
          video(screen, layouts.bottom.get("video/1"), purse),
          ask(screen, layouts.topBox.get("ask/1")),
          shop(screen, purse, video),
          offers(screen, layouts.topBox.get("gift"), purse, kOverPuzzleZ),
          gift(screen, layouts.topBox.get("box"), purse, [&screen] { screen.homeFunc(); }),
          host(screen, [&screen](IGameBase& puzzle) { screen.wire(puzzle); }) {}

    frame::Hud hud;
    frame::Purse purse;
    frame::HintButton hint;
    frame::VideoButton video;
    frame::AskFriendButton ask;
    frame::ShopDoor shop;
    frame::OfferBoxes offers;
    frame::GiftButton gift;
    frame::PuzzleHost host;
};

InGameLayer* InGameLayer::open(const LevelRef& level) {
    // The old screen goes first, so that its `onExit` resets the shared flags before the new
    // `init` sets them.
    parentScreen().removeChild(kName);
    // Must come before the screen is made, because `init` starts whatever level is current.
    level.makeCurrent();
    InGameLayer* screen = parentScreen().addChild(engine::make<InGameLayer>());
    // The home screen shows through the ground as it fades in, and is hidden once it is covered.
    if (screen) {
        screen->after(frame::Hud::kGroundFadeSeconds, [] { showHomeScreen(false); });
    } else {
        showHomeScreen(false);
    }
    return screen;
}

InGameLayer* InGameLayer::current() {
    return parentScreen().child<InGameLayer>(kName);
}

// Both are defined here, where `Parts` is a complete type, which its owning pointer needs in order
// to delete it.
InGameLayer::InGameLayer() = default;
InGameLayer::~InGameLayer() = default;

bool InGameLayer::init() {
    setName(kName);
    build({.layer = kName, .back = msg::kGameBack});
    m_parts = std::make_unique<Parts>(
        *this, frame::Hud::Layouts{.top = addLayout("gameUI/ingame_layer_top.csb", kTopBarZ),
                                   .topBox = addLayout("gameUI/ingame_layer_top_box.csb", kTopBarZ),
                                   .bottom = addLayout("gameUI/ingame_layer_bottom.csb", kBottomBarZ),
                                   .mask = addLayout("gameUI/mask_layer.csb", kCurtainZ)});
    bindButtons();
    observeMessages();
    setUpdating(true);
    globalData().m_ifInGame = true;
    holdClicks(*this, kCurtainSeconds);
    startLevel();
    // Follows `startLevel`, since the skin depends on the traits of the puzzle built there.
    setThemeSkin();
    return true;
}

void InGameLayer::setNextModelLevelFunc(std::function<void(int)> callback) {
    m_nextModelLevelFunc = std::move(callback);
}

IGameBase* InGameLayer::puzzle() const {
    return m_parts->host.puzzle();
}

// Buttons bound with `kUnguarded` still run their handlers when this is false, so each of those
// looks at it for itself.
bool InGameLayer::takesTaps() const {
    return m_phase == Phase::Playing && Screen::takesTaps();
}

void InGameLayer::onBack() {
    core::play(Sfx::Button);
    setCallBackFunc();
}

void InGameLayer::setThemeSkin() {
    m_parts->hud.setThemeSkin(m_parts->host.traits().ownBackground);
    m_parts->host.paintBackground();
}

void InGameLayer::update(float seconds) {
    m_parts->video.update(seconds);
    m_parts->hint.update(seconds);
    m_parts->ask.update(seconds);
    m_parts->offers.update();
    if (IGameBase* shown = puzzle()) {
        // Repeated each frame, because the width that the offer boxes leave free can change while
        // a level is played.
        shown->fitLinesBeside([this](Rect band) { return m_parts->offers.clearWidth(band); });
    }
}

// Not in the destructor, which may run after the next play screen has been built.
void InGameLayer::onExit() {
    stopAllObserving();
    m_parts->host.removeGamePlayPlist();
    RuntimeParam::getInstance()->clearArray();
    RuntimeParam::getInstance()->setIfTutorialStart(false);
    if (!m_openLayer.stateExists()) return;
    m_openLayer.leave();
    // Undoes the false left by `leave` or `gameSucFunc`; otherwise the screen that follows would
    // begin with clicks switched off.
    globalData().m_ifClick = true;
    globalData().m_ifInGame = false;
    globalData().m_ifInGameVideoRefresh = false;
    // A rise that no panel has shown is paid already, and the next panel must not open an empty gift for it.
    globalData().m_ifLevelUp = false;
}

void InGameLayer::bindButtons() {
    onTap("replay/1", [this] { replayCallBackFunc(); });
    onTap("set/1", [this] { setCallBackFunc(); });
    onTap("home/1", [this] {
        homeFunc();
        reportButton("Play_Home");
    });
    onTap("skip", [this] { skipTutorial(); });
    onTap(
        "hit/1", [this] { hitCallBackFunc(); }, kUnguarded);
    onTap("ask/1", [this] { m_parts->ask.tapped(puzzle()); }, {.sound = std::nullopt});
    onTap("money/panel", [this] { m_parts->shop.addCoinsCallBackFunc(); }, {.sound = Sfx::CoinPlus});
    onTap("giftroot/box", [this] { m_parts->gift.giftCallBackFunc(); });
    onTap("newbox", [this] { m_parts->offers.newplayCallBackFunc(); });
    onTap("otherbox", [this] { m_parts->offers.otherCallBackFunc(); });
    onTap(
        "video/1", [this] { m_parts->video.tapped(takesTaps()); }, kUnguarded);
}

void InGameLayer::observeMessages() {
    for (const char* message : {msg::kUpdateGameCoins, msg::kToShop, msg::kUpdateCoinsPause}) {
        observe(message, [this] { m_parts->purse.upDateCoins(); });
    }
    observe(msg::kSuccessNoAds, [this] { m_parts->hud.bottomDown(); });
    observe(msg::kUnlockGameGotoStart, [this](const std::string& game) { gotoNewGame(game); });
    // Obeyed only while playing, so a late warning cannot restart a solved level. The hint message
    // goes out after the rebuild, when the fresh puzzle is there to hear it.
    observe(msg::kSokobanErrorReplay, [this] {
        if (!m_parts->host.traits().replayedAfterWarning || m_phase != Phase::Playing) return;
        replayCallBackFunc();
        engine::notify(msg::kSokobanHint);
    });
}

// Runs for each puzzle that the host builds. `setHitFunc` reports the hint's state at once, so
// `notUseHit` is called from inside this method and `m_parts` must already be set.
void InGameLayer::wire(IGameBase& puzzle) {
    puzzle.setSuccessFunc([this] { gameSucFunc(); });
    puzzle.setHitFunc([this](bool usable, bool showRefusal) { notUseHit(usable, showRefusal); });
    puzzle.setShowBtnActionFunc([this] { m_parts->hint.hitJump(); });
    puzzle.setShowReplayActionFunc([this] { m_parts->hud.showReplayAction(); },
                                   [this] { m_parts->hud.stopReplayAction(); });
    puzzle.setHideSkipBtFunc([this] { hideSkipBt(); });
    puzzle.setpreSuccessFunc([this] {
        // The assignment stands after the drop, so that it has the last word on the flag.
        dropClickHold(*this);
        globalData().m_ifClick = false;
    });
}

// Also starts each later level on the same screen, which is why it sets the phase back from
// Solved. Index 0 shows as level 1, and a level without a level count gets an empty text.
void InGameLayer::startLevel() {
    m_phase = Phase::Playing;
    m_parts->hud.slideIn();
    createGameLayer(false);
    const LevelRef level = LevelRef::current();
    m_parts->hud.setLevelText(level.levelCount() > 0 ? fmt::format("{}-{}", level.packageName(), level.index + 1LL)
                                                     : "");
    m_parts->purse.upDateCoins();
}

// Builds the current level afresh, on opening and on replay. The gift prompt and the video report
// are left out on a replay and while the tutorial can be skipped.
void InGameLayer::createGameLayer(bool replay) {
    // A fresh board counts as played without a hint; `applyHint` has to put its own answer back
    // after a rebuild.
    m_ifNoHint = true;
    m_parts->hud.stopReplayAction();
    m_parts->host.build(LevelRef::current(),
                        replay ? frame::PuzzleHost::Opening::Replayed : frame::PuzzleHost::Opening::Opened);
    const bool skippable = m_parts->host.isSkippable();
    m_parts->hud.showSkipButton(skippable);
    showHelpOnce();
    if (!skippable && !replay) {
        m_parts->gift.prompt(LevelRef::current().isPassed());
        sdkTool().myReachPlacementRewardVideo("play");
    }
    // Comes after the prompt, which may have changed whether the gift shows.
    m_parts->hud.placeMoon(m_parts->gift.isShown());
}

// The stored flag is a single one for all games: once help has opened this way, it does not do so
// again for any of them.
void InGameLayer::showHelpOnce() {
    const bool due = puzzle() && m_parts->host.traits().helpOnceAtLevel == LevelRef::current().index;
    if (!due || core::store().get(kHelpShownOnce)) return;
    core::store().set(kHelpShownOnce, true);
    addChild(HelpLayer::create(), kHelpZ);
}

// Needs a puzzle, which callers check first. They check again before using the new one, as the
// build may leave none.
void InGameLayer::rebuildPuzzle() {
    puzzle()->replay();
    createGameLayer(true);
}

void InGameLayer::replayCallBackFunc() {
    if (!puzzle()) return;
    rebuildPuzzle();
    sdkTool().offerBigAd(platform::AdPlace::Replay);
    reportButton("Play_Replay");
}

void InGameLayer::setCallBackFunc() {
    if (PauseLayer* menu = addChild(engine::make<PauseLayer>(), kPauseZ)) {
        menu->setPauseLayerFunc([this] { backFunc(); }, [this] { homeFunc(); });
    }
    frame::reportMenuButton("Play_Pause");
}

void InGameLayer::skipTutorial() {
    // `createGameLayer` withholds this report while the level is skippable, so it is made here.
    sdkTool().myReachPlacementRewardVideo("play");
    m_parts->hud.endSkip();
    if (puzzle()) puzzle()->closeTutorial();
    reportButton("Play_Skip_" + LevelRef::current().gameTitle());
}

// Help opens only if there was a skip button to end; `skipTutorial` ends it directly and so opens
// none.
void InGameLayer::hideSkipBt() {
    if (m_parts->hud.endSkip()) addChild(HelpLayer::create(), kHelpZ);
}

// The tap is reported before any check. Coins equal to the price are enough, and a hint that was
// not applied costs nothing. Payment comes after the hint, even when the hint has just solved the
// level and the phase is Solved.
void InGameLayer::hitCallBackFunc() {
    reportButton("Play_Hint");
    if (!takesTaps() || !puzzle()) return;
    // Read once, so that the sum checked is also the sum taken.
    const int price = frame::HintButton::price();
    if (core::store().get(key::kCoins) < price) return m_parts->shop.offerCoins(hintEvent());
    if (!applyHint()) {
        core::play(Sfx::Refused);
        return sdkTool().myGameAnalyticsEvent(hintEvent() + "_Can_Not_Use");
    }
    // One step in the store, so that no save holds the price without the hint's count.
    core::store().transaction([price] {
        core::store().add(key::kCoins, -price);
        core::store().add(kHintsBought, 1);
    });
    missions().triggerTask(ChainType::Hints);
    m_parts->purse.upDateCoins();
    core::play(Sfx::Hint);
    sdkTool().myGameAnalyticsEvent(hintEvent());
}

// Applies a hint and keeps `m_ifNoHint` true only if none has been applied on this level. A first
// hint that is refused gives true && !false, so the flag returns to true; an applied one gives
// false, and a later refusal leaves it false.
bool InGameLayer::applyHint() {
    // The hint may solve the level at once, and that must not count as solved without one.
    const bool hadNoHint = std::exchange(m_ifNoHint, false);
    const bool applied = puzzle()->showHint() >= IGameBase::kHintApplied;
    // Happens even when no hint was applied. The rebuild sets `m_ifNoHint` to true, so the line
    // that settles it must stay below.
    if (m_parts->host.traits().rebuiltOnHint) {
        rebuildPuzzle();
        if (puzzle()) puzzle()->hint();
    }
    m_ifNoHint = hadNoHint && !applied;
    // A solved level is left out, because `gameSucFunc` has already forgotten its position.
    if (applied && puzzle() && !puzzle()->isSolved()) puzzle()->saveLastStr();
    return applied;
}

void InGameLayer::notUseHit(bool usable, bool showRefusal) {
    m_parts->hint.setUsable(usable);
    if (!usable && showRefusal) addChild(engine::make<frame::HintRefusal>(), kPopupZ);
}

// The solve is recorded before the phase is looked at, so it counts even when the screen is
// closing. Otherwise the bars slide out after 0.1 s and the panel comes at 0.6 s.
void InGameLayer::gameSucFunc() {
    const bool packageComplete = frame::recordSolvedLevel(LevelRef::current(), m_ifNoHint);
    frame::PuzzleHost::forgetPosition();
    m_parts->video.levelSolved();
    // A last move made while the curtain closes counts, but nothing follows it.
    if (m_phase == Phase::Leaving) return;

    m_phase = Phase::Solved;
    dropClickHold(*this);
    globalData().m_ifClick = false;
    m_parts->hud.hideSkipButton();
    core::play(Sfx::Victory);
    after(kHudOutDelay, [this] { m_parts->hud.slideOut(); });
    after(kHudOutDelay + kHudOutSeconds, [this, packageComplete] { showGameOver(packageComplete); });
}

void InGameLayer::showGameOver(bool packageComplete) {
    // The screen may have begun to leave during the delay, for instance by a message to go to
    // another game.
    if (m_phase != Phase::Solved) return;
    if (packageComplete) globalData().setGameOverShowNative(false);
    GameOverLayer* panel = addChild(engine::make<GameOverLayer>(packageComplete), kPopupZ);
    // Without a panel there would be no button to go on with, so the next level starts directly.
    if (!panel) return nextFunc();
    panel->setNextFunc([this] { nextFunc(); });
}

void InGameLayer::nextFunc() {
    // `startLevel` sets the phase to Playing, so a second call from the same panel does not skip a
    // level.
    if (m_phase != Phase::Solved) return;
    if (globalData().getTryInPackageState() && LevelRef::current().index == kLastTrialLevel) {
        frame::ifShowUnlockGameOffTips();
        return backFunc();
    }
    m_parts->ask.rest();
    m_parts->video.checkShowVideoBt();
    getNextLevel();
    // Counted also when no level was left and the screen is leaving, but not at the end of a
    // trial, which returns earlier.
    reportStreak(++m_nContinuousPlay);
}

// Goes to the next level of the package, then to the next classic package, and otherwise leaves.
// With 20 levels, index 18 leads to 19, while 19 becomes 20 and falls through; from there only the
// game, mode and package of `level` are used.
void InGameLayer::getNextLevel() {
    LevelRef level = LevelRef::current();
    if (++level.index < level.levelCount()) {
        level.makeCurrent();
        return startLevel();
    }
    const int packages = level.mode == kClassicMode ? globalData().gameInfo(level.game)->classicPackages : 0;
    const std::optional<int> next = frame::nextClassicPackage(level.package, packages);
    if (!next) return leave(m_packageSuccessBackFunc);

    LevelRef{level.game, level.mode, *next, 0}.makeCurrent();
    // Passes the package just finished, not the one that starts now.
    if (m_nextModelLevelFunc) m_nextModelLevelFunc(level.package);
    startLevel();
}

void InGameLayer::backFunc() {
    leave(m_gameBackFunc);
}

void InGameLayer::homeFunc() {
    globalData().m_ifRefreshLevelItem = false;
    globalData().m_ifRefreshPackageItem = false;
    leave(m_homeFunc);
    sdkTool().myTGAEventPro(platform::FunnelStep::BackHome);
}

// The flags may be set after `homeFunc`, because the exit callback runs only when the curtain has
// closed, half a second later.
void InGameLayer::gotoNewGame(const std::string& game) {
    homeFunc();
    globalData().m_ifGotoNewGame = true;
    globalData().m_newGameName = game;
}

// The first call wins: after a tap on home, a later call to go back is ignored, along with its
// callback. `exit` is copied into the closure, and it may be empty.
void InGameLayer::leave(const Callback& exit) {
    if (std::exchange(m_phase, Phase::Leaving) == Phase::Leaving) return;
    dropClickHold(*this);
    globalData().m_ifClick = false;
    m_parts->hud.closeCurtain();
    engine::notify(msg::kHalloweenTreeIn);
    after(kCurtainSeconds, [this, exit] {
        // Stands before the removal, because the traits are read through this screen's parts.
        if (mainLayer() && m_parts->host.traits().ownBackground) mainLayer()->ShowBgColor(true);
        removeFromParent();
        showHomeScreen(true);
        if (exit) exit();
    });
}

}  // namespace game_ui
