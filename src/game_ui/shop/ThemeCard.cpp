/*
 * Fills one shared layout with a theme's picture and title, then applies the current theme and the
 * texts to the card.
 */
#include "game_ui/shop/ThemeCard.h"

#include <fmt/core.h>

#include "engine/layout/Layout.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/shop/rules/ThemeStates.h"

namespace game_ui {

engine::Ref<engine::Node> createThemeCard(int theme) {
    // The name serves as both the picture's file name and the title's text key, so both must
    // follow when it changes.
    const char* name = shop::findTheme(theme).name;
    const engine::Ref<engine::Node> card = engine::loadLayout("version5.0/theme_item.csb");
    card->setAnchor({0.5f, 0.5f});
    engine::setPicture(card->get("bg"), fmt::format("theme/themeShop/{}.png", name));
    card->get<engine::Widget>("touch").setTouchEnabled(false);
    setTextKey(card->get("title"), name);
    applyTheme(*card);
    applyTexts(*card);
    return card;
}

}  // namespace game_ui
