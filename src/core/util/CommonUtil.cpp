/*
 * Cuts table text into lines and cells, and stored lists into strings or numbers. Plain lists and
 * lines go through cutAt, which yields views into the caller's text; the string functions then
 * trim and copy each piece. CSV lines take their own path, where findCellEnd looks for the comma
 * that really ends a cell and ParseCsvCellString removes the quoting.
 */
#include "core/util/CommonUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/Random.h"
#include "core/util/Clamp.h"
#include "core/util/CommUtils.h"

namespace NameSpaceCommon {
namespace {

constexpr float kTolerance = 0.000001F;
constexpr char kQuote = '"';
constexpr std::string_view kLineEnd = "\r\n";

/// The untrimmed pieces between separators, empty ones included.
std::vector<std::string_view> cutAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty text has no pieces at all, whereas "a," has two, the second one empty.
    if (text.empty()) return pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and the whole text
    // becomes one piece.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    // Goes on behind each match in the source, so replacements are not searched again: four quotes
    // in a row become two, not one.
    for (std::size_t at; (at = text.find(pattern)) != text.npos; text.remove_prefix(at + pattern.size())) {
        result.append(text.substr(0, at)).append(replacement);
    }
    return result.append(text);
}

std::string upToNul(std::string_view text) {
    // Without a NUL, find gives npos and the whole text is kept.
    return std::string(text.substr(0, text.find('\0')));
}

/// The comma that ends the cell at `start`. That of a quoted cell follows an odd run of quotes.
std::size_t findCellEnd(std::string_view line, std::size_t start) {
    std::size_t comma = line.find(',', start);
    // In "a,b",c the first comma has no quote before it and belongs to the cell; the second
    // follows one quote and ends it. The test for npos comes first because start may equal the
    // line's length, where there is no character to look at.
    while (comma != line.npos && line[start] == kQuote &&
           CommonUtil::GetStringPosPreCharsCount(line, comma, kQuote) % 2 == 0) {
        comma = line.find(',', comma + 1);
    }
    return comma;
}

}  // namespace

float CommonUtil::GetRand(float low, float high) {
    return Random::shared().real(low, high);
}

bool CommonUtil::FloatEqualZero(float value) {
    return std::abs(value) < kTolerance;
}

bool CommonUtil::FloatLowEqualZero(float value) {
    return value < kTolerance;
}

bool CommonUtil::FloatLargeEqualZero(float value) {
    return value > -kTolerance;
}

std::string& CommonUtil::Trim(std::string& text) {
    // The view points into text itself, so a separate string is made before the assignment
    // overwrites it.
    return text = std::string(Trimmed(text));
}

std::string_view CommonUtil::Trimmed(std::string_view text) {
    // Has to go first, since a closing NUL would shield the blanks before it.
    if (text.ends_with('\0')) text.remove_suffix(1);
    // The kinds are not tried again, so a space that only shows once a tab is gone stays.
    for (const char blank : {' ', '\t', '\r'}) {
        while (text.starts_with(blank)) text.remove_prefix(1);
        while (text.ends_with(blank)) text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string> CommonUtil::ParseFileString(std::string_view text) {
    std::vector<std::string> pieces;
    for (const std::string_view piece : cutAt(text, ",")) pieces.emplace_back(Trimmed(piece));
    return pieces;
}

std::vector<std::string> CommonUtil::StringSplitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (const std::string_view piece : cutAt(text, separator)) pieces.push_back(upToNul(Trimmed(piece)));
    return pieces;
}

std::vector<float> CommonUtil::StringSplitFloat(std::string_view text, std::string_view separator) {
    std::vector<float> numbers;
    for (const std::string_view piece : cutAt(text, separator)) numbers.push_back(CommUtils::stringToFloat(piece));
    return numbers;
}

std::vector<int> CommonUtil::StringSplitInt(std::string_view text, std::string_view separator) {
    // Beyond any int yet well within 64 bits, so the conversion to an integer is defined and
    // clampToInt finds the nearest int: "3000000000" gives 2147483647. Fractions are cut towards
    // zero, so "-2.9" gives -2.
    constexpr float kBeyondInt = 1e10F;
    std::vector<int> numbers;
    for (const float number : StringSplitFloat(text, separator)) {
        numbers.push_back(core::clampToInt(static_cast<std::int64_t>(std::clamp(number, -kBeyondInt, kBeyondInt))));
    }
    return numbers;
}

std::vector<std::string> CommonUtil::CsvStringSplit(std::string_view line) {
    std::vector<std::string> cells;
    if (line.empty()) return cells;
    std::size_t start = 0;
    for (std::size_t end; (end = findCellEnd(line, start)) != line.npos; start = end + 1) {
        const std::string_view cell = Trimmed(line.substr(start, end - start));
        cells.push_back(line[start] == kQuote ? upToNul(ParseCsvCellString(cell)) : upToNul(cell));
    }
    // The last cell has no comma behind it and is taken after the loop. When the line ends in a
    // comma, start equals its length and this cell is empty.
    cells.push_back(upToNul(ParseCsvCellString(Trimmed(line.substr(start)))));
    return cells;
}

std::string CommonUtil::ParseCsvCellString(std::string_view cell) {
    if (!cell.starts_with(kQuote)) return std::string(cell);
    // Doubled quotes are merged while the outer ones are still there, then the first and last
    // quote go: "a""b" turns into "a"b" and then a"b.
    std::string value = replaceAll(cell, R"("")", R"(")").substr(1);
    if (value.ends_with(kQuote)) value.pop_back();
    return value;
}

int CommonUtil::GetStringPosPreCharsCount(std::string_view text, std::size_t position, char character) {
    if (position >= text.size()) return 0;
    // Walks back over the run that touches the position and stops at the start of the text.
    // findCellEnd needs only whether the count is odd.
    std::size_t first = position;
    while (first > 0 && text[first - 1] == character) --first;
    return static_cast<int>(position - first);
}

std::string CommonUtil::StringParseNewLine(std::string_view text) {
    // The pattern is a raw string of four characters, backslashes included; the replacement is the
    // two control characters.
    return replaceAll(text, R"(\r\n)", kLineEnd);
}

std::vector<std::string_view> CommonUtil::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines = cutAt(text, kLineEnd);
    // The last piece is what follows the final CR LF: empty for a text that ends with one,
    // otherwise a line without its end, which is not returned. A lone LF does not end a line.
    if (!lines.empty()) lines.pop_back();
    return lines;
}

}  // namespace NameSpaceCommon
