#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/text/Language.h"

namespace game_ui {

/// The texts of the current language, by key.
extern std::map<std::string, std::string, std::less<>> language_str;

/// The player's language and its texts.
class Localization {
public:
    /// Takes the language that the player chose, or else the device's, and loads its texts.
    void loadGameStr();
    /// Changes and stores the language and loads its texts.
    void setLanguage(int index);
    /// Refills `language_str` for the current language.
    void InitAllStringMap();
    /// The language that `m_languageIndex` names.
    Language language() const { return languageOfIndex(m_languageIndex); }

    /// The text as the table has it, line-break escapes included; empty when the key is missing.
    static std::string getLocalizationStr(std::string_view key);

    int m_languageIndex = static_cast<int>(Language::English);
};

/// The text of a key, ready to show: its line-break escapes are real line breaks. A missing key is an error.
std::string localized(std::string_view key);

}  // namespace game_ui
