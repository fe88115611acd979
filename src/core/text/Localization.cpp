/*
 * Loads the texts of one language from a table and answers lookups by key. Choosing a language, at
 * start or later, ends in `InitAllStringMap`, which sets the fonts, the plural rule and the shared
 * map `language_str` together, so lookups find texts only after that call.
 */
#include "core/text/Localization.h"

#include "base/Log.h"
#include "core/services/PlatformServices.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/PlainTable.h"
#include "core/util/CommonUtil.h"
#include "core/util/Format.h"
#include "engine/graphics/text/Fonts.h"

namespace game_ui {
namespace {

/// Japanese, Korean and the two Chinese scripts draw some of the characters that they share differently, and need
/// the system's face for them; the other languages are written in the game's own fonts.
const char* codeOf(Language language) {
    switch (language) {
        case Language::Japanese: return "ja";
        case Language::Korean: return "ko";
        case Language::TraditionalChinese: return "zh-tw";
        case Language::SimplifiedChinese: return "zh-cn";
        default: return "";
    }
}

}  // namespace

std::map<std::string, std::string, std::less<>> language_str;

void Localization::loadGameStr() {
    // The stored index counts only when the flag is set, which `setLanguage` does not do;
    // otherwise the device's code decides.
    const Language chosen = core::store().get(key::kLanguageChosen)
                                ? languageOfIndex(core::store().get(key::kLanguage))
                                : languageOfDeviceCode(core::platformServices().myGetLocalLanguage());
    m_languageIndex = static_cast<int>(chosen);
    InitAllStringMap();
}

void Localization::setLanguage(int index) {
    m_languageIndex = static_cast<int>(languageOfIndex(index));
    core::store().set(key::kLanguage, m_languageIndex);
    InitAllStringMap();
}

void Localization::InitAllStringMap() {
    const auto column = static_cast<std::size_t>(language());
    engine::fonts().setLanguage(codeOf(language()));
    // The language is captured by value, so the rule stays with it until the next call here
    // replaces the rule.
    core::setPluralRule([language = language()](int number) { return pluralForm(language, number); });
    language_str.clear();
    // Cell 0 is the key, so Korean, index 10, is read from cell 10. Of two rows with one key, the
    // first is kept.
    core::readPlainTable("string/StringMap.csv", column + 1, CommonUtil::CsvStringSplit,
                         [column](core::Cells& row) { language_str.try_emplace(row[0], std::move(row[column])); });
}

std::string Localization::getLocalizationStr(std::string_view key) {
    const auto found = language_str.find(key);
    return found == language_str.end() ? std::string() : found->second;
}

std::string localized(std::string_view key) {
    if (!key.empty() && !language_str.contains(key)) Log::error("there is no text \"{}\"", key);
    return CommonUtil::StringParseNewLine(Localization::getLocalizationStr(key));
}

}  // namespace game_ui
