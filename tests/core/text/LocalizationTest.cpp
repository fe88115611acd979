/*
 * Checks the path from a language choice to the text on screen: a device code or stored setting
 * gives an index, the index picks a column of StringMap.csv, and fillMarkers puts numbers in. The
 * loaded strings and the plural rule are shared, so each switch must replace both.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/support/CoreTest.h"
#include "core/text/Localization.h"
#include "core/util/Format.h"

namespace game_ui {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Texts = CoreTest;

TEST_F(Texts, ThePlayersChoiceBeatsTheDeviceLanguage) {
    Localization texts;
    // "kok" must not pass for "ko", which would give 10. Unknown and empty codes fall back to 1.
    const std::pair<const char*, int> devices[] = {{"zh_TW", 8},  {"zh_CN", 7}, {"zh_HANS_SG", 7}, {"kok", 1},
                                                   {"ko_KR", 10}, {"", 1},      {"pt_BR", 6}};
    for (const auto& [code, index] : devices) {
        m_services.deviceLanguage = code;
        texts.loadGameStr();
        EXPECT_EQ(texts.m_languageIndex, index) << code;
    }

    core::store().set(key::kLanguageChosen, true);
    // Indexes run from 1 to 11, so 12 and 0 fall back to 1.
    for (const auto& [stored, index] : {std::pair{11, 11}, {12, 1}, {0, 1}}) {
        core::store().set(key::kLanguage, stored);
        texts.loadGameStr();
        EXPECT_EQ(texts.m_languageIndex, index) << stored;
    }
}

TEST_F(Texts, OnlyWholeRowsLoadAndTheFirstOfAKeyWins) {
    // Row 5 lacks a cell and is logged; the blank row and the unended last one are dropped
    // silently.
    writeAsset("string/StringMap.csv", "key,en,ja\r\nhi,Hi,\"a,\\r\\nb\"\r\nhi,No,No\r\n\r\nshort,Short\r\nlast,x,y");
    Localization texts;
    texts.setLanguage(2);
    EXPECT_THAT(language_str, ElementsAre(Pair("hi", R"(a,\r\nb)")));
    EXPECT_EQ(localized("hi"), "a,\r\nb");
    EXPECT_EQ(localized("missing"), "");
    EXPECT_THAT(m_log.problems(), ElementsAre(testing::HasSubstr("StringMap.csv:5"), testing::HasSubstr("missing")));

    writeAsset("string/StringMap.csv", "");
    texts.InitAllStringMap();
    EXPECT_TRUE(language_str.empty());
}

TEST_F(Texts, ANumberTakesTheWordFormOfTheLanguageShown) {
    writeAsset("string/StringMap.csv",
               "key,en,ja,it,fr,es,pt,cn,hk,de,ko,ru\r\n"
               "coins,%d %{coin|coins},%d枚,,%d %{pièce|pièces},,,,,,,%d %{монета|монеты|монет}\r\n");
    // French counts 0 as singular. Russian goes by the last digits: 21 takes the first form, but
    // 11, 14 and 112 the third.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 1, "1 coin"},       {1, 0, "0 coins"},   {1, 21, "21 coins"},   {4, 0, "0 pièce"},
        {4, 1, "1 pièce"},      {4, 2, "2 pièces"},  {11, 1, "1 монета"},   {11, 21, "21 монета"},
        {11, 11, "11 монет"},   {11, 3, "3 монеты"}, {11, 24, "24 монеты"}, {11, 14, "14 монет"},
        {11, 112, "112 монет"}, {11, 5, "5 монет"},  {2, 1, "1枚"},         {2, 7, "7枚"},
    };
    Localization texts;
    for (const auto& [language, number, shown] : cases) {
        texts.setLanguage(language);
        EXPECT_EQ(core::fillMarkers(localized("coins"), {number}), shown) << language << " " << number;
    }
}

}  // namespace
}  // namespace game_ui
