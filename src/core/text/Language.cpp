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
        if (code.starts_with(prefix)) return language;
    }
    return Language::English;
}
