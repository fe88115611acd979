/*
 * Turns a stored index or a device's code into a language and picks the plural form for a number,
 * without any state but a constant table.
 */
#include "core/text/Language.h"

#include <utility>

namespace {

/// The first prefix that matches wins. "kok" is Konkani, not Korean.
constexpr std::pair<std::string_view, Language> kDeviceCodes[] = {
    {"ja", Language::Japanese},
    {"it", Language::Italian},
    {"fr", Language::French},
    {"es", Language::Spanish},
    {"pt", Language::Portuguese},
    {"zh_CN", Language::SimplifiedChinese},
    {"zh_HANS", Language::SimplifiedChinese},
    {"zh", Language::TraditionalChinese},
    {"de", Language::German},
    {"kok", Language::English},
    {"ko", Language::Korean},
    {"ru", Language::Russian},
};

}  // namespace

Language languageOfIndex(int index) {
    return index >= 1 && index <= kLanguageCount ? static_cast<Language>(index) : Language::English;
}

Language languageOfDeviceCode(std::string_view code) {
    for (const auto& [prefix, language] : kDeviceCodes) {
        // "zh_TW" misses "zh_CN" and "zh_HANS" and ends at "zh", which gives Traditional Chinese.
        // The longer prefixes must therefore stay ahead of the shorter ones.
        if (code.starts_with(prefix)) return language;
    }
    return Language::English;
}

int pluralForm(Language language, int number) {
    const int tens = number % 100;
    const int units = number % 10;
    switch (language) {
        case Language::Japanese:
        case Language::SimplifiedChinese:
        case Language::TraditionalChinese:
        case Language::Korean: return 0;
        case Language::French:
        case Language::Portuguese: return number == 0 || number == 1 ? 0 : 1;
        case Language::Russian:
            // 21 ends in 1 and takes form 0, and 22 takes form 1; 11 and 12 are exceptions and
            // take form 2, as 5 does.
            if (units == 1 && tens != 11) return 0;
            return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
        default: return number == 1 ? 0 : 1;
    }
}
