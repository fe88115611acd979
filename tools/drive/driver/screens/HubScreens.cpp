/*
 * Registers the pictures of the hub of small games: its list, a game inside its host, and the
 * dialogs that lie over either. Most openers go through `openGame`, which reaches a game by taps
 * as a player would. The revive offer and the game-over dialog are then made directly and laid
 * over the host, so no game has to be lost first.
 */
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Notifications.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "minigames/host/SubGameReviveLayer.h"
#include "minigames/host/SubscribeGameOverLayer.h"
#include "minigames/hub/SubDaily.h"
#include "minigames/hub/SubGameContinue.h"

namespace drive {
namespace {

using namespace game_ui;

constexpr int kDialogZ = 20;

void openHub(Driver& game) {
    // The scores, the last game and the box on offer are stored before the tap that opens the hub,
    // so that it finds them when it is built.
    core::store().set(key::k1010Best, 1280);
    core::store().set(key::k1010ColorBest, 96);
    core::store().set(key::kLastMiniGame, minigames::k1010Color);
    core::store().set(key::kNewPlayerBoxOnOffer, true);
    globalData().m_newPlayerBoxCountDownText = "47:59:12";
    game.tap("sub/1");
}

/// The host of a game, with its tutorial already played.
void openGame(Driver& game, const char* name) {
    // The mark is set for every game in the catalogue, not just for `name`, and before the hub
    // opens, so that no tutorial stands in the way of the later taps.
    for (const minigames::MiniGame& each : minigames::miniGames()) core::store().set(each.tutorialDone, true);
    game.tap("sub/1");
    game.wait(1);
    game.tap(name);
    game.wait(2);
}

std::function<void(Driver&)> openGameAndTap(std::vector<std::string> buttons) {
    // The buttons are copied into the closure, which stays in the list of screens long after the
    // argument is gone.
    return [buttons](Driver& game) {
        openGame(game, minigames::k1010);
        for (const std::string& button : buttons) {
            game.tap(button);
            // Gives the layer that one button opens time to appear before the next is looked up:
            // "hub-help" finds its second button in the pause layer that its first brings up.
            game.wait(1.5f);
        }
    };
}

/// The revive offer over a game, which shows that game's board.
auto openRevive(const char* name) {
    // The closure keeps the bare pointer, so a name must live as long as the list of screens. The
    // constants passed below do.
    return [name](Driver& game) {
        openGame(game, name);
        const engine::Ref<SubGameReviveLayer> offer = SubGameReviveLayer::create();
        offer->SetReviveFunc("340,1280", {}, {});
        // The result of `find` is used at once, so the host has to be up by now, which is what the
        // waits in `openGame` are for.
        game.mainLayer().find("SubGameLayer")->addChild(offer, kDialogZ);
    };
}

void openGameOver(Driver& game) {
    openGame(game, minigames::kSlices);
    const engine::Ref<SubscribeGameOverLayer> over = SubscribeGameOverLayer::create();
    over->SetScore("1340", "1280");
    game.mainLayer().find("SubGameLayer")->addChild(over, kDialogZ);
}

void openContinue(Driver& game) {
    // Stored before the dialog is made, so that it can read which game to continue.
    core::store().set(key::kLastMiniGame, minigames::kSlices);
    openOverHome<SubGameContinue>(game);
}

const ScreenList kScreens{
    {"hub-list", openHub, 2},
    {"hub-host", [](Driver& game) { openGame(game, minigames::k1010Color); }},
    {"hub-pause", openGameAndTap({"SubGameLayer/set/1"})},
    {"hub-help", openGameAndTap({"SubGameLayer/set/1", "SubPauseLayer/help"}), 2.5f},
    // The way out comes 1.5 s after the offer.
    {"hub-revive", openRevive(minigames::k1010), 2},
    {"hub-revive-colours", openRevive(minigames::k1010Color), 2},
    {"hub-revive-slices", openRevive(minigames::kSlices), 2},
    {"hub-game-over", openGameOver},
    {"hub-daily", openOverHome<SubDaily>},
    {"hub-continue", openContinue},
};

}  // namespace
}  // namespace drive
