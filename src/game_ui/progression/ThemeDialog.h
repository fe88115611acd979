#pragma once

#include <functional>

#include "game_ui/common/Popup.h"

namespace game_ui {

struct ThemeInfo;

/// What the two dialogs that sell a theme share: its card and the purchase.
class ThemeDialog : public Popup {
public:
    using LockFunc = std::function<void(int theme, int price)>;

    /// Runs once, when the theme is bought. It is the callback that takes the coins.
    void setLockFunc(LockFunc callback) { m_lockFunc = std::move(callback); }

protected:
    /// Call it first in `init`, in place of `open`.
    bool openDialog(Spec spec);
    /// Hangs the theme's card on `holder` and answers its row, which it must have.
    const ThemeInfo& showTheme(int theme, std::string_view holder);
    /// Buys the theme and closes, or says that the coins do not suffice.
    void purchase();

    int m_themeIndex = -1;

private:
    void onBack() override { dismiss(); }

    LockFunc m_lockFunc;
};

}  // namespace game_ui
