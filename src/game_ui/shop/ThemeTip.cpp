/*
 * Opens a popup whose "ok" button adds the theme shop to the main layer and then closes the popup.
 */
#include "game_ui/shop/ThemeTip.h"

#include "core/state/Messages.h"
#include "game_ui/common/MainLayer.h"
#include "game_ui/shop/ThemeLayer.h"

namespace game_ui {
namespace {

constexpr int kThemeShopZ = 10;

}  // namespace

bool ThemeTip::init() {
    if (!open({.layout = "version5.0/themeTip.csb", .layer = "ThemeTip", .back = msg::kThemeTipBack})) return false;
    onTap("ok", [this] { changeCallBack(); }, {.guarded = false});
    return true;
}

void ThemeTip::changeCallBack() {
    // The button is registered unguarded, so the handler itself turns taps away while the popup
    // takes none.
    if (!takesTaps()) return;
    // Without a main layer no shop opens, yet the popup still closes.
    if (MainLayer* main = mainLayer()) main->addChild(ThemeLayer::create(), kThemeShopZ);
    closeAtOnce();
}

}  // namespace game_ui
