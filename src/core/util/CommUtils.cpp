/*
 * Converts between texts, numbers, clock times and binary or hexadecimal digits. The number
 * readers share one path: numberAtStart cuts the text to a form that std::from_chars accepts, and
 * a result out of range is then replaced by the nearest limit. The count-down texts are built from
 * one minutes-and-seconds helper, and the functions for the current time read the game's clock in
 * local time.
 */
#include "core/util/CommUtils.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/Clock.h"
#include "base/Log.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr std::string_view kHexDigits = "0123456789abcdef";

/// The text from its first digit or minus sign on; empty when it does not begin with a number.
std::string_view numberAtStart(std::string_view text) {
    // For a text of blanks only the search gives npos, which min turns into the full length, so
    // that everything is removed.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // std::from_chars takes a minus sign but no plus sign, so only the plus is dropped: "+5"
    // becomes "5" and "-5" stays.
    const std::string_view magnitude = text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    // Besides plain words this turns away "inf" and "nan", which std::from_chars would read as a
    // double. An empty rest fails here too.
    if (magnitude.find_first_of("0123456789.") != 0) return {};
    return text.starts_with('-') ? text : magnitude;
}

/// Of a number that no double can hold: whether it is too close to zero rather than too large.
bool isTiny(std::string_view number) {
    const std::size_t exponent = number.find_first_of("eE");
    // With an exponent its sign decides: "1e-999" is tiny, "1e999" is not.
    if (exponent != number.npos) return number[exponent + 1] == '-';
    // Without an exponent a tiny number has its point before the first digit other than 0. A long
    // whole number has no point; find then gives npos, which is not less.
    return number.find('.') < number.find_first_of("123456789");
}

std::string padding(std::string_view text, std::string_view pad, unsigned width) {
    std::string result;
    // Adds the whole pad once per missing character, so a longer pad overshoots the width: "abc"
    // at width 5 with the pad "xy" gets "xyxy".
    for (std::size_t length = text.size(); length < width; ++length) result += pad;
    return result;
}

std::string minutesAndSeconds(int seconds) {
    // Whole hours are dropped: 3725 seconds give "02:05".
    return fmt::format("{:02}:{:02}", seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace

std::vector<std::string> CommUtils::split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    // Each search for a start skips a whole run of delimiters, so "a,,b" gives "a" and "b". After
    // the last piece end is npos, and the next search from there ends the loop.
    for (std::size_t start = text.find_first_not_of(delimiters); start != text.npos;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::string CommUtils::intToString(int value) {
    return std::to_string(value);
}

std::string CommUtils::floatToString(float value) {
    return fmt::format("{:g}", value);
}

namespace {

/// The number at the start of the text; one beyond the type's range stops at its end.
template <class Integer>
Integer integerAtStart(std::string_view number) {
    // Stays 0 when std::from_chars finds no digits, as for ".5". Reading stops at the first other
    // character, so "12.9" gives 12.
    Integer value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range) {
        return value;
    }
    // On overflow std::from_chars leaves the value alone, so the sign has to come from the text.
    return number.starts_with('-') ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

}  // namespace

int CommUtils::stringToInt(std::string_view text) {
    return integerAtStart<int>(numberAtStart(text));
}

std::int64_t CommUtils::stringToInt64(std::string_view text) {
    return integerAtStart<std::int64_t>(numberAtStart(text));
}

float CommUtils::stringToFloat(std::string_view text) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped while still a double, because converting a value beyond the float range would be
    // undefined.
    return static_cast<float>(std::clamp(stringToDouble(text), -kLargest, kLargest));
}

double CommUtils::stringToDouble(std::string_view text) {
    const std::string_view number = numberAtStart(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The view given to isTiny ends where the number ends, so an "e" in the text behind it cannot
    // pass for an exponent. A tiny number returns the untouched 0.
    if (error != std::errc::result_out_of_range || isTiny({number.data(), end})) return value;
    return number.starts_with('-') ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
}

std::string CommUtils::insertString(std::string text, std::string_view insertion, int index) {
    // An index of 0 inserts behind the first character: "abc" with "-" becomes "a-bc". The last
    // index appends.
    if (index >= 0 && index < std::ssize(text)) text.insert(index + 1, insertion);
    return text;
}

std::string CommUtils::replaceString(std::string text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) return text;
    for (std::size_t at = text.find(pattern); at != text.npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, 1, replacement);
    }
    return text;
}

std::string CommUtils::paddingLeft(std::string_view text, std::string_view pad, unsigned width) {
    return padding(text, pad, width).append(text);
}

std::string CommUtils::paddingRight(std::string_view text, std::string_view pad, unsigned width) {
    return std::string(text) + padding(text, pad, width);
}

std::string CommUtils::getTime(int seconds) {
    // 3599 gives "59:59" and 3600 gives "01:00:00".
    return seconds / kSecondsPerHour != 0 ? getTimeWithHours(seconds) : minutesAndSeconds(seconds);
}

std::string CommUtils::getTimeWithHours(int seconds) {
    return fmt::format("{:02}:{}", seconds / kSecondsPerHour, minutesAndSeconds(seconds));
}

std::string CommUtils::convertSecondToMinute(std::string_view seconds) {
    const int total = stringToInt(seconds);
    // A started minute counts as a whole one: 60 gives "1", 61 gives "2".
    return intToString(total / kSecondsPerMinute + (total % kSecondsPerMinute != 0 ? 1 : 0));
}

std::string CommUtils::getcurrTime() {
    // One reading of the clock serves all fields, so they cannot straddle a change of second.
    // std::tm counts years from 1900 and months from 0.
    const std::tm now = Clock::local(Clock::now());
    const int year = now.tm_year + 1900;
    const int month = now.tm_mon + 1;
    std::string text =
        fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", year, month, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    Log::info("year = {} month = {} day = {} hour = {} min = {} {}", year, month, now.tm_mday, now.tm_hour, now.tm_min,
              text);
    return text;
}

int CommUtils::getcurrTime_ymd() {
    const std::tm now = Clock::local(Clock::now());
    // Each field has its own decimal places, so a later date is also the larger number.
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

int CommUtils::getcurrTime_hms() {
    const std::tm now = Clock::local(Clock::now());
    // Being a number, it has no leading zero: 09:05:07 gives 90507.
    return now.tm_hour * 10000 + now.tm_min * 100 + now.tm_sec;
}

int CommUtils::hexDigitValue(char digit) {
    // The digits of kHexDigits, without a search: a solved level reads thousands of them.
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return 0;
}

std::string CommUtils::charToBinaryStr(char digit) {
    // std::bitset writes the highest bit first, so 'a' becomes "1010".
    return std::bitset<4>(hexDigitValue(digit)).to_string();
}

std::string CommUtils::hexStrToBinaryStr(std::string_view hex) {
    std::string binary;
    for (const char digit : hex) binary += charToBinaryStr(digit);
    return binary;
}

// Takes four characters at a time, so the length has to be a multiple of four; bitsetToHexStr
// asserts that at compile time. "10100011" gives "a3".
std::string CommUtils::binaryStrToHexStr(std::string_view binary) {
    std::string hex;
    for (std::size_t at = 0; at < binary.size(); at += 4) hex += kHexDigits[std::bitset<4>(&binary[at], 4).to_ulong()];
    return hex;
}
