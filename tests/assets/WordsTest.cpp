#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/Language.h"
#include "core/text/Localization.h"

namespace {

/// The sentences of a text, each from its first word on.
std::vector<std::string_view> sentences(std::string_view text) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const size_t start = text.find_first_not_of(" \r\n«„\"");
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const size_t end = text.find_first_of(".!?:");
        found.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return found;
}

std::string_view firstWord(std::string_view sentence) {
    return sentence.substr(0, sentence.find_first_of(" ,-"));
}

/// French speaks to the player as tu: a sentence that opens with a verb in -ez or a "vous" addresses a stranger.
bool addressesAStranger(std::string_view sentence) {
    const std::string_view first = firstWord(sentence);
    if (first.size() > 3 && first.ends_with("ez")) return true;
    for (const std::string_view word : {" vous ", " votre ", " vos "}) {
        if ((" " + std::string(sentence) + " ").find(word) != std::string::npos) return true;
    }
    return false;
}

/// Russian speaks to the player as вы: these are the game's orders in the familiar form.
bool ordersAFriend(std::string_view sentence) {
    static const std::set<std::string_view> kFamiliar{"Собери",  "Смахни",  "Сложи",    "Нажми",    "Коснись",
                                                      "Потяни",  "Проведи", "Перетащи", "Сдвинь",   "Соедини",
                                                      "Заполни", "Выбери",  "Попробуй", "Посмотри", "Открой"};
    return kFamiliar.contains(firstWord(sentence));
}

TEST(Words, EachLanguageKeepsToTheFormOfAddressThatItUsesEverywhere) {
    const struct {
        Language language;
        bool (*wrong)(std::string_view);
    } kForms[] = {{Language::French, addressesAStranger}, {Language::Russian, ordersAFriend}};

    for (const auto& [language, wrong] : kForms) {
        game_ui::Localization texts;
        texts.m_languageIndex = static_cast<int>(language);
        texts.InitAllStringMap();
        ASSERT_GT(game_ui::language_str.size(), 100u);
        for (const auto& [key, text] : game_ui::language_str) {
            for (const std::string_view sentence : sentences(text)) {
                EXPECT_FALSE(wrong(sentence)) << key << ": " << text;
            }
        }
    }
}

/// The texts of a language, by key.
std::map<std::string, std::string, std::less<>> textsOf(Language language) {
    game_ui::Localization texts;
    texts.m_languageIndex = static_cast<int>(language);
    texts.InitAllStringMap();
    return game_ui::language_str;
}

TEST(Words, NoSentenceIsLeftInEnglish) {
    const auto english = textsOf(Language::English);
    for (int index = 1; index <= kLanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        if (language == Language::English) continue;
        for (const auto& [key, text] : textsOf(language)) {
            // A name or a word or two may be the same in both; a sentence of four words or more is not.
            const bool sentence = std::ranges::count(text, ' ') >= 3;
            EXPECT_FALSE(sentence && english.at(key) == text) << index << " " << key << ": " << text;
        }
    }
}

TEST(Words, TheUndoTipNamesTheUndoButtonAsItReads) {
    for (int index = 1; index <= kLanguageCount; ++index) {
        const auto texts = textsOf(static_cast<Language>(index));
        EXPECT_NE(texts.at("sokoban_tip_undo").find(texts.at("sokoban_back")), std::string::npos)
            << index << ": " << texts.at("sokoban_tip_undo");
    }
}

TEST(Words, EveryLanguageWritesTheCurlyApostrophe) {
    for (int index = 1; index <= kLanguageCount; ++index) {
        for (const auto& [key, text] : textsOf(static_cast<Language>(index))) {
            EXPECT_EQ(text.find('\''), std::string::npos) << index << " " << key << ": " << text;
        }
    }
}

}  // namespace
