#pragma once

#include "game_ui/common/Popup.h"

namespace frame {

/// Explains the video button, the first time that it is tapped.
class FirstVideoPanel : public game_ui::Popup {
public:
    explicit FirstVideoPanel(Callback watch) : m_watch(std::move(watch)) {}
    bool init();

private:
    Callback m_watch;
};

}  // namespace frame
