#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// The pause menu of a mini game: resume, how to play, sound, themes and the way home. The game waits under it.
class SubPauseLayer : public Popup {
public:
    static engine::Ref<SubPauseLayer> create() { return engine::make<SubPauseLayer>(); }

    bool init();

    /// What the home button does; the host leaves and takes the menu with it.
    void setPauseLayerFunc(Callback home) { m_homeFunc = std::move(home); }

private:
    bool takesTaps() const override;
    void dismiss() override;
    void setThemeSkin() override {}

    /// Closes the menu and hands the game its taps back.
    void pauseBack();
    void showHelp();
    bool setSoundBt();

    Callback m_homeFunc;
};

}  // namespace game_ui
