#include <gmock/gmock.h>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/support/CoreTest.h"
#include "core/text/Localization.h"

namespace game_ui {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Texts = CoreTest;

TEST_F(Texts, ThePlayersChoiceBeatsTheDeviceLanguage) {
    Localization texts;
    const std::pair<const char*, int> devices[] = {{"zh_TW", 8},  {"zh_CN", 7}, {"zh_HANS_SG", 7}, {"kok", 1},
                                                   {"ko_KR", 10}, {"", 1},      {"pt_BR", 6}};
    for (const auto& [code, index] : devices) {
        m_services.deviceLanguage = code;
        texts.loadGameStr();
        EXPECT_EQ(texts.m_languageIndex, index) << code;
    }

    core::store().set(key::kLanguageChosen, true);
    for (const auto& [stored, index] : {std::pair{11, 11}, {12, 1}, {0, 1}}) {
        core::store().set(key::kLanguage, stored);
        texts.loadGameStr();
        EXPECT_EQ(texts.m_languageIndex, index) << stored;
    }
}

TEST_F(Texts, OnlyWholeRowsLoadAndTheFirstOfAKeyWins) {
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

}  // namespace
}  // namespace game_ui
