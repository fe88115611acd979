#pragma once

#include <functional>

#include "game_ui/home/HomeBar.h"
#include "game_ui/home/Tab.h"

namespace game_ui {

/// The tab bar. It stands above the banner, wears the theme's decoration and marks missions that can be claimed.
class BottomLayer : public HomeBar {
public:
    bool init();

    /// Asked when a tab other than the selected one is tapped; it answers whether that tab's page has opened.
    void setBottomFunc(std::function<bool(Tab)> callback) { m_bottomFunc = std::move(callback); }
    /// Shows a tab as the selected one, without firing it.
    void select(Tab tab);

    void inGameAnimation() override;

private:
    void setThemeSkin() override;

    void fire(Tab tab);
    void setBtTextures();
    void showMissionTip(bool shown);

    Tab m_selected = Tab::Home;
    std::function<bool(Tab)> m_bottomFunc;
};

}  // namespace game_ui
