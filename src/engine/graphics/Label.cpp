/*
 * Shapes a text into glyphs, breaks it into lines at a font size that fits, and draws it as
 * textured quads. A new text or font goes through `shape`, which ends in `layOut`; a new size or
 * limit needs `layOut` alone; colours and alignment only mark the label as changed. Line widths
 * and glyph advances are held in font sizes, so `m_paragraph` serves for every size tried, and
 * they become design units when multiplied by `m_shownSize`.
 */
#include "engine/graphics/Label.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/ShapeAtlas.h"

namespace engine {
namespace {

// In font sizes, and the same for every font, so that mixed scripts share a baseline and capitals sit in the middle.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineBelowTop = 0.975f;
/// The blank above the first line and below the last, which may stick out of a box.
constexpr float kLeading = kLineHeight - 1;

constexpr float kDefaultLeastShare = 0.5f;
// Each try is 4% smaller than the last: 44, 42.24, 40.55 and so on.
constexpr float kShrinkStep = 0.96f;
/// In design units, so that a box made from a text's own width holds that text.
constexpr float kTolerance = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// A length of 0 means no limit, and infinity lets the callers compare and divide without a special
// case.
float limitOf(float length) {
    return length > 0 ? length + kTolerance : kUnlimited;
}

/// As many lines as `lines`, but as narrow as they can be, so that the last is not left with a lone word.
Paragraph::Lines evenedOut(const Paragraph& paragraph, Paragraph::Lines lines) {
    // Halves the gap between a width known to fail and the width of the best lines so far, until
    // it is at most a quarter of the font size. From a width of 10 it tries 7.5, and if that needs
    // another line, 8.75.
    constexpr float kCloseEnough = 0.25f;
    float tooNarrow = lines.width / 2;
    while (lines.width - tooNarrow > kCloseEnough) {
        const float width = (tooNarrow + lines.width) / 2;
        Paragraph::Lines narrower = paragraph.breakLines(width);
        // The last test catches a line that sticks out of the width it was given.
        if (narrower.cutsWord || narrower.lines.size() > lines.lines.size() || narrower.width > width) {
            tooNarrow = width;
        } else {
            // The new upper bound is the real width of these lines, which may be less than the
            // width tried.
            lines = std::move(narrower);
        }
    }
    return lines;
}

}  // namespace

Label::Label() {
    setAnchor({0.5f, 0.5f});
}

Ref<Label> Label::create(std::string_view text, float fontSize, const std::string& font) {
    Ref<Label> label = make<Label>();
    label->m_text = text;
    label->m_fontSize = fontSize;
    label->m_font = font;
    // The fields are set directly, so that the text is shaped and laid out once and not for each
    // of them.
    label->shape();
    return label;
}

void Label::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    shape();
}

void Label::setFont(const std::string& font) {
    if (std::exchange(m_font, font) != font) shape();
}

void Label::setFontSize(float size) {
    if (std::exchange(m_fontSize, size) != size) layOut();
}

void Label::setBox(Size box) {
    if (std::exchange(m_box, box) != box) layOut();
}

void Label::setWrapping(bool wraps) {
    if (std::exchange(m_wraps, wraps) != wraps) layOut();
}

void Label::setMaxWidth(float width) {
    if (std::exchange(m_maxWidth, width) != width) layOut();
}

void Label::setMaxLines(int lines) {
    if (std::exchange(m_maxLines, lines) != lines) layOut();
}

void Label::setMinFontSize(float size) {
    if (std::exchange(m_minFontSize, size) != size) layOut();
}

void Label::setAlignment(Align across, VerticalAlign down) {
    m_align = across;
    m_verticalAlign = down;
    markChanged();
}

void Label::setTextColor(Color color) {
    if (std::exchange(m_textColor, color) != color) markChanged();
}

void Label::setOutline(Color color, float width) {
    m_outlineColor = color;
    m_outlineWidth = width;
    markChanged();
}

void Label::setShadow(Color color, Vec2 offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
    markChanged();
}

void Label::onResized() {
    // `layOut` records its size before it calls `setSize`, so a size of its own ends here. Taken
    // as a box, it would stop the label from following its text.
    if (size() == m_laidOutSize) return;
    m_box = size();
    layOut();
}

void Label::shape() {
    m_paragraph = m_text.empty() ? Paragraph() : Paragraph(m_text, fonts().get(m_font));
    layOut();
}

