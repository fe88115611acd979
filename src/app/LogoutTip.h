#pragma once

#include "game_ui/common/Popup.h"

namespace app {

/// Asks whether to sign out of the social login, and does so.
class LogoutTip : public game_ui::Popup {
public:
    static constexpr char kName[] = "LogoutTip";

    bool init();

private:
    void signOut();
};

}  // namespace app
