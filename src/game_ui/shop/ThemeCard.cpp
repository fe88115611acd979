#include "game_ui/shop/ThemeCard.h"

#include <fmt/core.h>

#include "engine/layout/Layout.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/shop/rules/ThemeStates.h"

namespace game_ui {
namespace {

/// The part of each picture that is left free for the name.
Vec2 titlePosition(Theme theme, Vec2 usual) {
    switch (theme) {
        case Theme::Normal: return {200, usual.y};
        case Theme::Autumn: return {750, usual.y};
        case Theme::Spring: return {usual.x, 265};
        case Theme::Summer:
        case Theme::Wood: return {625, usual.y};
        default: return usual;
    }
}

}  // namespace

engine::Ref<engine::Node> createThemeCard(int theme) {
    const char* name = shop::findTheme(theme).name;
    const engine::Ref<engine::Node> card = engine::loadLayout("version5.0/theme_item.csb");
    card->setAnchor({0.5f, 0.5f});
    engine::setPicture(card->get("bg"), fmt::format("theme/themeShop/{}.png", name));
    card->get<engine::Widget>("touch").setTouchEnabled(false);
    engine::Node& title = card->get("title");
    title.setPosition(titlePosition(static_cast<Theme>(theme), title.position()));
    setTextKey(title, name);
    applyTheme(*card);
    applyTexts(*card);
    return card;
}

}  // namespace game_ui
