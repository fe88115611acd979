#pragma once

#include <string_view>

/// The languages, by language index, which is also their column in the text table.
enum class Language {
    English = 1,
    Japanese,
    Italian,
    French,
    Spanish,
    Portuguese,
    SimplifiedChinese,
    TraditionalChinese,
    German,
    Korean,
    Russian,
};
inline constexpr int kLanguageCount = 11;

/// The language of an index; English for one outside 1 to 11.
Language languageOfIndex(int index);

/// The language for a device's code, such as "pt_BR"; English for one that the game does not speak.
Language languageOfDeviceCode(std::string_view code);

/// Which form of a word goes with a number, counted from 0 in the order that the language's texts give them: one and
/// the rest in most (French and Brazilian Portuguese count 0 as one); one, few and many in Russian; Japanese, Chinese
/// and Korean have a single form.
int pluralForm(Language language, int number);