void Label::layOut() {
    // Neither limit goes below 1. If the least size is above the font size, the loop makes one try
    // and does not shrink.
    const float least = std::max(1.f, m_minFontSize > 0 ? m_minFontSize : m_fontSize * kDefaultLeastShare);
    float fontSize = std::max(1.f, m_fontSize);
    // The last try is at exactly `least`, so `m_overflows` stays true only when even that size
    // fails.
    while ((m_overflows = !tryFontSize(fontSize)) && fontSize > least)
        fontSize = std::max(least, fontSize * kShrinkStep);
    // Evening out only narrows the lines and adds none, so the size just found still fits.
    if (m_wraps && m_align == Align::Center && lineCount() > 1) m_lines = evenedOut(m_paragraph, std::move(m_lines));

    m_laidOutSize = {m_box.width > 0 ? m_box.width : m_lines.width * m_shownSize,
                     m_box.height > 0 ? m_box.height : lineCount() * kLineHeight * m_shownSize};
    setSize(m_laidOutSize);
    markChanged();
}

// Leaves its size and lines in place even when they do not fit, so the last try is what gets
// shown. `m_maxWidth` does not wrap the text; it only makes a label without a box width shrink.
bool Label::tryFontSize(float fontSize) {
    m_shownSize = fontSize;
    m_lines = m_paragraph.breakLines(m_wraps ? limitOf(m_box.width) / fontSize : kUnlimited);
    return !m_lines.cutsWord && (m_maxLines == 0 || lineCount() <= m_maxLines) &&
           m_lines.width * fontSize <= limitOf(m_box.width > 0 ? m_box.width : m_maxWidth) &&
           (lineCount() * kLineHeight - kLeading) * fontSize <= limitOf(m_box.height);
}

// Takes a width in font sizes. For a line wider than the label the room is negative, and a centred
// line then sticks out equally on both sides.
float Label::leftOf(float lineWidth) const {
    const float room = size().width - lineWidth * m_shownSize;
    return m_align == Align::Left ? 0 : m_align == Align::Center ? room / 2 : room;
}

Rect Label::textBounds() const {
    const float height = lineCount() * kLineHeight * m_shownSize;
    const float room = size().height - height;
    // Heights count upwards: with 100 units of height and 50 of text, the bottom is at 50 for Top,
    // 25 for Center and 0 for Bottom.
    const float bottom = m_verticalAlign == VerticalAlign::Bottom   ? 0
                         : m_verticalAlign == VerticalAlign::Center ? room / 2
                                                                    : room;
    return {leftOf(m_lines.width), bottom, m_lines.width * m_shownSize, height};
}

void Label::draw(Renderer& renderer, const Affine& world) {
    if (!renderer.canShow(world, textBounds().grown(m_shownSize))) return;
    // A share of the full font size, so the outline shrinks with the text: 4 units at size 40 are
    // 0.1, which is 2 units when shown at 20.
    const float outline = m_outlineWidth / std::max(1.f, m_fontSize);
    // Shadow, outline and text are drawn in this order, so that each covers the one before.
    if (m_shadowColor.a > 0) drawGlyphs(renderer, world, m_shadowOffset, m_shadowColor, outline);
    if (outline > 0) drawGlyphs(renderer, world, {}, m_outlineColor, outline);
    drawGlyphs(renderer, world, {}, m_textColor, 0);
}

void Label::drawGlyphs(Renderer& renderer, const Affine& world, Vec2 offset, Color color, float outline) const {
    // The step follows the size on the screen in pixels, with the scale of `world` included.
    const int step = ShapeAtlas::textStep(m_shownSize * renderer.pixelsPerUnit(world));
    float baseline = offset.y + textBounds().top() - kBaselineBelowTop * m_shownSize;
    for (const Paragraph::Line& line : m_lines.lines) {
        float pen = offset.x + leftOf(line.width);
        for (int index = line.first; index < line.end; ++index) {
            const Glyph& glyph = m_paragraph.letters()[index].glyph;
            // A glyph without a font neither draws nor moves the pen, while one without a texture
            // still takes its advance below.
            if (!glyph.font) continue;
            if (const ShapeAtlas::Shape& shape = shapeAtlas().glyph(glyph, step, outline); shape.texture) {
                const Affine placed = world * Affine{.a = m_shownSize, .d = m_shownSize, .tx = pen, .ty = baseline};
                renderer.drawQuad(placed, shape.rect, shape.texture, shape.uvBottomLeft, shape.uvTopRight, color);
            }
            pen += glyph.advance * m_shownSize;
        }
        baseline -= kLineHeight * m_shownSize;
    }
}

}  // namespace engine
