/*
 * Checks which languages are offered for a device's comma-separated locales: English plus the
 * supported matches, without repeats and in a fixed order.
 */
#include <gtest/gtest.h>

#include "game_ui/settings/rules/LanguageRows.h"

namespace {

TEST(LanguageRows, AreEnglishAndTheDevicesLanguagesInCodeOrder) {
    using enum Language;
    // The whole code before the underscore decides: ko gives Korean, but kok gives nothing. Empty
    // entries are skipped.
    const std::pair<const char*, std::vector<Language>> cases[] = {
        {"", {English}},
        {"en_US,,en_GB,nl", {English}},
        {"zh_TW,kok_IN,de_DE", {German, English, TraditionalChinese}},
        {"kok_IN,ko_KR", {English, Korean}},
        {"zh_CN,zh_HANS_CN", {English, SimplifiedChinese}},
        {"zh_HANS,zh,z", {English, TraditionalChinese, SimplifiedChinese}},
    };
    for (const auto& [device, expected] : cases) {
        std::vector<Language> offered;
        for (const game_ui::LanguageRow& row : game_ui::languageRows(device)) offered.push_back(row.language);
        EXPECT_EQ(offered, expected) << device;
    }
}

}  // namespace
