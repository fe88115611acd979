#pragma once

#include "game_ui/progression/LockDialog.h"

namespace game_ui {

/// The dialog of a locked package: its price or the level that it needs, and its trial.
/// It posts the unlock message, or `msg::kTryPackageEx` for a trial.
class LockGame : public LockDialog {
public:
    /// Opens it on the running scene. `game` is a game index.
    static void show(int game, int mode, int package, LockGameType type);

    bool init();
    void UpdateContent(int game, int mode, int package, LockGameType type);

private:
    void okCallBackFunc();
    void coinsUpdate();
};

}  // namespace game_ui
