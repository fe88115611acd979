/*
 * Turns the device's comma-separated language codes into the rows of the picker. Each entry of
 * kCodes is tested against all device codes, so the table and not the device sets the order.
 */
#include "game_ui/settings/rules/LanguageRows.h"

#include <algorithm>

#include "core/util/CommUtils.h"

namespace game_ui {
namespace {

struct Code {
    std::string_view prefix;
    LanguageRow row;
    /// Longer prefixes that stand for another language.
    std::string_view except[2] = {};

    bool matches(std::string_view device) const {
        // Unused slots in except are empty, and every string starts with the empty one; without
        // the first test, codes with a free slot would match nothing. "zh_TW" passes for "zh",
        // while "zh_CN" is excepted there and matches its own entry.
        const auto excepted = [device](std::string_view other) { return !other.empty() && device.starts_with(other); };
        return device.starts_with(prefix) && std::ranges::none_of(except, excepted);
    }
};

constexpr Code kCodes[] = {
    {"de", {Language::German, "set_de"}},
    {"en", {Language::English, "set_en"}},
    {"es", {Language::Spanish, "set_es"}},
    {"fr", {Language::French, "set_fr"}},
    {"it", {Language::Italian, "set_it"}},
    {"ja", {Language::Japanese, "set_ja"}},
    {"ko", {Language::Korean, "set_ko"}, {"kok"}},
    {"pt", {Language::Portuguese, "set_pt"}},
    {"ru", {Language::Russian, "set_ru"}},
    {"zh", {Language::TraditionalChinese, "set_zh"}, {"zh_CN", "zh_HANS"}},
    {"zh_CN", {Language::SimplifiedChinese, "set_zh_cn"}},
    {"zh_HANS", {Language::SimplifiedChinese, "set_zh_cn"}},
};

}  // namespace

std::vector<LanguageRow> languageRows(std::string_view deviceLanguages) {
    std::vector<std::string> spoken = CommUtils::split(deviceLanguages, ",");
    // Puts English on the list even if the device names no language. A second "en" does no harm.
    spoken.emplace_back("en");

    std::vector<LanguageRow> rows;
    for (const Code& code : kCodes) {
        // Compares with the last row alone, so entries for one language must stand next to each
        // other in kCodes. With "zh_CN,zh_HANS" the first adds Simplified Chinese and the second
        // is skipped.
        const bool listed = !rows.empty() && rows.back().language == code.row.language;
        const auto matches = [&code](const std::string& device) { return code.matches(device); };
        if (!listed && std::ranges::any_of(spoken, matches)) rows.push_back(code.row);
    }
    return rows;
}

}  // namespace game_ui
