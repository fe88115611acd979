#pragma once

#include "game_ui/progression/ThemeDialog.h"

namespace game_ui {

/// Sells a theme for coins, with no trial.
class LockTheme : public ThemeDialog {
public:
    /// Null for a theme that has no price.
    static engine::Ref<LockTheme> create(int theme);

    bool init();

private:
    void UpdateContent(int theme);
};

}  // namespace game_ui
