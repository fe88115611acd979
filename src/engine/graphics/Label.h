#pragma once

#include <string>

#include "engine/graphics/text/Paragraph.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A text, anchored at its centre. Its size is right as soon as anything about it changes: that of its box where it has
/// one, else that of the text. A text that does not fit its box or its greatest width shrinks until it does.
class Label : public Node {
public:
    Label();
    /// `font` names a font among the assets; empty is the default font. Any font falls back on others for the
    /// characters it lacks.
    static Ref<Label> create(std::string_view text, float fontSize, const std::string& font = {});

    /// UTF-8; a line feed starts a new line.
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    const std::string& font() const { return m_font; }
    void setFont(const std::string& font);
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);

    /// The text wraps at the box's width. A side of 0 follows the text. `setSize` sets the box as well.
    Size box() const { return m_box; }
    void setBox(Size box);
    /// On at first. Without wrapping, a text that is too wide for its box shrinks instead.
    void setWrapping(bool wraps);
    /// For a label without a box: it shrinks rather than grow wider than this. 0 is no limit.
    void setMaxWidth(float width);
    /// A text that would take more lines than this shrinks instead. 0 is no limit.
    void setMaxLines(int lines);
    /// The least font size to shrink to. At 0, as at first, it is half the font size.
    void setMinFontSize(float size);
    /// Centred both ways at first.
    void setAlignment(Align across, VerticalAlign down = VerticalAlign::Center);

    /// White at first. The node's own colour tints the text, its outline and its shadow alike.
    Color textColor() const { return m_textColor; }
    void setTextColor(Color color);
    /// A width of 0 removes it.
    void setOutline(Color color, float width);
    Color outlineColor() const { return m_outlineColor; }
    float outlineWidth() const { return m_outlineWidth; }
    /// Why the text is drawn faint on purpose, as a placeholder or a button that cannot be pressed; empty when it is
    /// meant to be read with ease.
    const std::string& faintBecause() const { return m_faintBecause; }
    void setFaintBecause(std::string_view reason) { m_faintBecause = reason; }
    /// A clear colour removes it.
    void setShadow(Color color, Vec2 offset);

    /// The font size after shrinking.
    float shownFontSize() const { return m_shownSize; }
    int lineCount() const { return static_cast<int>(m_lines.lines.size()); }
    /// The box around the lines, in the label's own space.
    Rect textBounds() const;
    /// Even at the least font size the text sticks out, or a word had to be cut in two.
    bool overflows() const { return m_overflows; }

    void draw(Renderer& renderer, const Affine& world) override;

protected:
    void onResized() override;

private:
    void shape();
    void layOut();
    bool tryFontSize(float fontSize);
    float leftOf(float lineWidth) const;
    void drawGlyphs(Renderer& renderer, const Affine& world, Vec2 offset, Color color, float outline) const;

    std::string m_text;
    std::string m_font;
    float m_fontSize = 44;
    float m_minFontSize = 0;
    Size m_box;
    float m_maxWidth = 0;
    int m_maxLines = 0;
    bool m_wraps = true;
    Align m_align = Align::Center;
    VerticalAlign m_verticalAlign = VerticalAlign::Center;

    Color m_textColor;
    Color m_outlineColor;
    float m_outlineWidth = 0;
    Color m_shadowColor{0, 0, 0, 0};
    Vec2 m_shadowOffset{};
    std::string m_faintBecause;

    Paragraph m_paragraph;
    Paragraph::Lines m_lines;
    float m_shownSize = m_fontSize;
    /// The size that the last layout gave, to tell it from one set from outside.
    Size m_laidOutSize;
    bool m_overflows = false;
};

}  // namespace engine
