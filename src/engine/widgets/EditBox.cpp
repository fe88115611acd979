/*
 * Edits one line of UTF-8 text and draws it with a blinking caret or a placeholder. Typed text and
 * Backspace go through `edit`, which tells the change handler; `setText` alone does not. Focus is
 * not stored here but read from `Input`, whose single text owner keeps two boxes from having it
 * together. Changes to text, focus or caret end in `refresh`, which rebuilds the label.
 */
#include "engine/widgets/EditBox.h"

#include "engine/graphics/Label.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr std::string_view kBlinkTimer = "blink";
constexpr float kPadding = 24;

bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// The first `limit` characters of UTF-8 text, without control codes.
std::string cleaned(std::string_view text, int limit) {
    std::string kept;
    for (const char byte : text) {
        // The cast matters where `char` is signed: bytes of multi-byte characters would be
        // negative there and be dropped as control codes.
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // Only a first byte counts, so a character is kept whole: with a limit of 2, "aéb" gives
        // "aé", three bytes.
        if (startsCharacter(byte) && --limit < 0) break;
        kept += byte;
    }
    return kept;
}

std::string_view withoutLastCharacter(std::string_view text) {
    while (!text.empty() && !startsCharacter(text.back())) text.remove_suffix(1);
    // For empty text `size() - 1` wraps to the largest value, which `substr` cuts back to nothing.
    return text.substr(0, text.size() - 1);
}

}  // namespace

EditBox::EditBox() : m_label(addChild(make<Label>())) {
    m_label->setAlignment(Align::Left);
    m_label->setWrapping(false);
    setCascadeColor(true);
    setTouchEnabled(true);
    listenForKeys([this](Key key) { return pressKey(key); });
}

void EditBox::setText(std::string_view text) {
    m_text = cleaned(text, m_maxLength);
    refresh();
}

void EditBox::setPlaceholder(std::string_view placeholder) {
    m_placeholder = placeholder;
    refresh();
}

void EditBox::setMaxLength(int characters) {
    m_maxLength = characters;
    setText(m_text);
}

bool EditBox::hasFocus() const {
    return Stage::get().input().textOwner() == this;
}

void EditBox::setFocus(bool focus) {
    Input& input = Stage::get().input();
    if (focus == hasFocus()) return;
    if (focus) {
        // The other box lets go first, because its `setFocus(false)` clears the receiver and would
        // undo one set before it.
        if (auto* other = dynamic_cast<EditBox*>(input.textOwner())) other->setFocus(false);
        input.setTextReceiver(this, [this](std::string_view typed) { edit(m_text + std::string(typed)); });
        every(0.5f, kBlinkTimer, [this] {
            m_caretShown = !m_caretShown;
            refresh();
        });
    } else {
        input.setTextReceiver(nullptr, {});
        cancel(kBlinkTimer);
    }
    m_caretShown = focus;
    refresh();
}

void EditBox::touched(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended) setFocus(true);
}

bool EditBox::pressKey(Key key) {
    if (!hasFocus()) return false;
    if (key == Key::Backspace) {
        edit(withoutLastCharacter(m_text));
    } else {
        setFocus(false);
    }
    return true;
}

void EditBox::edit(std::string_view text) {
    // `text` may point into `m_text`, as with Backspace; `setText` builds the new string before it
    // replaces the old one.
    setText(text);
    // Calls a copy, so the handler may replace itself through `onChange` while it runs.
    if (const auto handler = m_onChange) handler(m_text);
}

void EditBox::refresh() {
    const bool hinting = m_text.empty() && !hasFocus();
    m_label->setText(hinting ? m_placeholder : m_text + (m_caretShown ? "|" : ""));
    m_label->setOpacity(hinting ? 120 : 255);
    m_label->setFaintBecause(hinting ? "a placeholder gives way to the player's words" : "");
}

void EditBox::onResized() {
    m_label->setPosition(size().center());
    m_label->setBox({size().width - 2 * kPadding, size().height});
}

}  // namespace engine
