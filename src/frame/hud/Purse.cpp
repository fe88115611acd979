/*
 * Shows the stored coin balance and starts the flight of new coins towards it; it reads the store
 * but does not write it.
 */
#include "frame/hud/Purse.h"

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/Label.h"
#include "game_ui/common/CoinEffects.h"

namespace frame {

Purse::Purse(engine::Node& screen, engine::Node& panel)
    : m_screen(screen), m_icon(panel.get("icon")), m_number(panel.get<engine::Label>("num")) {
    upDateCoins();
}

void Purse::upDateCoins() {
    // Stopped first, so that a count still running cannot write over the balance set next.
    game_ui::stopCountUp(m_number);
    m_number.setText(std::to_string(core::store().get(key::kCoins)));
}

void Purse::getCoinsAnim(Vec2 from, int before, int added) {
    game_ui::flyCoins(m_screen, {.from = from, .icon = m_icon, .number = m_number, .before = before, .added = added});
}

void Purse::getCoinsAnim(int before, int added) {
    getCoinsAnim(m_screen.size().center(), before, added);
}

}  // namespace frame
