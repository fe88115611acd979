#pragma once

#include "game_ui/progression/LockDialog.h"

namespace game_ui {

/// The dialog of a locked game: the level that opens it, its price if it has one, and a running discount.
/// It posts the unlock message, `msg::kTryGame` for a trial, and `msg::kShowHomeLevel` to ask for the level panel.
class LockGameLevel : public LockDialog {
public:
    /// Opens it on the running scene. `game` is a game index.
    static void show(int game, LockGameType type, bool notShowLevel = false);

    bool init();
    void UpdateContent(int game, int mode, int package, LockGameType type);

    /// Leaves out the spotlight on the home screen's level badge. Set it before `UpdateContent`.
    void setisNotShowLevel(bool notShow) { m_isNotShowLevel = notShow; }
    bool getisNotShowLevel() const { return m_isNotShowLevel; }

private:
    void dismiss() override;
    void update(float seconds) override;

    void addSpotlight();
    void showOffer();
    int price() const;
    void okCallBackFunc();
    void imgNeedCallBackFunc();
    void openUnlockLevel();

    LockGameType m_lockType = LockGameType::Unlock;
    engine::Node* m_spotlight = nullptr;
    bool m_isNotShowLevel = false;
    /// The percent that the dialog shows, and therefore the one that it charges.
    std::optional<int> m_shownDiscount;
};

}  // namespace game_ui
