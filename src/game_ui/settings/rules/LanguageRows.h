#pragma once

#include <string_view>
#include <vector>

#include "core/text/Language.h"

namespace game_ui {

struct LanguageRow {
    Language language;
    /// The text key of its name.
    std::string_view titleKey;
};

/// What the picker offers: English and the device's languages, such as "de_DE,zh_TW", in the order of their codes.
std::vector<LanguageRow> languageRows(std::string_view deviceLanguages);

}  // namespace game_ui
