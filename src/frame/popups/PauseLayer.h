#pragma once

#include "game_ui/common/Popup.h"
#include "platform/rules/AdPlace.h"

namespace game_ui {

/// The pause menu. Leaving the puzzle is its opener's business.
class PauseLayer : public Popup {
public:
    bool init();

    /// What the buttons for the level list and for home do, and what runs when play resumes. Each may be empty.
    void setPauseLayerFunc(Callback selectLevel, Callback home, Callback resume = {});

protected:
    void dismiss() override { pauseBack(); }

private:
    void pauseBack();
    void showHelp();
    void toggleSound();
    bool setSoundBt();
    void leave(const Callback& exit, platform::AdPlace adPlace, std::string_view event);

    Callback m_selectLevelFunc;
    Callback m_homeFunc;
    Callback m_resumeFunc;
};

}  // namespace game_ui
