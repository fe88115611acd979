#pragma once

#include <string>

#include "frame/HelpContent.h"
#include "game_ui/common/Popup.h"

namespace game_ui {

/// The how-to-play overlay.
class HelpLayer : public Popup {
public:
    /// The page of the package in play.
    static engine::Ref<HelpLayer> create();

    /// Any page, under a title that is ready to show.
    HelpLayer(std::string title, frame::HelpContent content);
    bool init();

    /// Runs half-way through the closing, in time for the opener to come back.
    void setHelpBack(Callback callback) { m_helpBack = std::move(callback); }

protected:
    void dismiss() override;

private:
    void initHelp();
    void showLines();

    std::string m_title;
    frame::HelpContent m_content;
    Callback m_helpBack;
};

}  // namespace game_ui
