/*
 * Registers the pictures of locks, trials, themes and missions. The openers prepare the store, the
 * locks or the mission counts, and then bring up the dialog through its own `show` or by adding it
 * to the running scene. The helpers that prepare a game return its index, so they can stand as the
 * argument of `show` and have done their work before it runs.
 */
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/screens/Screens.h"
#include "engine/widgets/ScrollView.h"
#include "game_ui/progression/LockGame.h"
#include "game_ui/progression/LockGameLevel.h"
#include "game_ui/progression/LockGameNews.h"
#include "game_ui/progression/LockTheme.h"
#include "game_ui/progression/MissionLayer.h"
#include "game_ui/progression/PreviewTheme.h"
#include "game_ui/progression/UnlockGame.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/progression/rules/Playable.h"

namespace drive {
namespace {

using namespace game_ui;
using Opener = std::function<void(Driver&)>;

constexpr int kConnect = 0;
constexpr int kPackageForCoins = 3;
constexpr int kPackageByLevel = 8;
constexpr int kSpringTheme = 4;
constexpr int kSummerTheme = 5;

/// The dialogs open for a locked game only once it has a puzzle; here all count as having one.
int lockedGame(std::string_view name) {
    setPlayableTest({});
    return globalData().getGameIndexByName(name);
}

// Puts one game on offer at 30 percent off. The game stored here and the one returned must be the
// same, or the dialog would open for a game without the discount.
int discountedGame() {
    core::store().set(key::kUnlockOfferGame, "FOLDING");
    core::store().set(key::kUnlockOfferPercent, 30);
    globalData().setUnlockGameTimeString("11:42:07");
    return lockedGame("FOLDING");
}

// Both package numbers go through the same call with the same type, so any difference between
// their dialogs comes from the locks of the packages themselves.
Opener package(int number) {
    return [number](Driver&) { LockGame::show(kConnect, kExtensionMode, number, LockGameType::UnlockOrTrial); };
}

void earnedTrial(Driver& game) {
    // Marked as watched before the dialog opens. The opener that `package` returns is then called
    // on the spot.
    locks().setGameVideoTryWatched(kConnect, kExtensionMode, kPackageForCoins);
    package(kPackageForCoins)(game);
}

// Adds a dialog that has no `show` of its own here, at the same depth as the lock dialogs.
void addDialog(const engine::Ref<engine::Node>& dialog) {
    runningScene().addChild(dialog, LockDialog::kZOrder);
}

// Leaves the chains at different stages: solves counted but not claimed, hints claimed twice, one
// video waiting and one share claimed. Each claim comes after the counts it draws on.
void advanceMissions() {
    for (int solve = 0; solve < 12; ++solve) missions().triggerTask(ChainType::Solves);
    for (int hint = 0; hint < 17; ++hint) missions().triggerTask(ChainType::Hints);
    for (int claim = 0; claim < 2; ++claim) missions().claimTask(ChainType::Hints);
    missions().triggerTask(ChainType::Videos);
    missions().triggerTask(ChainType::Share);
    missions().claimTask(ChainType::Share);
}

void missionsOverPuzzle(Driver& game) {
    advanceMissions();
    game.level("FLOW", kClassicMode, 0, 4);
    // The scene is asked for after the level has opened, so that the missions lie over the puzzle.
    runningScene().addChild(MissionLayer::create(), LockDialog::kZOrder)->otherToMissionLayer();
}

Opener missionsScrolledTo(float percent) {
    return [percent](Driver& game) {
        missionsOverPuzzle(game);
        // Needs the missions to be up already, since the scroll view is used as soon as it is
        // looked up.
        game.find<engine::ScrollView>("MissionLayer/scrollview")->scrollToPercent(percent);
    };
}

// For "progression-unlocked" the lock is used straight from the search, so the table of locks must
// hold an entry for that game.
const ScreenList kScreens{
    {"progression-package", package(kPackageForCoins)},
    {"progression-package-by-level", package(kPackageByLevel)},
    {"progression-package-tried", earnedTrial},
    {"progression-game", [](Driver&) { LockGameLevel::show(lockedGame("PLUMBER"), LockGameType::Unlock); }, 2},
    {"progression-game-by-level", [](Driver&) { LockGameLevel::show(lockedGame("BRIDGE"), LockGameType::Unlock); }},
    {"progression-game-trial", [](Driver&) { LockGameLevel::show(lockedGame("ROPE"), LockGameType::Trial, true); }},
    {"progression-game-discount", [](Driver&) { LockGameLevel::show(discountedGame(), LockGameType::Unlock, true); }},
    {"progression-notice-game", [](Driver&) { LockGameNews::show(discountedGame(), 0, 0, LockGameType::Unlock); }},
    {"progression-notice-package",
     [](Driver&) { LockGameNews::show(kConnect, kExtensionMode, kPackageForCoins, LockGameType::Trial); }},
    {"progression-unlocked", [](Driver&) { UnlockGame::show(core::findLock("UNROLL", 0, 0)->lockId); }},
    {"progression-theme-buy", [](Driver&) { addDialog(LockTheme::create(kSummerTheme)); }},
    {"progression-theme-preview", [](Driver&) { addDialog(PreviewTheme::create(kSpringTheme)); }},
    {"progression-missions", missionsOverPuzzle},
    {"progression-missions-middle", missionsScrolledTo(55)},
    {"progression-missions-end", missionsScrolledTo(100)},
};

}  // namespace
}  // namespace drive
