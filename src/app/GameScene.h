#pragma once

#include "app/ThemeDecoration.h"
#include "game_ui/common/MainLayer.h"

namespace app {

class NoAdsBar;
class SceneTimers;

/// The layer under which the home screen and every popup are built. Each frame it turns what the platform has reported
/// into screen actions. It lives for the whole run, unless a cloud copy is restored.
class GameScene : public game_ui::MainLayer {
public:
    /// A scene that holds a new layer as "GameScene".
    static engine::Ref<engine::Node> createScene();

    bool init();

    void ShowBgColor(bool show) override { m_decoration.ShowBgColor(show); }

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    void initBeforeCloud();
    void setThemeSkin();
    void creatLogoutTip();
    /// Opens a tip each time that saving starts to fail, since what the player wins meanwhile is only in memory.
    void tellOfFailingSaves();

    void createNoadsBt();
    void noadsSuccess();
    void noAdsCallBackFunc();

    void onLoginSucceeded();
    /// Replaces the player's progress, and this scene, with the downloaded copy. False when that is damaged.
    bool RefreshCloudData();

    ThemeDecoration m_decoration{*this};
    SceneTimers* m_timers = nullptr;
    NoAdsBar* m_noAdsBar = nullptr;
    bool m_saveWasFailing = false;
};

}  // namespace app
