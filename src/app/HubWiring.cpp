/*
 * Connects the mini-game hub to the home screen by registering functions that build its tab page
 * and two pop-ups. The home screen's tables hold these functions, which make a node when called or
 * return null when there is nothing to show. `removeHubRows` is the counterpart of `addHubRows`.
 */
#include "app/HubWiring.h"

#include "core/state/Messages.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/home/HomeBar.h"
#include "game_ui/home/StartLayer.h"
#include "game_ui/home/StartPopups.h"
#include "game_ui/home/TabPages.h"
#include "game_ui/home/TopLayer.h"
#include "minigames/base/MiniGames.h"
#include "minigames/hub/SubDaily.h"
#include "minigames/hub/SubGameContinue.h"
#include "minigames/hub/SubMainLayer.h"

namespace app {
namespace {

using namespace game_ui;

constexpr int kStartPopupZ = 31;

// Both callbacks hold the bar by reference, so the bar must still exist whenever the hub calls
// them.
engine::Ref<engine::Node> makeHub(HomeBar& tabBar) {
    const engine::Ref<SubMainLayer> hub = engine::make<SubMainLayer>();
    if (hub) hub->SetFunc([&tabBar] { tabBar.inGameAnimation(); }, [&tabBar] { tabBar.outLayerAnimation(); });
    return hub;
}

engine::Ref<engine::Node> continuePrompt(StartLayer& screen, TopLayer& /*top*/) {
    // A run that has ended, or was never begun, leaves nothing to go on with: offering it would open a new one.
    const minigames::MiniGame* last = minigames::miniGameNamed(core::store().get(key::kLastMiniGame));
    // Stops only for a known game whose stored run is empty. If the stored name matches no game,
    // the choice is left to `SubGameContinue::create`, which may also give null.
    if (last && core::store().get(last->run).empty()) return nullptr;
    const engine::Ref<SubGameContinue> prompt = SubGameContinue::create();
    if (!prompt) return nullptr;
    // The callback holds a plain reference to the screen, so it is tied to the screen's life and
    // does nothing once that is gone.
    prompt->setGotoSubGame(whileAlive(&screen, [&screen] {
        engine::notify(msg::kGotoSubMain);
        // Looked up after the message that asks for the hub's page. If no hub is found, no game is
        // continued.
        if (auto* hub = screen.find<SubMainLayer>(SubMainLayer::kName)) hub->ContinueGame();
    }));
    return prompt;
}

engine::Ref<engine::Node> dailyCoins(StartLayer& /*screen*/, TopLayer& top) {
    const engine::Ref<SubDaily> daily = SubDaily::create();
    // The coins go to the top bar, so this callback is tied to the bar's life and not to the
    // screen's.
    if (daily) daily->setCloseFunc(whileAlive(&top, [&top](int coins) { top.getCoinsBack(coins); }));
    return daily;
}

}  // namespace

void addHubRows() {
    TabPages::addPage({Tab::Hub, SubMainLayer::kName, makeHub});
    StartPopups::addPopup({msg::kStartPop7, continuePrompt, kStartPopupZ});
    StartPopups::addPopup({msg::kStartPop8, dailyCoins, kStartPopupZ});
}

void removeHubRows() {
    TabPages::removeAddedPages();
    StartPopups::removeAddedPopups();
}

}  // namespace app
