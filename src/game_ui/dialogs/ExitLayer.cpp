/*
 * Only the yes answer is defined here, as quitting; no keeps the inherited `dismiss`, which leaves
 * the game running.
 */
#include "game_ui/dialogs/ExitLayer.h"

#include "core/state/Messages.h"
#include "game_ui/dialogs/WaysOut.h"

namespace game_ui {

bool ExitLayer::init() {
    return openBoard({.layout = "version7.0/ExitLayer.csb", .layer = "ExitLayer", .back = msg::kExitLayer});
}

void ExitLayer::onYes() {
    quitGame();
}

}  // namespace game_ui
