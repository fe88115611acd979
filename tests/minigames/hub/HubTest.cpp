/*
 * Drives the page of mini games, the screen that hosts a running game and the popups around them
 * with taps, back keys and waits. After booting to the home screen, a test either opens a real
 * game from its tile or puts one that only counts calls into the host. The checks lean on shared
 * state: the stored keys, the list of open layers and the two gates m_canClick and m_ifClick,
 * which have to be open again once a screen has settled. Messages sent by hand take the place of
 * events such as a theme change or a purchase.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "game_ui/common/Popup.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "minigames/blocks/Game1010Layer.h"
#include "minigames/host/SubGameLayer.h"
#include "minigames/host/SubGameReviveLayer.h"
#include "minigames/hub/SubMainLayer.h"
#include "platform/MySdkTool.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"
#include "support/standin/StandInDriver.h"

namespace {

using core::store;
using minigames::hub;
using testing::ElementsAre;

/// A mini game that does nothing but count what its host asks of it, and end its run when told to.
class CountingGame : public SubGameBase {
public:
    void Replay() override { ++replays; }
    void Revive() override { ++revives; }
    // Ends the run the way a game does: the score goes against the stored best of 1010, and the
    // host is told.
    void end(int score) { announceGameOver(key::k1010Best, score); }

    int replays = 0;
    int revives = 0;
};

class Hub : public GameTest {
protected:
    // Done in the constructor, so it holds before SetUp() and before any boot; the tests compare
    // texts in English.
    Hub() { core::overrideSetting("standin.language", "en"); }

    // Marks the one-time questions and tips as seen and the tutorials as done, since any of them
    // could come up over the screens under test. An ASSERT in here ends only boot() and not the
    // test that called it.
    void boot() {
        ASSERT_TRUE(game().home());
        skipStartPopups();
        for (const auto& seen : {key::kRatingAnswered, key::kNewPlayerBoxWasOffered, key::kThemeTipShown}) {
            store().set(seen, true);
        }
        store().set(key::kMayAskCloudLogin, false);
        for (const minigames::MiniGame& each : minigames::miniGames()) store().set(each.tutorialDone, true);
    }

    // The second of waiting lets the tiles come to rest, as the list takes no taps while it comes
    // in.
    void openHub() {
        ASSERT_TRUE(game().tap("sub/1"));
        game().wait(1);
    }

    /// The host of the counting game, where the hub would open it once it and the tab bar have gone.
    CountingGame& host() {
        openHub();
        engine::Node& home = *game().find("StartLayer");
        // Sets up by hand what a tile would leave behind when its game opens: the page and the tab
        // bar hidden and both gates closed. A test then waits until the host has settled.
        game().find("SubMainLayer")->setVisible(false);
        game().find("BottomLayer")->setVisible(false);
        global().m_ifClick = false;
        hub().m_canClick = false;
        auto made = engine::make<CountingGame>();
        // Taken before the game is handed to the host. It stays good only as long as the host
        // keeps the game.
        CountingGame& counting = *made;
        home.addChild(game_ui::SubGameLayer::create(made), 2);
        return counting;
    }

    std::string playedIcon(const std::string& name) {
        // A tile marks the game played last through its icon's animation, whose name then contains
        // "played".
        return game().find<engine::Skeleton>("SubMainLayer/" + name + "/icon/Skeleton")->animation();
    }
    static game_ui::UIGlobalData& global() { return game_ui::globalData(); }
};

TEST_F(Hub, ItsTilesShowEachBestAndMarkTheGamePlayedLast) {
    boot();
    store().set(key::kSlicesBest, 77);
    store().set(key::kLastMiniGame, minigames::kSlices);
    openHub();
    EXPECT_EQ(game().text("SubMainLayer/sub_slices/over_cup/score"), "77");
    EXPECT_EQ(game().text("SubMainLayer/sub_1010/over_cup/score"), "0");
    EXPECT_THAT(playedIcon(minigames::kSlices), testing::HasSubstr("played"));
    EXPECT_THAT(playedIcon(minigames::k1010), testing::Not(testing::HasSubstr("played")));
    EXPECT_EQ(hub().m_curGameIndex, 2);
    // The page of mini games belongs to the home screen and adds no entry of its own to the open
    // layers.
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer"));
}

TEST_F(Hub, ANameThatIsNoMiniGameMarksNothing) {
    boot();
    // Set to 1 beforehand, so the unchanged 1 at the end shows that the unknown name left the
    // index alone and did not reset it to 0.
    hub().m_curGameIndex = 1;
    store().set(key::kLastMiniGame, "sub_chess");
    openHub();
    for (const char* name : {minigames::k1010, minigames::k1010Color, minigames::kSlices}) {
        EXPECT_THAT(playedIcon(name), testing::Not(testing::HasSubstr("played"))) << name;
    }
    EXPECT_EQ(hub().m_curGameIndex, 1);
}

TEST_F(Hub, GoingToATileScrollsItIntoViewAndBackToTheTop) {
    boot();
    openHub();
    const auto inView = [&](const char* name) {
        const Rect list = game().find("SubMainLayer/root/scrollview")->worldBounds();
        const Rect tile = game().find(std::string("SubMainLayer/") + name)->worldBounds();
        // One unit of slack at each edge allows for rounding in the world bounds.
        return tile.y >= list.y - 1 && tile.y + tile.height <= list.y + list.height + 1;
    };
    // The tile has to start out of view, or the scroll would prove nothing.
    ASSERT_FALSE(inView(minigames::kSlices));
    auto* hubPage = game().find<game_ui::SubMainLayer>("SubMainLayer");
    hubPage->gotoItem(2);
    game().wait(1);
    EXPECT_TRUE(inView(minigames::kSlices));
    hubPage->gotoItem(0);
    game().wait(1);
    EXPECT_TRUE(inView(minigames::k1010));
}

TEST_F(Hub, ATileOpensItsGameAndHomeComesBackToTheHubWithItMarked) {
    boot();
    openHub();
    ASSERT_TRUE(game().tap("SubMainLayer/sub_1010color"));
    // The choice is stored at the tap, before the game is on screen.
    EXPECT_EQ(store().get(key::kLastMiniGame), minigames::k1010Color);
    EXPECT_EQ(store().get(key::kLastArea), key::kAreaMiniGames);
    ASSERT_TRUE(game().waitFor("SubGameLayer"));
    EXPECT_EQ(game().text("SubGameLayer/title/level"), "Color Groups");
    EXPECT_FALSE(global().m_ifListFront);

    ASSERT_TRUE(game().tap("SubGameLayer/home/1"));
    game().wait(1.5f);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer"));
    EXPECT_TRUE(game().shows("SubMainLayer/sub_1010color"));
    EXPECT_THAT(playedIcon(minigames::k1010Color), testing::HasSubstr("played"));
    // Both gates have to be open again, as the way into the game closed them.
    EXPECT_TRUE(hub().m_canClick && global().m_ifClick);
    EXPECT_TRUE(game().shows("BottomLayer/sub"));
}

TEST_F(Hub, TapsWhileTheTilesMoveStartNothingAndTwoQuickTapsStartOneGame) {
    boot();
    ASSERT_TRUE(game().tap("sub/1"));
    // After 0.3 seconds the tiles still move. The check a second later shows that the tap was
    // dropped and not kept until they had settled.
    game().wait(0.3f);
    game().tap(*game().find("SubMainLayer/sub_1010"));
    game().wait(1);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer")) << "the list takes no tap as it comes in";

    // Both taps come without a wait between them, so the second meets a game that is already
    // opening. Index 0 is sub_1010, the tile tapped first.
    game().tap(*game().find("SubMainLayer/sub_1010"));
    game().tap(*game().find("SubMainLayer/sub_slices"));
    game().wait(2);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer", "SubGameLayer"));
    EXPECT_EQ(hub().m_curGameIndex, 0);
}

TEST_F(Hub, OfATileAndTheCoinPlusTappedTogetherOneWinsAndTheScreenTakesTouchesAfter) {
    // Both orders are tried, because the one touched first has to win. The second round boots
    // again in the same game, so the first must leave the home screen usable.
    for (const bool plusFirst : {true, false}) {
        SCOPED_TRACE(plusFirst ? "the plus first" : "the tile first");
        boot();
        openHub();
        engine::Node& plus = *game().find("SubMainLayer/zy_hint/coin/addcoins");
        engine::Node& tile = *game().find("SubMainLayer/sub_1010color");
        plusFirst ? game().tapTogether(plus, tile) : game().tapTogether(tile, plus);
        game().wait(2);
        const bool shop = game().isOpen("ShopLayer");
        const bool played = game().isOpen("SubGameLayer");
        // Exactly one may be open. Both would stack two screens, and none would mean that each had
        // blocked the other.
        EXPECT_NE(shop, played) << "one of the two opens";
        EXPECT_EQ(shop, plusFirst);
        EXPECT_TRUE(game().ready());
        ASSERT_TRUE(game().home());
        EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer"));
        // Opening the settings shows that the losing touch left nothing behind that blocks the
        // home screen.
        ASSERT_TRUE(game().tap("set/1") && game().waitFor("SetLayer")) << "the home screen takes touches";
        ASSERT_TRUE(game().home());
    }
}

TEST_F(Hub, AGameStartedAsTheOfflineTipOpensOpensOnceTheTipHasGone) {
    core::overrideSetting("standin.online", "off");
    boot();
    openHub();
    ASSERT_TRUE(game().tap("SubMainLayer/sub_slices"));
    // The message comes in the same tick as the tap, before the game can open. The start has to
    // wait until the tip is closed, and it must not be lost.
    engine::notify(msg::kNetTip);
    game().wait(2);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer", "NetTip"));
    game().back();
    ASSERT_TRUE(game().waitFor("SubGameLayer"));
    ASSERT_TRUE(game().home());
}

TEST_F(Hub, AMiniGameShownWithoutItsHostIsGoneOnceTheDriverIsHome) {
    ASSERT_TRUE(game().open("minigames-slices"));
    ASSERT_TRUE(game().home());
    // A mini game left on screen would take the touches meant for this board, and the solving
    // would fail.
    ASSERT_TRUE(game().level("FLOW", kClassicMode, 0, 0));
    EXPECT_TRUE(game().solve()) << "the board takes the touches";
}

TEST_F(Hub, PauseAndHomeWaitForTheHostToSettleButReplayActsAtOnce) {
    boot();
    CountingGame& counting = host();
    // The buttons have come in, but the host has not settled yet.
    game().wait(0.45f);
    // Both taps come in the same tick. Replay is counted at once, while the pause is ignored
    // because the host has not settled; 0.2 seconds later the same pause button works.
    game().tap(*game().find("SubGameLayer/set/1"));
    game().tap(*game().find("SubGameLayer/replay/1"));
    EXPECT_EQ(counting.replays, 1);
    EXPECT_FALSE(game().isOpen("SubPauseLayer"));
    game().wait(0.2f);
    ASSERT_TRUE(game().tap("SubGameLayer/set/1") && game().waitFor("SubPauseLayer"));
}

TEST_F(Hub, RepeatedTapsAndBackKeysWhileTheHostLeavesGoHomeOnce) {
    boot();
    host();
    game().wait(1);
    int arrivals = 0;
    const auto counting = engine::subscribe(msg::kGameToMain, [&](const std::string&) { ++arrivals; });
    engine::Node& home = *game().find("SubGameLayer/home/1");
    // Two taps and a back key without a wait ask three times to go home. Only the first may count,
    // so the message of arrival comes once.
    game().tap(home);
    game().tap(home);
    game().back();
    game().wait(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer"));
    EXPECT_TRUE(hub().m_canClick && global().m_ifClick);
}

TEST_F(Hub, TheBottomBarWaitsForTheEndOfTheTutorial) {
    boot();
    // The key and the index have to be in place before host() makes the host, which keeps its bar
    // down while the tutorial of the chosen game is unfinished.
    store().set(key::k1010TutorialDone, false);
    hub().m_curGameIndex = 0;
    host();
    game().wait(1);
    const float waiting = game().find("SubGameLayer/set/1")->worldPosition().y;
    engine::notify(msg::kSubShowGameBot);
    game().wait(1);
    // Heights grow upward, so the bar has to rise by more than 100 units once the message has
    // come.
    EXPECT_GT(game().find("SubGameLayer/set/1")->worldPosition().y, waiting + 100);
}

TEST_F(Hub, AThemeChangeInTheHostKeepsOneDecorationAtMost) {
    boot();
    host();
    game().wait(1);
    struct Case {
        Theme theme;
        int christmas;
        int halloween;
    };
    // The cases run one after another on the same host, so their order counts. Wood comes straight
    // after Halloween and still expects that decoration, while Normal expects none.
    for (const Case& each : {Case{Theme::Christmas, 1, 0}, Case{Theme::Halloween, 0, 1}, Case{Theme::Wood, 0, 1},
                             Case{Theme::Normal, 0, 0}}) {
        // The index goes first, then the skin data, then the message, so that the screens find the
        // new theme loaded when they are told of the change.
        global().setThemeIndex(static_cast<int>(each.theme));
        global().LoadMapSkinDef();
        engine::notify(msg::kThemeChange);
        game().wait(0.2f);
        int christmas = 0;
        int halloween = 0;
        game().find("SubGameLayer")->forEachNode([&](engine::Node& node) {
            // Each node of that name adds one, so a decoration left behind beside a new one would
            // show as 2.
            christmas += node.name() == "christmasNode";
            halloween += node.name() == "halloweenNode";
        });
        EXPECT_EQ(christmas, each.christmas) << static_cast<int>(each.theme);
        EXPECT_EQ(halloween, each.halloween) << static_cast<int>(each.theme);
    }
}

TEST_F(Hub, TheNoAdsBarWaitsForTheHubsGate) {
    // With ads on and the banner failing, the bar that leads to the shop is shown.
    core::overrideSetting("ads", "on");
    core::overrideSetting("standin.banner.fails", "on");
    boot();
    host();
    game().wait(1);
    // Closes the gate by hand, as if a screen were still on the move. The tap finds the bar, but
    // the shop must not open until the gate is open again.
    hub().m_canClick = false;
    ASSERT_TRUE(game().tap("NoAdsBar"));
    game().wait(1);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer", "SubGameLayer"));
    hub().m_canClick = true;
    ASSERT_TRUE(game().tap("NoAdsBar") && game().waitFor("ShopLayer"));
}

TEST_F(Hub, TheBottomBarStandsOnTheBannerUntilTheAdsAreBoughtOff) {
    core::overrideSetting("ads", "on");
    boot();
    host();
    game().wait(1);
    const float banner = static_cast<float>(sdkTool().getBannerHight());
    ASSERT_GT(banner, 0);
    const float onBanner = game().find("SubGameLayer/home/1")->worldPosition().y;
    // Once the ads are bought off, the bar has to sink by the height of the banner, within one
    // unit.
    engine::notify(msg::kSuccessNoAds);
    game().wait(0.1f);
    EXPECT_NEAR(game().find("SubGameLayer/home/1")->worldPosition().y, onBanner - banner, 1);
}

TEST_F(Hub, ARunEndingOffersOneReviveAndThenTheGameOverScreen) {
    boot();
    CountingGame& counting = host();
    game().wait(1);
    // Ends the run, waits for the offer and turns it down with the back key. It returns false when
    // one of the two screens does not come, so each round can be asserted as a whole.
    const auto endAndDecline = [&](int score) {
        counting.end(score);
        if (!game().waitFor("SubGameReviveLayer")) return false;
        game().back();
        return game().waitFor("SubscribeGameOverLayer");
    };
    ASSERT_TRUE(endAndDecline(40));
    EXPECT_EQ(game().text("SubscribeGameOverLayer/curscore"), "40");
    EXPECT_EQ(game().text("SubscribeGameOverLayer/bestscore"), "40") << "a first run is the best so far";
    EXPECT_EQ(store().get(key::k1010Best), 40);

    game().back();  // The back key plays again.
    EXPECT_EQ(counting.replays, 1);
    game().wait(1);
    // The offer comes at every other ending. The first one had it, so this one goes straight to
    // the game over screen and the next has it again.
    counting.end(40);
    ASSERT_TRUE(game().waitFor("SubscribeGameOverLayer")) << "no second offer after one was declined";
    EXPECT_EQ(game().text("SubscribeGameOverLayer/bestscore"), "40");
    ASSERT_TRUE(game().tap("SubscribeGameOverLayer/replay"));
    EXPECT_EQ(counting.replays, 2);
    game().wait(1);
    ASSERT_TRUE(endAndDecline(12)) << "the offer is back after a run without one";
    // The run of 12 lies below the stored 40, so the best stays.
    EXPECT_EQ(game().text("SubscribeGameOverLayer/bestscore"), "40");
}

TEST_F(Hub, EachGamesReviveOfferShowsItsOwnBoard) {
    boot();
    std::set<std::string> pictures;
    for (int index = 0; index < static_cast<int>(minigames::miniGames().size()); ++index) {
        // The offer takes its picture from the game at this index, so the index is set before the
        // offer is made.
        hub().m_curGameIndex = index;
        const engine::Ref<game_ui::SubGameReviveLayer> offer = game_ui::SubGameReviveLayer::create();
        ASSERT_TRUE(offer);
        pictures.insert(offer->get<engine::Sprite>("pross/heart").picture());
    }
    // A set drops duplicates, so equal sizes mean that no two games share a picture.
    EXPECT_EQ(pictures.size(), minigames::miniGames().size());
}

TEST_F(Hub, TheReviveOfferAsksAsEachLanguageWritesAQuestion) {
    boot();
    // The titles differ in their marks as well as their words: Spanish opens with one too, French
    // puts a no-break space before it, and Chinese uses the full-width form.
    const struct {
        Language language;
        const char* title;
    } kTitles[] = {{Language::Spanish, "¿Seguir?"},
                   {Language::French, "Continuer\u00a0?"},
                   {Language::SimplifiedChinese, "继续？"}};
    for (const auto& [language, title] : kTitles) {
        // The title is written when the offer is made, so the language has to be set before that.
        game_ui::globalData().setLanguage(static_cast<int>(language));
        const engine::Ref<game_ui::SubGameReviveLayer> offer = game_ui::SubGameReviveLayer::create();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->get<engine::Label>("title").text(), title);
    }
}

TEST_F(Hub, AReviveCostsAHundredCoinsAndWithFewerTheOfferRunsOut) {
    boot();
    CountingGame& counting = host();
    game().wait(1);
    // One coin short: the tap takes nothing, revives nothing and does not stop the countdown,
    // which ends in the game over screen.
    store().set(key::kCoins, 99);
    counting.end(30);
    ASSERT_TRUE(game().waitFor("SubGameReviveLayer"));
    // The button is called video, yet here it pays for the revive with coins.
    ASSERT_TRUE(game().tap("SubGameReviveLayer/video"));
    EXPECT_EQ(store().get(key::kCoins), 99);
    EXPECT_EQ(counting.revives, 0);
    EXPECT_TRUE(game().waitFor("SubscribeGameOverLayer")) << "the four seconds ran on";

    ASSERT_TRUE(game().tap("SubscribeGameOverLayer/replay"));
    game().wait(1);
    // Uses up the ending that has no offer, so that the next one offers a revive again.
    counting.end(30);
    ASSERT_TRUE(game().waitFor("SubscribeGameOverLayer")) << "the last ending had an offer";
    ASSERT_TRUE(game().tap("SubscribeGameOverLayer/replay"));
    game().wait(1);
    store().set(key::kCoins, 100);
    counting.end(30);
    ASSERT_TRUE(game().waitFor("SubGameReviveLayer"));
    ASSERT_TRUE(game().tap("SubGameReviveLayer/video"));
    // Exactly 100 coins are enough. They are gone right after the tap, with no wait in between.
    EXPECT_EQ(store().get(key::kCoins), 0);
    EXPECT_EQ(counting.revives, 1);
    game().wait(0.5f);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer", "SubGameLayer"));
    EXPECT_TRUE(hub().m_canClick);
}

TEST_F(Hub, TheHostsVideoPaysTwentyFiveOnce) {
    boot();
    host();
    game().wait(2);
    const int before = store().get(key::kCoins);
    ASSERT_TRUE(game().tap("SubGameLayer/video/1"));
    ASSERT_TRUE(game().waitFor("GetCoinsLayer"));
    // The coins are already stored when the reward screen opens. Its button adds nothing, so the
    // total has to be the same after it is pressed.
    EXPECT_EQ(store().get(key::kCoins), before + 25);
    ASSERT_TRUE(game().tap("GetCoinsLayer/ok"));
    game().wait(2);
    EXPECT_EQ(store().get(key::kCoins), before + 25);
    EXPECT_EQ(game().text("SubGameLayer/money/panel/num"), std::to_string(before + 25));
}

TEST_F(Hub, TheGameOverVideoPaysTwentyFiveOnce) {
    boot();
    CountingGame& counting = host();
    game().wait(1);
    counting.end(5);
    ASSERT_TRUE(game().waitFor("SubGameReviveLayer"));
    game().back();
    ASSERT_TRUE(game().waitFor("SubscribeGameOverLayer"));
    const int before = store().get(key::kCoins);
    ASSERT_TRUE(game().tap("SubscribeGameOverLayer/video"));
    game().wait(5);
    // The video has paid within these five seconds. The second five show that nothing pays again
    // later.
    EXPECT_EQ(store().get(key::kCoins), before + 25);
    game().wait(5);
    EXPECT_EQ(store().get(key::kCoins), before + 25);
}

TEST_F(Hub, ThePauseFlipsSoundAndMusicEachAndTheBackKeyClosesItOnceSettled) {
    boot();
    host();
    game().wait(1);
    ASSERT_TRUE(game().tap("SubGameLayer/set/1"));
    game().wait(0.2f);
    // After 0.2 seconds the menu is still coming in. The key is ignored and not kept for later, so
    // the menu is still open half a second afterwards.
    game().back();
    game().wait(0.5f);
    EXPECT_TRUE(game().isOpen("SubPauseLayer")) << "the back key waits for the menu to settle";
    ASSERT_TRUE(game().waitFor("SubPauseLayer"));
    SoundManager& sound = *SoundManager::getInstance();
    // Opposed switches swap at each press, and the button shows the sound.
    sound.ChangeMusic();
    const bool soundWas = sound.getisSoundOn();
    ASSERT_NE(sound.getisMusicOn(), soundWas);
    for (const bool on : {!soundWas, soundWas}) {
        ASSERT_TRUE(game().tap("SubPauseLayer/sound"));
        EXPECT_EQ(sound.getisSoundOn(), on);
        EXPECT_EQ(sound.getisMusicOn(), !on);
        EXPECT_EQ(game().text("SubPauseLayer/sound/text"), on ? "Sound on" : "Sound off");
    }
    game().back();
    game().wait(1.5f);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer", "SubGameLayer"));
    EXPECT_TRUE(hub().m_canClick && global().m_ifClick);
}

TEST_F(Hub, TheDailyCoinsAreStoredWithTheDayBeforeTheyFly) {
    boot();
    store().set(key::kCoins, 100);
    // Year 0 puts the last claim far in the past, so today counts as a new day.
    core::store().set(key::kHubCoinsClosed.last.year, 0);
    engine::notify(msg::kStartPop8);
    ASSERT_TRUE(game().waitFor("SubDaily"));
    ASSERT_TRUE(game().tap("SubDaily/ok"));
    // A save from now on, as the dialog still closes, holds both.
    EXPECT_TRUE(game().isOpen("SubDaily"));
    EXPECT_EQ(store().get(key::kCoins), 150);
    // If the day were stored later than the coins, a kill in between would let the player claim
    // twice.
    EXPECT_FALSE(core::isNewDaySince(key::kHubCoinsClosed));
    // A second tap while the dialog closes must not pay again, so the total stays at 150.
    game().tap(*game().find("SubDaily/ok"));
    game().wait(2);
    EXPECT_EQ(store().get(key::kCoins), 150);
    EXPECT_FALSE(game().isOpen("SubDaily"));
}

TEST_F(Hub, ClosingTheDailyCoinsPaysAsClaimingDoesAndAsksForTheNextPopup) {
    boot();
    store().set(key::kCoins, 10);
    engine::notify(msg::kStartPop8);
    ASSERT_TRUE(game().waitFor("SubDaily"));
    // The back key pays the same 50 coins as the button, so 10 becomes 60.
    game().back();
    game().wait(2);
    EXPECT_EQ(store().get(key::kCoins), 60);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer"));
    EXPECT_EQ(game().text("TopLayer/money"), "60");
}

/// A Pie Slices run one slice into its first board.
constexpr char kSlicesRunUnderWay[] = "111000,000000,000000,000000,000000,000000,2,0,1,0,5";

TEST_F(Hub, TheContinuePromptOpensTheLastMiniGame) {
    boot();
    store().set(key::kLastMiniGame, minigames::kSlices);
    store().set(key::kSlicesRun, kSlicesRunUnderWay);
    engine::notify(msg::kStartPop7);
    ASSERT_TRUE(game().waitFor("SubGameContinue"));
    ASSERT_TRUE(game().tap("SubGameContinue/videoBtn"));
    // A second tap while the prompt is closing. The count of SubGameLayer below shows that it
    // opens no second host.
    game().tap(*game().find("SubGameContinue/videoBtn"));
    ASSERT_TRUE(game().waitFor("SubGameLayer"));
    EXPECT_EQ(hub().m_curGameIndex, 2);
    EXPECT_EQ(game().text("SubGameLayer/title/level"), "Pie Slices");
    EXPECT_EQ(std::ranges::count(global().m_openLayers, "SubGameLayer"), 1);
}

TEST_F(Hub, TheContinuePromptWaitsForTheQuitQuestionSoThatTheGameCannotOpenUnderIt) {
    boot();
    store().set(key::kLastMiniGame, minigames::kSlices);
    store().set(key::kSlicesRun, kSlicesRunUnderWay);
    // On the home screen the back key brings up the question whether to quit. It has to be open
    // before the prompt is asked for.
    game().back();
    ASSERT_TRUE(game().waitFor("ExitLayer"));
    engine::notify(msg::kStartPop7);
    game().wait(2);
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer", "ExitLayer"));
    // The prompt was held back and not dropped: closing the question brings it up without a new
    // message.
    ASSERT_TRUE(game().tap("ExitLayer/closeBtn") && game().waitFor("SubGameContinue"));
}

TEST_F(Hub, AMiniGameWhoseRunHasEndedIsNotOfferedToContinue) {
    boot();
    for (const minigames::MiniGame& last : minigames::miniGames()) {
        store().set(key::kLastMiniGame, std::string(last.name));
        // A finished run leaves an empty text, so there is nothing to continue even though the
        // game is the one played last.
        store().set(last.run, "");
        engine::notify(msg::kStartPop7);
        game().wait(2);
        EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer")) << last.name;
    }
}

// The parameter is the stored name of the last game, one that matches no mini game. Unlike a known
// game whose run has ended, such a name still brings up the prompt, and it offers the game at
// index 0.
class ContinueWithoutAMiniGame : public Hub, public testing::WithParamInterface<const char*> {};

TEST_P(ContinueWithoutAMiniGame, ShowsTheFirstMiniGameAndOpensIt) {
    boot();
    store().set(key::kLastMiniGame, GetParam());
    const LogCapture log;
    engine::notify(msg::kStartPop7);
    ASSERT_TRUE(game().waitFor("SubGameContinue"));
    EXPECT_EQ(game().text("SubGameContinue/title"), "Ten by Ten");
    ASSERT_TRUE(game().tap("SubGameContinue/videoBtn") && game().waitFor("SubGameLayer"));
    EXPECT_EQ(hub().m_curGameIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(EmptyAndUnknown, ContinueWithoutAMiniGame, testing::Values("", "sub_chess"));

TEST_F(Hub, TheStarterPackFromTheHubsBoxPaysItsCoinsOnce) {
    boot();
    store().set(key::kNewPlayerBoxOnOffer, true);
    openHub();
    const int before = store().get(key::kCoins);
    ASSERT_TRUE(game().tap("SubMainLayer/newplayerbox/1") && game().waitFor("NewPlayerBoxLayer"));
    ASSERT_TRUE(game().tap("NewPlayerBoxLayer/ok"));
    // The purchase waits for the store's own panel, which is answered here in place of the player.
    standin::answer(game().host(), standin::kStorePanel, "ok");
    ASSERT_TRUE(game().waitFor("GetCoinsLayer"));
    // The 660 coins are stored before the reward is confirmed, and confirming it adds nothing.
    EXPECT_EQ(store().get(key::kCoins), before + 660);
    ASSERT_TRUE(game().tap("GetCoinsLayer/ok"));
    game().wait(2);
    EXPECT_EQ(store().get(key::kCoins), before + 660);
    EXPECT_EQ(game().text("SubMainLayer/zy_hint/coin/money"), std::to_string(before + 660));
    // The box has been bought, so it has to leave the page.
    EXPECT_FALSE(game().shows("SubMainLayer/newplayerbox"));
}

/// A stored run of the plain game with two holes in every row and column, so that its next piece ends it.
std::string runThatEndsNow() {
    std::string board(100, '5');
    // In row 9 the two holes are characters 99 and 90, as the wrap sends the second one to column
    // 0. That way each column has two holes as well.
    for (int i = 0; i < 10; ++i) board[i * 10 + i] = board[i * 10 + (i + 1) % 10] = '0';
    // The single square completes no line and takes the score from 500 to 501. The piece of three
    // by three then has no room, which ends the run.
    return board + ",1111,2137,0000,500";
}

class HubWithBlocks : public Hub {
protected:
    /// Opens the plain game from its tile, from a stored run whose next piece ends it, and ends it.
    minigames::blocks::Game1010Layer* endARun(int coins = 0) {
        boot();
        store().set(key::kCoins, coins);
        // The run has to be stored before the tile is tapped, as the game starts from the stored
        // text.
        store().set(key::k1010Run, runThatEndsNow());
        openHub();
        if (!game().tap("SubMainLayer/sub_1010") || !game().waitFor("SubGameLayer")) return nullptr;
        auto* layer = game().find<minigames::blocks::Game1010Layer>("SubGameLayer/sub_1010");
        if (!layer) return nullptr;
        const Vec2 from = layer->item(0)->touchLayout().worldPosition();
        const Vec2 to = layer->fingerFor(0, {0, 0});
        game().drag({from, (from + to) / 2.f, to});
        return game().waitFor("SubGameReviveLayer") ? layer : nullptr;
    }
};

TEST_F(HubWithBlocks, ADeclinedReviveShowsTheScoreAndReplayAndHomeShowTheNewBestOnTheTile) {
    auto* layer = endARun();
    ASSERT_NE(layer, nullptr);
    game().back();
    ASSERT_TRUE(game().waitFor("SubscribeGameOverLayer"));
    EXPECT_EQ(game().text("SubscribeGameOverLayer/curscore"), "501");
    EXPECT_EQ(game().text("SubscribeGameOverLayer/bestscore"), "501") << "the first run is the best so far";
    ASSERT_TRUE(game().tap("SubscribeGameOverLayer/replay"));
    game().wait(0.5f);
    EXPECT_EQ(layer->rules().score(), 0);
    // The replay has put the score back to 0, so the 501 on the tile can only come from the stored
    // best.
    ASSERT_TRUE(game().tap("SubGameLayer/home/1"));
    game().wait(1.5f);
    EXPECT_EQ(game().text("SubMainLayer/sub_1010/over_cup/score"), "501");
}

TEST_F(HubWithBlocks, AHundredCoinsReviveTheRunWhichIsStoredAtOnce) {
    auto* layer = endARun(150);
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(game().tap("SubGameReviveLayer/video"));
    EXPECT_EQ(store().get(key::kCoins), 50);
    game().wait(0.5f);
    EXPECT_FALSE(layer->cell({4, 4}).isFilled()) << "the middle is empty";
    EXPECT_EQ(layer->rules().score(), 501);
    // The end of the run emptied the stored text. The revive writes it again at once, so a kill at
    // this point would not lose what the coins paid for.
    EXPECT_EQ(store().get(key::k1010Run), layer->rules().saveText());
    EXPECT_THAT(global().m_openLayers, ElementsAre("StartLayer", "SubGameLayer"));
}

TEST_F(HubWithBlocks, ARunLeftByAKillComesBackThroughTheContinuePromptAsItWas) {
    earlierKilledRun([](drive::Driver& run) {
        ASSERT_TRUE(run.home());
        becomeReturningPlayer();
        store().set(key::k1010TutorialDone, true);
        ASSERT_TRUE(run.tap("sub/1"));
        run.wait(1);
        ASSERT_TRUE(run.tap("SubMainLayer/sub_1010") && run.waitFor("SubGameLayer"));
        auto* layer = run.find<minigames::blocks::Game1010Layer>("SubGameLayer/sub_1010");
        ASSERT_NE(layer, nullptr);
        const Vec2 from = layer->item(0)->touchLayout().worldPosition();
        // The dealt piece is not known here, so it simply goes 600 units straight up onto the
        // board. The score check after it shows that it was accepted.
        run.drag({from, from + Vec2{0, 600}});
        ASSERT_GT(layer->rules().score(), 0);
        // The save thread's last write, before the process dies.
        ASSERT_TRUE(store().saveNow());
    });
    // boot() is left out on purpose: it skips the start popups, and this prompt is one of them.
    ASSERT_TRUE(game().waitFor("SubGameContinue"));
    // Read before the game opens, so the comparison is with what the killed run left and not with
    // something stored since.
    const std::string stored = store().get(key::k1010Run);
    ASSERT_TRUE(game().tap("SubGameContinue/videoBtn") && game().waitFor("SubGameLayer"));
    auto* layer = game().find<minigames::blocks::Game1010Layer>("SubGameLayer/sub_1010");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->rules().saveText(), stored);
    EXPECT_GT(layer->rules().score(), 0);
}

}  // namespace

namespace {

/// The host's title in each language, beside a long score of each game.
class HostTitle : public Hub, public testing::WithParamInterface<int> {
protected:
    // Text bounds are in the label's own space. Taken through its world transform, those of two
    // labels can be compared.
    static Rect shownText(const engine::Label& label) { return label.worldTransform().apply(label.textBounds()); }
};

TEST_P(HostTitle, NeverRunsIntoTheScore) {
    boot();
    global().setLanguage(GetParam());
    for (const Theme theme : {Theme::Normal, Theme::Wood}) {
        global().setThemeIndex(static_cast<int>(theme));
        global().LoadMapSkinDef();
        engine::notify(msg::kThemeChange);
        for (const minigames::MiniGame& each : minigames::miniGames()) {
            const std::string name(each.name);
            openHub();
            ASSERT_TRUE(game().tap("SubMainLayer/" + name) && game().waitFor("SubGameLayer"));
            game().wait(1);
            auto* score = game().find<engine::Label>("SubGameLayer/" + name + "/score");
            auto* title = game().find<engine::Label>("SubGameLayer/title/level");
            ASSERT_TRUE(score && title);
            // Five digits written straight into the label give a wide score without playing for
            // it; the rules of the game keep their own value.
            score->setText("99999");
            const Rect number = shownText(*score);
            const Rect heading = shownText(*title);
            // The title has to end more than 20 units to the left of the number.
            EXPECT_LT(heading.right() + 20, number.x)
                << name << " in theme " << static_cast<int>(theme) << ": \"" << title->text() << "\"";
            // Goes back to the home screen, from where the next round opens the page for another
            // game.
            ASSERT_TRUE(game().tap("SubGameLayer/home/1"));
            game().wait(2);
        }
    }
}

// Range() leaves out its end, so the + 1 takes in the last language.
INSTANTIATE_TEST_SUITE_P(Languages, HostTitle, testing::Range(1, kLanguageCount + 1));

}  // namespace
