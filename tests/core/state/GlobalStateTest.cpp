/*
 * Drives the shared game state through whole runs of the game. A test changes the store or the
 * clock, calls start() to begin another run, and looks at what was restored, which messages
 * showStartLayerPop() posts, and how themes and texts reach the nodes. What is to outlive a run
 * has to go through store(), since start() builds the global state anew. The services, the clock's
 * start and the writable folder come from the test base.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/FileIO.h"
#include "core/cipher/DataCipher.h"
#include "core/data/ConfigTables.h"
#include "core/progress/RewardDay.h"
#include "core/progress/StartPopup.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "core/support/CoreTest.h"
#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Button.h"

namespace game_ui {
namespace {

using core::store;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GlobalState : public CoreTest {
protected:
    GlobalState() {
        g_mapPackageInfo["FLOW_0_0"].levelCount = 50;
        start();
    }

    static void start() {
        // Stands for closing and reopening the game. The store is purged along with the state, so
        // the next run has only what was written out.
        UIGlobalData::purgeGlobalData();
        UserFileData::purgeInstance();
        globalData().initGlobaldata();
    }

    static void passLevels(int count) {
        for (int level = 0; level < count; ++level) globalData().setGamePassLevelNew(0, kClassicMode, 0, level);
    }

    /// The messages that one call of the chooser posts.
    static std::vector<std::string> askForPopup() {
        // Declared before the subscriptions, whose handlers refer to it, so that it outlives them.
        // The subscriptions are held in a vector because they have to last until the chooser has
        // run, and name is captured by value because the loop is over by then.
        std::vector<std::string> posted;
        std::vector<engine::Subscription> subscriptions;
        for (const char* name : {msg::kStartPop1, msg::kStartPop4, msg::kStartPop5, msg::kStartPop8}) {
            subscriptions.push_back(engine::subscribe(name, [&, name](const std::string&) { posted.push_back(name); }));
        }
        globalData().showStartLayerPop();
        return posted;
    }

    template <class T>
    static T* addNamed(engine::Node& parent, engine::Ref<T> node, std::string_view name, int tag = 0) {
        node->setName(name);
        node->setTag(tag);
        return parent.addChild(node);
    }
};

TEST_F(GlobalState, TheFirstRunHappensOnceAndProgressOutlivesIt) {
    EXPECT_EQ(store().get(key::kCoins), 100);
    EXPECT_EQ(store().get(key::kPlayerLevel), 1);
    EXPECT_TRUE(store().get(key::kNotificationsOn));
    EXPECT_TRUE(globalData().m_ifNewPlayer);
    EXPECT_EQ(globalData().m_shopVideoCountDown, 0);

    passLevels(1);
    globalData().m_curPackage = 1;
    EXPECT_EQ(globalData().levelUp(), 2);
    // 100 coins less 30: the 70 found after the restart shows that the first run's coins are not
    // handed out again.
    store().add(key::kCoins, -30);
    store().set(key::kNotificationsOn, false);
    start();

    EXPECT_TRUE(globalData().isGamePassedLevel(0, kClassicMode, 0, 0));
    EXPECT_EQ(globalData().m_levelExp, 1);
    EXPECT_EQ(store().get(key::kCoins), 70);
    EXPECT_FALSE(store().get(key::kNotificationsOn));
    EXPECT_FALSE(globalData().m_ifNewPlayer);
    EXPECT_THAT(m_services.events, Contains("gga_first_login").Times(1));
    EXPECT_EQ(m_services.events.back(), "locks up to 2");
}

TEST_F(GlobalState, AClockPutRightAfterAClaimNeitherPaysTwiceNorHoldsTheRewardBackPastTheNextDay) {
    // A claim while the clock stood ahead, or one on the real day before the clock was set back and put right.
    const int away[] = {200 * kDay, 400 * kDay, -200 * kDay, -400 * kDay};
    // Keeps the news from stepping in when no reward is due, as the checks below expect an empty
    // list.
    store().set(key::kNewsVersionShown, key::kCurrentNewsVersion);
    for (const int offset : away) {
        Clock::set(kNow);
        // Ahead, the claim is stored with a date to come and the clock then put back to kNow.
        // Otherwise the claim is stored at kNow, and the clock goes back and returns. Either way
        // the claimed day offers nothing more and the day after offers the reward, even if the
        // stored claim is dated 400 days later.
        const bool ahead = offset > 0;
        if (ahead) Clock::set(kNow + offset);
        core::storeRewardClaimed();
        Clock::set(kNow + (ahead ? 0 : offset));
        EXPECT_THAT(askForPopup(), IsEmpty()) << offset;
        Clock::set(kNow);
        EXPECT_THAT(askForPopup(), IsEmpty()) << offset;
        Clock::set(kNow + kDay);
        EXPECT_THAT(askForPopup(), ElementsAre(msg::kStartPop1)) << offset;
    }
}

TEST_F(GlobalState, EveryDailyCheckTakesTheCalendarAcrossTheYearsEndWithAClockSetBack) {
    constexpr std::int64_t kNewYearsEve2026 = 1798718400;  // noon in universal time
    m_services.hub = true;
    // The daily reward comes before the hub's coins, so it is claimed first to let the next popup
    // in line show.
    const auto dueAfterTheReward = [] {
        core::storeRewardClaimed();
        return core::takeDuePopup();
    };

    // Everything daily done with the clock two days ahead.
    Clock::set(kNewYearsEve2026 + 2 * kDay);
    start();
    EXPECT_EQ(globalData().m_gameDayStarts, 1);
    EXPECT_TRUE(UIGlobalData::checkCloudDataUpDate());
    EXPECT_EQ(dueAfterTheReward(), core::StartPopup::HubCoins);
    core::storeToday(key::kHubCoinsClosed);

    // Put right, to 31 December: the same day for all of them, still in the year before.
    Clock::set(kNewYearsEve2026);
    start();
    EXPECT_EQ(globalData().m_gameDayStarts, 2);
    EXPECT_FALSE(UIGlobalData::checkCloudDataUpDate());
    EXPECT_NE(dueAfterTheReward(), core::StartPopup::HubCoins) << "the hub's coins paid twice";

    // The real next day begins a day for each, the claim two days ahead notwithstanding.
    Clock::set(kNewYearsEve2026 + kDay);
    start();
    EXPECT_EQ(globalData().m_gameDayStarts, 1);
    EXPECT_TRUE(UIGlobalData::checkCloudDataUpDate());
    EXPECT_EQ(dueAfterTheReward(), core::StartPopup::HubCoins);
}

TEST_F(GlobalState, AfterJanuary2038TimesKeepTheirDayAndTheCountDownsTheirLength) {
    // Lies beyond 2147483647, the last second a signed 32-bit time can hold, so a value narrowed
    // on its way to the store or back would not compare equal.
    constexpr std::int64_t kJune2040 = 2222164800;  // 1 June 2040, noon in universal time
    Clock::set(kJune2040);
    start();
    EXPECT_EQ(globalData().m_gameDayStarts, 1);
    store().set(key::kGiftTakenTime, globalData().getCurTime_sec());
    EXPECT_EQ(store().get(key::kGiftTakenTime), kJune2040);

    Clock::advance(kHour);
    start();
    EXPECT_EQ(globalData().m_gameDayStarts, 2) << "the same day";
    // The gift's wait is 4 hours, one of which has passed.
    EXPECT_EQ(globalData().m_giftCountDown, 3 * kHour);
    // Whole days since the first start, which the fixture's own run recorded at kNow: 5927.
    EXPECT_EQ(globalData().m_gameDay, (kJune2040 + kHour - kNow) / kDay);
}

TEST_F(GlobalState, TimesStoredBefore2038ReadAsTheyWere) {
    store().SetStringForKey("id24_", std::to_string(kNow - kHour));
    store().SetStringForKey("id_8", "2147483000");
    EXPECT_EQ(store().get(key::kGiftTakenTime), kNow - kHour);
    EXPECT_EQ(store().GetInt64ForKey("id_8"), 2147483000);
    start();
    EXPECT_EQ(globalData().m_giftCountDown, 3 * kHour);
}

TEST_F(GlobalState, ASaveCutBeforeItsCoinsWithoutAMirrorGivesANewPlayersCoins) {
    store().set(key::kCoins, 4321);
    // The store is let go before its files are changed, so no live instance still holds the 4321.
    // The settings are reloaded further down because they would otherwise keep what they had read
    // from the removed preferences.txt.
    UserFileData::purgeInstance();
    std::filesystem::remove(m_folder / "preferences.txt");
    // One whole entry followed by a key broken off in the middle: the save can be read but has no
    // coins.
    ASSERT_TRUE(file::write(m_folder / "Game.dat", core::encipher("id_9#1710072000\r\nui_co")));
    engine::Settings::shared().reload();
    start();
    EXPECT_EQ(store().get(key::kCoins), 100);

    store().set(key::kCoins, 7);
    start();
    EXPECT_EQ(store().get(key::kCoins), 7) << "kept when the save holds them";
}

TEST_F(GlobalState, TheNextDayBringsTheRewardOnceAndOpensTheGates) {
    core::storeToday(key::kDailyRewardClaimed);
    // Taken one second before kNow, so the start below finds 4 hours less one second to wait, and
    // the one a day later finds none.
    store().set(key::kGiftTakenTime, kNow - 1);
    store().set(key::kInterstitialsToday, 3);
    start();
    EXPECT_THAT(askForPopup(), ElementsAre(msg::kStartPop4));
    EXPECT_EQ(globalData().m_giftCountDown, 4 * kHour - 1);
    EXPECT_EQ(store().get(key::kInterstitialsToday), 3);

    Clock::advance(kDay);
    start();
    EXPECT_EQ(globalData().m_giftCountDown, 0);
    EXPECT_EQ(store().get(key::kInterstitialsToday), 0);
    EXPECT_THAT(askForPopup(), ElementsAre(msg::kStartPop1));
    core::storeToday(key::kDailyRewardClaimed);
    // kStartPop4 was posted the day before and does not come again, so nothing is left once the
    // reward is claimed.
    EXPECT_THAT(askForPopup(), IsEmpty());
}

TEST_F(GlobalState, ContinuingIsOfferedOnceARunAndNotToNewPlayers) {
    core::storeToday(key::kDailyRewardClaimed);
    store().set(key::kNewsVersionOpened, key::kCurrentNewsVersion);
    store().set(key::kLastArea, key::kAreaPuzzles);
    store().set(key::kLastLevel, "0#0#1");
    // A last level is stored, but no level has been passed yet, so nothing is offered.
    EXPECT_THAT(askForPopup(), IsEmpty());

    passLevels(1);
    start();
    EXPECT_THAT(askForPopup(), ElementsAre(msg::kStartPop5));
    // The first call used up the offer for this run.
    EXPECT_THAT(askForPopup(), IsEmpty());

    store().set(key::kLastLevel, key::kNoLastLevel);
    start();
    EXPECT_THAT(askForPopup(), IsEmpty());
}

TEST_F(GlobalState, TheLoginIsProposedOnceADayFromTheTwentyFifthLevel) {
    passLevels(24);
    EXPECT_FALSE(globalData().checkLoginFB(false));
    // Passing the first 24 again changes nothing, so this adds just the 25th level.
    passLevels(25);
    EXPECT_TRUE(globalData().checkLoginFB(false));
    // With false the call only asks; with true it also uses up the day. So this one still says yes
    // and the next says no.
    EXPECT_TRUE(globalData().checkLoginFB(true));
    EXPECT_FALSE(globalData().checkLoginFB(true));

    Clock::advance(kDay);
    EXPECT_TRUE(globalData().checkLoginFB(false));
    m_services.abValues["versionback"] = 2;
    start();
    EXPECT_FALSE(globalData().checkLoginFB(false));
}

TEST_F(GlobalState, TheStoredThemeGivesItsColoursAndSkinRows) {
    // 31 is the row of TitleBar. 259 does not fit a colour byte and ends as 259 - 256 = 3; the
    // last cell is the opacity, 40.
    writeAsset("data/SkinDark.csv", core::encipher("h\r\nh\r\n31,1,2,259,40\r\n"));
    writeAsset("skin/ingameskin_black.csv",
               "h\r\n1,cell,a.png,4,5,6,7,x\r\n2,cell,b.png,0,0,0,0,x\r\n3,gap,,1,1,1,1,x\r\n");
    store().set(key::kTheme, static_cast<int>(Theme::Dark));
    start();
    globalData().LoadMapSkinDef();

    EXPECT_EQ(RuntimeParam::getInstance()->getColorModel(), Theme::Dark);
    EXPECT_EQ(globalData().getThemeColor(ThemeColor::TitleBar), Color::rgb(1, 2, 3));
    EXPECT_EQ(globalData().getThemeColor_a(ThemeColor::TitleBar), 40);
    EXPECT_EQ(globalData().getThemeColor(ThemeColor::PopupBody), Color::white());
    EXPECT_EQ(RuntimeParam::getSkinParamByName("cell").frame, "a.png");
    EXPECT_EQ(RuntimeParam::getSkinParamByName("cell").color(), Color::rgb(4, 5, 6));
    EXPECT_EQ(RuntimeParam::getSkinParamByName("gap").opacity, 0);
    EXPECT_TRUE(m_log.contains("ingameskin_black.csv:4"));

    // Loading for theme 8 replaces row 31 with the one from this file and leaves no skin rows of
    // the dark theme behind.
    writeAsset("data/SkinDef.csv", core::encipher("h\r\nh\r\n31,9,9,9,255\r\n"));
    globalData().setThemeIndex(8);
    globalData().LoadMapSkinDef();
    EXPECT_EQ(globalData().getThemeColor(ThemeColor::TitleBar), Color::rgb(9, 9, 9));
    EXPECT_THAT(g_vectorSkinParam, IsEmpty());
}

TEST_F(GlobalState, ATitleWearsOneDecorationAndNeedsNoSiblings) {
    g_mapSkinDef[31] = {31, 1, 2, 3, 255};
    const auto board = engine::Node::create();
    engine::Node* title = addNamed(*board, engine::Node::create(), "board_top");
    globalData().setThemeIndex(static_cast<int>(Theme::Christmas));
    // No node, a node without a parent, and a title without a holder beside it: all three must
    // pass without a crash, and the last still gets its colour.
    globalData().setTitleSkin(nullptr);
    globalData().setTitleSkin(board.get());
    globalData().setTitleSkin(title);
    EXPECT_EQ(title->color(), Color::rgb(1, 2, 3));

    const engine::Node* holder = addNamed(*board, engine::Node::create(), "titileSkinRoot");
    globalData().setTitleSkin(title, true);
    EXPECT_EQ(holder->children().size(), 2U);
    // Translating a layout also dresses its title again. The two pieces from before have to go
    // first, or they would pile up in the holder.
    globalData().WidgetTextLocal(board.get(), "news");
    ASSERT_EQ(holder->children().size(), 1U);
    EXPECT_EQ(holder->children()[0]->position().y, -7);
}

TEST_F(GlobalState, LayoutTextsAreTranslatedByTagExceptInEnglish) {
    // The prefix and a node's tag make the row's name, so tag 1 under "news" looks for news_1.
    // Language 1 leaves the layout's own text although the row has one; language 2 reads the third
    // cell. Where that is empty, as in news_2, the text stays and no complaint is logged.
    writeAsset("string/StringMap.csv", "h\r\nnews_1,One,Ichi\r\nnews_2,Two,\r\nnews_3,Three,San\r\n");
    const auto root = engine::Node::create();
    auto* untranslated = addNamed(*root, engine::Label::create("kept", 40), "outer", 2);
    auto* label = addNamed(*untranslated, engine::Label::create("layout", 40), "inner", 1);
    auto* button = addNamed(*root, engine::Button::create(), "ok", 3);

    globalData().setLanguage(1);
    globalData().WidgetTextLocal(root.get(), "news");
    EXPECT_EQ(label->text(), "layout");

    globalData().setLanguage(2);
    globalData().WidgetTextLocal(root.get(), "news");
    EXPECT_EQ(label->text(), "Ichi");
    EXPECT_EQ(untranslated->text(), "kept");
    EXPECT_EQ(button->title().text(), "San");
    EXPECT_FALSE(m_log.contains("there is no text"));
}

TEST_F(GlobalState, OnlyChristmasHasMusicAndNeverOverAPuzzle) {
    // Each pair breaks one of the two conditions: another theme outside a puzzle, then Christmas
    // inside one.
    for (const auto& [theme, inGame] : {std::pair{Theme::Wood, false}, {Theme::Christmas, true}}) {
        globalData().setThemeIndex(static_cast<int>(theme));
        globalData().m_ifInGame = inGame;
        globalData().playBgMusic();
        EXPECT_EQ(engine::audio().musicState(), engine::Audio::State::Stopped);
    }
    globalData().m_ifInGame = false;
    globalData().playBgMusic();
    EXPECT_EQ(engine::audio().musicState(), engine::Audio::State::Playing);
}

}  // namespace
}  // namespace game_ui
