/*
 * Plays a bar's layout at double speed and lets taps through from the start of "open" until
 * "close" begins.
 */
#include "game_ui/home/HomeBar.h"

namespace game_ui {

void HomeBar::buildBar(const char* layout) {
    constexpr float kSpeed = 2;
    build({.layout = layout});
    timeline().setSpeed(kSpeed);
    timeline().show(0);
}

void HomeBar::inGameAnimation() {
    m_enabled = true;
    timeline().play("open");
}

void HomeBar::outLayerAnimation() {
    disable();
    timeline().play("close");
}

}  // namespace game_ui
