#pragma once

#include "engine/scene/Node.h"

namespace game_ui {

/// The two panels of the package list, each with a classic and an extension tab, and all that points the player to the
/// extension: the dot, the badge and the hand. The extension's panel also shows the coins.
class ModeTabs {
public:
    /// `root` is the package list's layout. The tabs of a game without an extension stay hidden.
    ModeTabs(engine::Node& root, int game);

    /// Shows the panel of a mode.
    void show(int mode);
    /// Notes how the list was opened; the third plain opening brings the hand.
    void createExtensionTip(int mode);
    /// Notes that the player has tapped the tab of a mode.
    void noteChoice(int mode);

    void fadeIn();
    void fadeOut();
    void hide();

    /// Shows the stored coins.
    void updateCoins();

private:
    void noteExtensionOpened();

    engine::Node* m_panels[2];
    int m_game;
    bool m_openedInExtension = false;
};

}  // namespace game_ui
