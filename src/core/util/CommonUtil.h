#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace NameSpaceCommon {

/// Splitting for tables and stored lists. Unlike `CommUtils::split` it keeps empty pieces and trims each one.
class CommonUtil {
public:
    CommonUtil() = delete;

    /// A number in [low, high) from the shared random generator.
    static float GetRand(float low, float high);

    /// Whether the value is zero, within a millionth.
    static bool FloatEqualZero(float value);
    /// Whether the value is zero or less, within a millionth.
    static bool FloatLowEqualZero(float value);
    /// Whether the value is zero or more, within a millionth.
    static bool FloatLargeEqualZero(float value);

    /// Drops one closing NUL, then spaces, then tabs, then carriage returns from both ends; each kind only once.
    static std::string& Trim(std::string& text);
    /// `Trim` without a copy.
    static std::string_view Trimmed(std::string_view text);

    /// The trimmed pieces between commas.
    static std::vector<std::string> ParseFileString(std::string_view text);
    /// The trimmed pieces between separators, each cut at its first NUL. An empty separator gives one piece.
    static std::vector<std::string> StringSplitString(std::string_view text, std::string_view separator);
    /// The leading number of each piece; 0 for a piece without one.
    static std::vector<float> StringSplitFloat(std::string_view text, std::string_view separator);
    /// `StringSplitFloat` without the fractions. Exact only up to 2^24, so not for times.
    static std::vector<int> StringSplitInt(std::string_view text, std::string_view separator);

    /// The cells of one CSV line. A quoted cell may hold commas and doubled quotes.
    static std::vector<std::string> CsvStringSplit(std::string_view line);
    /// A quoted cell without its quotes; any other cell as it is.
    static std::string ParseCsvCellString(std::string_view cell);
    /// How many characters directly before `position` equal `character`; 0 for a position outside the text.
    static int GetStringPosPreCharsCount(std::string_view text, std::size_t position, char character);
    /// Turns each written `\r\n` into a real line break.
    static std::string StringParseNewLine(std::string_view text);

    /// The lines that are ended by CR LF, without their ends. They point into `text`.
    static std::vector<std::string_view> SplitLines(std::string_view text);
};

}  // namespace NameSpaceCommon

using NameSpaceCommon::CommonUtil;
