#pragma once

#include "game_ui/progression/LockDialog.h"

namespace game_ui {

/// The notice that a game or a package is locked. It leads on to the dialog that sells it, or posts
/// `msg::kTryPackage` for a trial.
class LockGameNews : public LockDialog {
public:
    /// Opens it on the running scene. `game` is a game index.
    static void show(int game, int mode, int package, LockGameType type);

    bool init();
    void UpdateContent(int game, int mode, int package, LockGameType type);

private:
    void dismiss() override;

    void okCallBackFunc();
    void openNextDialog() const;

    LockGameType m_lockType = LockGameType::Unlock;
};

}  // namespace game_ui
