#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// A title, a text and a button. It has no back message, and stays in the tree until its opener removes it.
class OnlyTextTipLayer : public Popup {
public:
    static engine::Ref<OnlyTextTipLayer> create() { return engine::make<OnlyTextTipLayer>(); }
    bool init();

    /// Gives it its texts, and what to call once it has closed by either button.
    void setLayer(const std::string& title, const std::string& text, const std::string& ok, Callback okCallback,
                  Callback closeCallback);
    void setOkFontSize(int size);

    /// Closes it as the ok button does.
    void OKTipBack() { close(m_okCallback); }
    /// Closes it as the close button does.
    void closeTipBack() { close(m_closeCallback); }

protected:
    void dismiss() override { closeTipBack(); }

private:
    Callback m_okCallback;
    Callback m_closeCallback;
};

}  // namespace game_ui
