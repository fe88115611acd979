#include <fmt/format.h>
#include <gtest/gtest.h>

#include "promo/rules/Config.h"

namespace promo {
namespace {

TEST(PromoConfig, ReadsTheSwitchesAndTheGames) {
    BaseConfig base;
    const auto config = Config::load(R"({"baseConfig": {"showNumber": 3, "openSmallAndroid": 1,
        "openFullScreenAndroid": true}, "data": [{"name": "Hop", "version": 4, "smallWH": 120.5}]})",
                                     base);
    ASSERT_TRUE(config) << config.error();
    EXPECT_EQ(base.showNumber, 3);
    EXPECT_TRUE(base.openSmall);
    EXPECT_FALSE(base.openFullScreen) << "a JSON true is not an integer";
    EXPECT_EQ(*config->GetCfgDataString(0, "name"), "Hop");
    EXPECT_EQ(*config->GetCfgDataInt(0, "version"), 4);
    EXPECT_FLOAT_EQ(*config->GetCfgDataFloat(0, "smallWH"), 120.5f);
    EXPECT_FLOAT_EQ(*config->GetCfgDataFloat(0, "version"), 4.0f);
}

TEST(PromoConfig, RefusesWhatItCannotUseWithTheMessage) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "--unitypushad-- config json parse failed 1"},
        {"[1]", "--unitypushad-- config is no object"},
        {R"({"data": []})", ""},
        {R"({"baseConfig": 2, "data": []})", "--unitypushad-- config data error"},
        {R"({"baseConfig": {}, "data": []})", "--unitypushad-- config data error, no shownumber"},
        {R"({"baseConfig": {"showNumber": 3.0}, "data": []})",
         "--unitypushad-- config data error, shownumber is not int"},
        {R"({"baseConfig": {"showNumber": 3}})", "--unitypushad-- config data error, no data"},
    };
    for (const auto& c : cases) {
        BaseConfig base;
        const auto config = Config::load(c.text, base);
        EXPECT_FALSE(config) << c.text;
        EXPECT_EQ(config.error(), c.message) << c.text;
    }
}

TEST(PromoConfig, ADocumentWithoutDataStillSetsTheSwitches) {
    BaseConfig base;
    EXPECT_FALSE(Config::load(R"({"baseConfig": {"showNumber": 2, "openFullScreenAndroid": 1}})", base));
    EXPECT_EQ(base.showNumber, 2);
    EXPECT_TRUE(base.openFullScreen);
}

TEST(PromoConfig, EmptyDataLoadsButEveryReadSaysItIsNoArray) {
    BaseConfig base;
    const auto config = Config::load(R"({"baseConfig": {"showNumber": 2}, "data": []})", base);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetCfgDataInt(0, "version").error(), "--unitypushad-- config data error, data is not array");
}

TEST(PromoConfig, AReadOfTheWrongTypeSaysWhichKey) {
    const auto config = Config::parseDocument(R"({"data": [{"version": "4", "name": 7}]})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetCfgDataInt(0, "version").error(), "--unitypushad-- config data error, version is not int");
    EXPECT_EQ(config->GetCfgDataString(0, "name").error(), "--unitypushad-- config data error, name is not string");
    EXPECT_EQ(config->GetCfgDataFloat(0, "version").error(), "--unitypushad-- config data error, version is not float");
    EXPECT_EQ(config->GetCfgDataInt(1, "version").error(), "") << "past the end is a quiet miss";
    EXPECT_EQ(config->GetCfgDataInt(-1, "version").error(), "");
    EXPECT_EQ(config->GetCfgDataInt(0, "missing").error(), "");
}

TEST(PromoConfig, ANameOrFileThatLeavesItsFolderRefusesTheWholeConfiguration) {
    for (
        const char* game :
        {R"({"name": "../outside"})", R"({"name": "a/b"})", R"({"name": ".."})", R"({"name": "a\\b"})",
         R"({"name": ""})", R"({"name": ".hidden"})", R"({"name": "line\nbreak"})",
         R"({"name": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"})",
         R"({"name": "ok", "bgImage": "../../x.png"})", R"({"name": "ok", "playable": "/etc/passwd"})",
         R"({"name": "ok", "playAnim": "a/../../b"})"}) {
        const std::string text =
            std::string(R"({"baseConfig": {"showNumber": 1}, "data": [{"name": "fine"}, )") + game + "]}";
        BaseConfig base;
        EXPECT_FALSE(Config::load(text, base)) << game;
    }
    BaseConfig base;
    EXPECT_TRUE(Config::load(R"({"baseConfig": {"showNumber": 1},
        "data": [{"name": "Sky Hop", "bgImage": "pictures/bg.png", "playable": "page/index.html"}]})",
                             base));
}

TEST(PromoConfig, MoreGamesThanTheCapRefuseTheWholeConfiguration) {
    const auto games = [](unsigned count) {
        std::string data;
        for (unsigned i = 0; i < count; ++i) data += (i ? "," : "") + fmt::format(R"({{"name": "g{}"}})", i);
        return R"({"baseConfig": {"showNumber": 1}, "data": [)" + data + "]}";
    };
    BaseConfig base;
    EXPECT_TRUE(Config::load(games(Config::kMostGames), base));
    EXPECT_FALSE(Config::load(games(Config::kMostGames + 1), base));
    EXPECT_FALSE(Config::load(games(1500), base));
}

TEST(PromoConfig, AnyDepthOfNestingIsReadWithoutRunningOutOfStack) {
    const std::size_t depth = Config::kMaxBytes / 2 - 8;
    const std::string text = R"({"data": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
    ASSERT_LE(text.size(), Config::kMaxBytes);
    const auto config = Config::parseDocument(text);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->gameCount(), 1);
}

TEST(PromoConfig, ATextOverAMegabyteIsNotRead) {
    const std::string text = R"({"data": [], "pad": ")" + std::string(Config::kMaxBytes, 'x') + "\"}";
    EXPECT_FALSE(Config::parseDocument(text));
}

TEST(PromoConfig, NeverShownGamesLeaveForGoodAndLaterIndicesMoveDown) {
    auto config = Config::parseDocument(
        R"({"data": [{"name": "a"}, {"name": "b", "awaysShow": -1}, {"name": "c", "awaysShow": 0},
                     {"name": "d", "awaysShow": -2}, {"name": "e", "awaysShow": 1}]})");
    ASSERT_TRUE(config);
    config->removeNeverShown();
    ASSERT_EQ(config->gameCount(), 3);
    EXPECT_EQ(*config->GetCfgDataString(1, "name"), "c");
    EXPECT_EQ(*config->GetCfgDataString(2, "name"), "e");
}

}  // namespace
}  // namespace promo
