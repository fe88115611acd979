#include <gmock/gmock.h>

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Switch.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

namespace {

using core::store;
using drive::Driver;
using game_ui::globalData;
using standin::logCount;

constexpr char kSoundSwitch[] = "SetLayer/#3/switch";
constexpr char kNotificationSwitch[] = "SetLayer/#4/switch";

class Settings : public GameTest {
protected:
    bool isOn(const char* path) { return game().find<engine::Switch>(path)->isOn(); }

    // Taps that follow too fast are dropped, as OfTwoQuickTapsOnlyTheFirstActs checks, so each tap
    // is given time before the next.
    void tapRow(int tag) {
        game().tap(fmt::format("SetLayer/#{}", tag));
        game().wait(0.2f);
    }
};

class SettingsInTheme : public Settings, public testing::WithParamInterface<Theme> {};

TEST_P(SettingsInTheme, EveryRowActs) {
    ASSERT_TRUE(game().open("settings-page"));
    globalData().setThemeIndex(static_cast<int>(GetParam()));
    // The page is already open when the theme changes, so it has to take on the new look from this
    // message.
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(game().shows("SetLayer/#2/wood"), GetParam() == Theme::Wood);

    for (const auto& [tag, page] : {std::pair{2, "LanguageLayer"}, {5, "ThemeLayer"}, {6, "DetailsLayer"}}) {
        tapRow(tag);
        ASSERT_TRUE(game().waitFor(page));
        game().back();
        ASSERT_TRUE(game().waitFor("SetLayer"));
    }
    for (const auto& [tag, panel] : {std::pair{1, standin::kLoginPanel}, {7, standin::kPrivacyPanel}}) {
        tapRow(tag);
        standin::answer(game().host(), panel, "cancel");
        game().wait(1);
        ASSERT_TRUE(game().open("settings-page"));
    }
    const std::pair<int, const char*> links[] = {{10, "rateAppSystem"}, {11, "Come and play! "}, {20, "support@"},
                                                 {21, "faceBook"},      {22, "/tos.html"},       {23, "/privacy.html"}};
    for (const auto& [tag, logged] : links) {
        tapRow(tag);
        // Counted, not merely looked for, so that a row that acts twice fails too.
        EXPECT_EQ(logCount(logged), 1) << tag;
    }
    // Where the wood theme has no button, the row under it acts.
    game().tap("SetLayer/#10/btstr");
    game().wait(0.2f);
    EXPECT_EQ(logCount("rateAppSystem"), 2);
}

INSTANTIATE_TEST_SUITE_P(Looks, SettingsInTheme, testing::Values(Theme::Normal, Theme::Wood));

TEST_F(Settings, OfTwoQuickTapsOnlyTheFirstActs) {
    ASSERT_TRUE(game().open("settings-page"));
    // There is no wait between the two taps, so the second one comes while the first is still
    // being acted on.
    game().tap(*game().find("SetLayer/#2"));
    game().tap(*game().find("SetLayer/#6"));
    game().wait(1);
    EXPECT_TRUE(game().isOpen("LanguageLayer"));
    EXPECT_FALSE(game().isOpen("DetailsLayer") || game().shows("set_mask"));
}

TEST_F(Settings, SoundAndLanguageSurviveARestart) {
    earlierRun([this](Driver& game) {
        ASSERT_TRUE(game.open("settings-page") && game.tap(kSoundSwitch));
        tapRow(2);
        game.tap("LanguageLayer/#4");
        game.tap("LanguageLayer/#9");
        EXPECT_TRUE(game.shows("LanguageLayer/#9/check") && !game.shows("LanguageLayer/#4/check"));
        // Picking a row only moves the check mark. The language changes on the way back, so the
        // second pick, German, wins and the first has no effect.
        EXPECT_EQ(globalData().language(), Language::English);
        game.tap("LanguageLayer/back");
        game.wait(0.1f);
        EXPECT_EQ(game.text("SetLayer/title/name"), "Einstellungen");
        EXPECT_EQ(game.text("SetLayer/#2/text"), "Deutsch");
    });
    ASSERT_TRUE(game().open("settings-page"));
    EXPECT_EQ(game().text("SetLayer/#3/title"), "Ton");
    // The one switch rules both sound and music, and the stored choice must take hold early enough
    // for the new run to play nothing at its start.
    EXPECT_FALSE(isOn(kSoundSwitch) || SoundManager::getInstance()->getisMusicOn());
    EXPECT_THAT(game().host().audio().played(), testing::IsEmpty());

    game().tap(kSoundSwitch);
    EXPECT_TRUE(SoundManager::getInstance()->getisSoundOn() && SoundManager::getInstance()->getisMusicOn());
}

TEST_F(Settings, ADragThatLeavesTheSwitchOnLeavesTheSoundOn) {
    ASSERT_TRUE(game().open("settings-page"));
    const Vec2 middle = game().find(kSoundSwitch)->worldBounds().center();
    // The drag runs 50 to the right of the middle and ends with the switch still on, so it must
    // not count as a tap that flips it.
    game().drag({middle, middle + Vec2(50, 0)});
    EXPECT_TRUE(isOn(kSoundSwitch) && SoundManager::getInstance()->getisSoundOn());
}

TEST_F(Settings, NotificationsThatTheSystemBlocksShowOffAndLeadToItsSettings) {
    core::overrideSetting("standin.notifications", "off");
    ASSERT_TRUE(game().open("settings-page"));
    // The switch shows the stored wish and the system's permission together: here the wish is on
    // and the permission is not given.
    EXPECT_FALSE(isOn(kNotificationSwitch));
    EXPECT_TRUE(store().get(key::kNotificationsOn)) << "building the page changes nothing";
    // With the permission still missing, the first tap leads to the system's settings and the
    // second withdraws the wish.
    game().tap(kNotificationSwitch);
    EXPECT_EQ(logCount("goToSet"), 1);
    game().tap(kNotificationSwitch);
    EXPECT_FALSE(store().get(key::kNotificationsOn));
}

TEST_F(Settings, WithoutCloudSavingThereIsNoAccountRow) {
    ASSERT_TRUE(game().home());
    globalData().setCanUseCloud(false);
    ASSERT_TRUE(game().open("settings-page"));
    // A login message that arrives while the page is open must not bring the row in either.
    engine::notify(msg::kFbLoginSuccess);
    EXPECT_FALSE(game().shows("SetLayer/login"));
}

TEST_F(Settings, DetailsMatchTheLevelsPlayed) {
    for (const int level : {0, 1}) ASSERT_TRUE(game().level("FLOW", 0, 0, level) && game().solve());
    ASSERT_TRUE(game().home());
    // The medal goes to the extension mode, so only the second count may move.
    globalData().saveMedal(0, kExtensionMode, 1);
    ASSERT_TRUE(game().open("settings-medals"));
    EXPECT_EQ(game().text("DetailsLayer/FLOW/medalNum1"), "0 / 7");
    EXPECT_EQ(game().text("DetailsLayer/FLOW/medalNum2"), "1 / 9");
    EXPECT_FALSE(game().shows("DetailsLayer/SOKOBAN/medalNum2"));
    EXPECT_EQ(game().text("DetailsLayer/FLOW/num"), "2/1700");
    EXPECT_EQ(game().text("DetailsLayer/total/num"), "2/13600");
    // percent() runs from 0 to 100, so 2 of 1700 levels are 200 / 1700, about 0.12.
    EXPECT_FLOAT_EQ(game().find<engine::LoadingBar>("DetailsLayer/FLOW/LoadingBar")->percent(), 200.f / 1700);
}

}  // namespace
