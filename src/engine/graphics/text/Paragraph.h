#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/text/Font.h"
#include "engine/graphics/text/Fonts.h"

namespace engine {

/// A text as glyphs, and the ways it can be broken into lines. Lengths are at a font size of 1.
class Paragraph {
public:
    struct Letter {
        char32_t character = 0;
        Glyph glyph;
    };

    /// The letters from `first` up to, and without, `end`.
    struct Line {
        int first = 0;
        int end = 0;
        float width = 0;
    };

    struct Lines {
        std::vector<Line> lines;
        /// Of the widest line.
        float width = 0;
        /// A word was too long for a line of its own and had to be cut.
        bool cutsWord = false;
    };

    Paragraph() = default;
    /// Bytes that are not UTF-8 show as the replacement character.
    Paragraph(std::string_view text, const Font* font);

    const std::vector<Letter>& letters() const { return m_letters; }

    /// Breaks at line feeds, and wherever needed to stay within `maxWidth`: after spaces and hyphens, and between
    /// Chinese and Japanese characters, keeping punctuation with the character it belongs to and a Japanese word whole.
    Lines breakLines(float maxWidth) const;

private:
    bool mayBreakBefore(int index) const;
    Line lineOf(int first, int end) const;

    std::vector<Letter> m_letters;
    /// Each font that the letters are set in, kept open while the text lives.
    std::vector<FontInUse> m_fonts;
    /// Whether the text has kana, which only Japanese is written with.
    bool m_japanese = false;
};

}  // namespace engine
