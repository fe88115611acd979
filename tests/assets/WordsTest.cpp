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

TEST(Words, FrenchKeepsItsHighPunctuationOnTheLineOfItsWord) {
    // A plain space before ? ! : ; or inside guillemets lets a line start with the mark alone.
    for (const auto& [key, text] : textsOf(Language::French)) {
        for (const std::string_view plain : {" ?", " !", " :", " ;", " »", "« "}) {
            EXPECT_EQ(text.find(plain), std::string::npos) << key << ": " << text;
        }
    }
}

/// How many forms a word has for a number in a language, as pluralForm tells them apart.
int formsOf(Language language) {
    int most = 0;
    for (int number = 0; number < 200; ++number) most = std::max(most, pluralForm(language, number));
    return most + 1;
}

TEST(Words, EveryCountedWordGivesEachFormOfItsLanguage) {
    for (int index = 1; index <= kLanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        for (const auto& [key, text] : textsOf(language)) {
            for (std::size_t open = text.find("%{"); open != std::string::npos; open = text.find("%{", open + 1)) {
                const std::size_t close = text.find('}', open);
                ASSERT_NE(close, std::string::npos) << index << " " << key << ": " << text;
                const auto bars = std::count(text.begin() + open, text.begin() + close, '|');
                EXPECT_EQ(bars + 1, formsOf(language)) << index << " " << key << ": " << text;
            }
        }
    }
}

TEST(Words, EveryLanguageShowsTheNumbersOfTheEnglish) {
    // A name may go inside a sentence or after it, but a number that the English shows is shown in every language.
    const auto numbers = [](std::string_view text) {
        int count = 0;
        for (std::size_t at = text.find('%'); at != std::string::npos && at + 1 < text.size();
             at = text.find('%', at + 2)) {
            count += text[at + 1] == 'd';
        }
        return count;
    };
    const auto english = textsOf(Language::English);
    for (int index = 1; index <= kLanguageCount; ++index) {
        for (const auto& [key, text] : textsOf(static_cast<Language>(index))) {
            EXPECT_EQ(numbers(text), numbers(english.at(key))) << index << " " << key << ": " << text;
        }
    }
}

TEST(Words, NoGameIsNamedAsAPackage) {
    const char* const kGames[] = {"CONNECT",     "BLOCKS",  "SHIKAKU",      "TANGRAM", "FILL",      "ESCAPE",
                                  "NUMBER LINK", "PLUMBER", "ROLLING BALL", "COLOURS", "UNICURSAL", "VEDIRIZ",
                                  "SOKOBAN",     "SUDOKU",  "ROPE",         "RARUZU",  "FOLDING",   "SPLAT"};
    for (int index = 1; index <= kLanguageCount; ++index) {
        const auto texts = textsOf(static_cast<Language>(index));
        std::map<std::string, std::string> packageOfName;
        for (const auto& [key, text] : texts) {
            if (!key.starts_with("pack_")) continue;
            // "Bridges A" and "Bridges B" are two packages of one name.
            const bool lettered = text.size() > 2 && text[text.size() - 2] == ' ';
            packageOfName.emplace(lettered ? text.substr(0, text.size() - 2) : text, key);
        }
        for (const char* game : kGames) {
            const auto clash = packageOfName.find(texts.at(game));
            EXPECT_EQ(clash, packageOfName.end()) << index << " " << game << " is named as " << clash->second;
        }
    }
}

}  // namespace
