#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Announces what the player level has opened. Its button posts `msg::kUnlockGameGotoStart` with the game's name.
class UnlockGame : public Popup {
public:
    /// Opens it on the running scene, for an id that `GetUnlockGameIDByLevel` gave.
    static void show(int lockId);

    bool init();
    void UpdateContent(int lockId);

private:
    void onBack() override { dismiss(); }
    void dismiss() override;

    void okCallBackFunc();
    void reportButton(std::string_view button) const;

    int m_lockId = -1;
};

}  // namespace game_ui
