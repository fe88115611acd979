#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Conversions between texts, numbers, times and bit sets. None of them fails.
class CommUtils {
public:
    CommUtils() = delete;

    /// Cuts at any of the delimiter characters and drops empty pieces. Nothing is trimmed.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters);

    /// The decimal text.
    static std::string intToString(int value);
    /// At most six significant digits, without trailing zeros.
    static std::string floatToString(float value);
    /// The leading whole number, clamped to the range of an int; 0 when there is none.
    static int stringToInt(std::string_view text);
    /// As `stringToInt`, over the range of 64 bits.
    static std::int64_t stringToInt64(std::string_view text);
    /// The leading decimal number, clamped to the range of a float; 0 when there is none.
    static float stringToFloat(std::string_view text);
    /// The leading decimal number, clamped to the range of a double; 0 when there is none.
    static double stringToDouble(std::string_view text);

    /// Puts `insertion` behind the character at `index`. An index outside the text changes nothing.
    static std::string insertString(std::string text, std::string_view insertion, int index);
    /// Replaces the first character of each occurrence of `pattern`. An empty pattern changes nothing.
    static std::string replaceString(std::string text, std::string_view pattern, std::string_view replacement);
    /// Puts one `pad` in front for each character that the text lacks of `width`.
    static std::string paddingLeft(std::string_view text, std::string_view pad, unsigned width);
    /// Puts one `pad` behind for each character that the text lacks of `width`.
    static std::string paddingRight(std::string_view text, std::string_view pad, unsigned width);

    /// "MM:SS", or "HH:MM:SS" from one hour on.
    static std::string getTime(int seconds);
    /// "HH:MM:SS" whatever the length, as the count-downs of offers show it.
    static std::string getTimeWithHours(int seconds);
    /// The minutes begun, as text.
    static std::string convertSecondToMinute(std::string_view seconds);
    /// The local date and time as 14 digits, year first.
    static std::string getcurrTime();
    /// The local date as yyyymmdd.
    static int getcurrTime_ymd();
    /// The local time as hhmmss.
    static int getcurrTime_hms();

    /// The four binary digits of a lower-case hexadecimal digit; "0000" for any other character.
    static std::string charToBinaryStr(char digit);
    /// The value of a lower-case hexadecimal digit; 0 for any other character.
    static int hexDigitValue(char digit);
    /// `charToBinaryStr` of every character.
    static std::string hexStrToBinaryStr(std::string_view hex);
    /// One lower-case hexadecimal digit for every four bits, the highest first.
    template <std::size_t N>
    static std::string bitsetToHexStr(const std::bitset<N>& bits) {
        static_assert(N % 4 == 0);
        return binaryStrToHexStr(bits.to_string());
    }

private:
    static std::string binaryStrToHexStr(std::string_view binary);
};
