/*
 * Holds what the theme dialogs have in common, the card and the purchase. `showTheme` must come
 * before `purchase`, which dereferences the price row of the stored index unchecked.
 */
#include "game_ui/progression/ThemeDialog.h"

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/progression/rules/ThemePrices.h"
#include "game_ui/shop/ThemeCard.h"
#include "platform/MySdkTool.h"

namespace game_ui {

bool ThemeDialog::openDialog(Spec spec) {
    spec.dismissSound = Sfx::Button;
    return open(spec);
}

const ThemeInfo& ThemeDialog::showTheme(int theme, std::string_view holder) {
    m_themeIndex = theme;
    get(holder).addChild(createThemeCard(theme))->setPosition(0, 0);
    return *findThemeInfo(theme);
}

void ThemeDialog::purchase() {
    const int price = findThemeInfo(m_themeIndex)->price;
    // The exact price is enough: 200 coins buy a theme for 200, while 199 bring up the tip and
    // leave the dialog open.
    if (core::store().get(key::kCoins) < price) return showFloatingTip(*this, "No_More_Coins");

    if (m_lockFunc) m_lockFunc(m_themeIndex, price);
    sdkTool().myGameAnalyticsEvent("Skin:Unlock:" + std::to_string(m_themeIndex));
    core::store().SetBoolForKey(themeOwnedKey(m_themeIndex), true);
    close();
}

}  // namespace game_ui
