/*
 * Opens the popup before binding its two buttons, and leaves the answers to the virtual `onYes`
 * and `onNo`.
 */
#include "game_ui/common/TwoButtonBoard.h"

namespace game_ui {

bool TwoButtonBoard::openBoard(const Spec& spec) {
    if (!open(spec)) return false;
    onTap("videoBtn", [this] { onYes(); }, {.sound = Sfx::Close});
    onTap("closeBtn", [this] { onNo(); }, {.sound = Sfx::Close});
    return true;
}

}  // namespace game_ui
