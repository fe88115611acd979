#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Invites the player to log in, with the bonus for the first login.
class AskLoginPanel : public Popup {
public:
    bool init();

    /// Closes it as the close button does.
    void askNodeBack() { onBack(); }

protected:
    void dismiss() override;

private:
    void logIn();
};

}  // namespace game_ui
