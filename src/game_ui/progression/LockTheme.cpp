/*
 * Opens a coin purchase for a theme that has a price row; `create` checks for the row first,
 * because `showTheme` dereferences it unchecked.
 */
#include "game_ui/progression/LockTheme.h"

#include "core/state/Messages.h"
#include "game_ui/progression/LockPictures.h"
#include "game_ui/progression/rules/ThemePrices.h"

namespace game_ui {

engine::Ref<LockTheme> LockTheme::create(int theme) {
    const engine::Ref<LockTheme> dialog = findThemeInfo(theme) ? engine::make<LockTheme>() : nullptr;
    if (dialog) dialog->UpdateContent(theme);
    return dialog;
}

bool LockTheme::init() {
    const Spec spec{.layout = "version6.0/Layer_lockTheme.csb", .layer = "LockThemeLayer", .back = msg::kLockThemeBack};
    if (!openDialog(spec)) return false;
    onTap("ok", [this] { purchase(); });
    return true;
}

void LockTheme::UpdateContent(int theme) {
    // `showTheme` also stores the theme index that `purchase` reads when ok is tapped.
    showCost(root(), Currency::Coins, showTheme(theme, "Node_game").price);
}

}  // namespace game_ui
