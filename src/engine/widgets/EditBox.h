#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

class Label;

/// One line of typed text. A tap gives it the keyboard; Enter, the back key or a tap on another box takes it away.
class EditBox : public Panel {
public:
    EditBox();
    static Ref<EditBox> create() { return make<EditBox>(); }

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    /// Shown faintly while there is no text.
    void setPlaceholder(std::string_view placeholder);
    /// In characters, not bytes.
    void setMaxLength(int characters);
    /// For the font, its size and the ink.
    Label& label() const { return *m_label; }

    bool hasFocus() const;
    void setFocus(bool focus);
    void onChange(std::function<void(const std::string&)> handler) { m_onChange = std::move(handler); }

protected:
    void touched(TouchPhase phase, const Touch& touch) override;
    void onResized() override;

private:
    bool pressKey(Key key);
    void edit(std::string_view text);
    void refresh();

    Label* m_label;
    std::string m_text;
    std::string m_placeholder;
    int m_maxLength = 256;
    bool m_caretShown = false;
    std::function<void(const std::string&)> m_onChange;
};

}  // namespace engine
