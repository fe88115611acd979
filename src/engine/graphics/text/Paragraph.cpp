#include "engine/graphics/text/Paragraph.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】》〉”’…ー～・々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【《〈“‘(";

/// Takes the first character off `text`.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// Scripts that are written without spaces. Korean is not one of them.
bool isUnspaced(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

/// Katakana spell one word, and hiragana are the ending of the word before them.
bool inOneJapaneseWord(char32_t before, char32_t after) {
    const auto isKatakana = [](char32_t character) { return character >= U'ァ' && character <= U'ー'; };
    const bool isHiragana = after >= U'ぁ' && after <= U'ゖ';
    return (isKatakana(before) && isKatakana(after)) || (isHiragana && before >= U'ぁ' && before <= 0x9FFF);
}

bool isKana(char32_t character) {
    return character >= U'ぁ' && character <= U'ヿ';
}

/// Kanji, with the mark that repeats one.
bool isKanji(char32_t character) {
    return (character >= 0x4E00 && character <= 0x9FFF) || character == U'々';
}

bool among(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const Font* font) {
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character == U'\n') {
            m_letters.push_back({character, {}});
        } else if (character >= U' ') {
            m_letters.push_back({character, fonts().glyph(font, character)});
            const Font* setIn = m_letters.back().glyph.font;
            if (setIn && std::ranges::none_of(m_fonts, [&](const FontInUse& held) { return held.font() == setIn; })) {
                m_fonts.emplace_back(setIn);
            }
        }
    }
    m_japanese = std::ranges::any_of(m_letters, [](const Letter& letter) { return isKana(letter.character); });
}

Paragraph::Lines Paragraph::breakLines(float maxWidth) const {
    Lines result;
    const int count = static_cast<int>(m_letters.size());
    int first = 0;
    int lastBreak = 0;
    float width = 0;
    const auto endLine = [&](int end, int next) {
        result.lines.push_back(lineOf(first, end));
        result.width = std::max(result.width, result.lines.back().width);
        first = next;
        width = 0;
    };
    for (int index = 0; index < count;) {
        const Letter& letter = m_letters[index];
        if (letter.character == U'\n') {
            endLine(index, index + 1);
            index = lastBreak = first;
            continue;
        }
        if (index > first && mayBreakBefore(index)) lastBreak = index;
        width += letter.glyph.advance;
        if (width <= maxWidth || letter.character == U' ' || index == first) {
            ++index;
            continue;
        }
        if (lastBreak == first) {
            result.cutsWord = true;
            lastBreak = index;
        }
        endLine(lastBreak, lastBreak);
        index = first;
    }
    if (count > 0) endLine(count, count);
    return result;
}

bool Paragraph::mayBreakBefore(int index) const {
    const char32_t before = m_letters[index - 1].character;
    const char32_t after = m_letters[index].character;
    if (after == U' ' || among(kNeverFirst, after) || among(kNeverLast, before)) return false;
    if (inOneJapaneseWord(before, after)) return false;
    // In Japanese a run of kanji is one word, as 六角形 is; Chinese, written in them alone, breaks between any two.
    if (m_japanese && isKanji(before) && isKanji(after)) return false;
    // A number keeps the counter that follows it, as in 10关 or 3回.
    if (before >= U'0' && before <= U'9' && isUnspaced(after)) return false;
    // A hyphen or a slash inside a word, as in a path, lets the line go on after it.
    const bool inWord = index > 1 && m_letters[index - 2].character != U' ';
    const bool afterJoiner = (before == U'-' || before == U'/') && inWord;
    return before == U' ' || afterJoiner || isUnspaced(before) || isUnspaced(after);
}

Paragraph::Line Paragraph::lineOf(int first, int end) const {
    const bool isLast = end == static_cast<int>(m_letters.size());
    while (!isLast && end > first && m_letters[end - 1].character == U' ') --end;
    Line line{first, end};
    for (int index = first; index < end; ++index) line.width += m_letters[index].glyph.advance;
    return line;
}

}  // namespace engine
