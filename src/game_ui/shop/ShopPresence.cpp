/*
 * Counts the living holders: when one of two goes, the count is 1 and the flag stays set until the
 * other goes too.
 */
#include "game_ui/shop/ShopPresence.h"

#include "core/state/UIGlobalData.h"

namespace game_ui {
namespace {

int g_openShops = 0;

}  // namespace

ShopPresence::ShopPresence() {
    m_state.enter({});
    ++g_openShops;
    globalData().m_ifShopOpen = true;
}

ShopPresence::~ShopPresence() {
    // The count drops first, so it stays right even when the state no longer exists and the flag
    // is left alone.
    if (--g_openShops == 0 && m_state.stateExists()) globalData().m_ifShopOpen = false;
}

}  // namespace game_ui
