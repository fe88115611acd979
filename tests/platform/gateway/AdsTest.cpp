#include <thread>

#include "base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WebView.h"
#include "platform/HvPushAd.h"
#include "platform/gateway/GatewayTest.h"
#include "promo/Promotion.h"
#include "support/promo/PackServer.h"

using namespace platform;
using standin::eventCount;
using standin::shows;

namespace {

struct Video : GatewayTest {
    void SetUp() override {
        start();
        // Cleared so that a later true proves that the end of the video released the buttons.
        globalData().m_ifClick = false;
    }

    int watched = 0;
    engine::Subscription missions = engine::subscribe(msg::kVideoWatched, [this](const std::string&) { ++watched; });
};

TEST_F(Video, WatchedToTheEndItAnswersOnceAndCountsForMissions) {
    sdkTool().myShowIncentivizedVideo(VideoRequest::InGame, VideoPlace::Play);
    // The video takes about three seconds: 2.9 is too early for the reward, 3.2 in total is
    // enough.
    host.wait(2.9f);
    EXPECT_FALSE(sdkTool().takeVideoReward(VideoRequest::InGame));
    host.wait(0.3f);
    // Asking for the wrong request returns false and must leave the reward in place for InGame,
    // which collects it on the next line.
    EXPECT_FALSE(sdkTool().takeVideoReward(VideoRequest::Hint));
    EXPECT_TRUE(sdkTool().takeVideoReward(VideoRequest::InGame));
    EXPECT_TRUE(globalData().m_ifClick);
    EXPECT_EQ(standin::logCount(R"("TGAEvent","arguments":["gga_video",{"location":"play"}])"), 1);

    // Imitates a stray reward from the native side. Setting the place by hand is not a request, so
    // the report must neither pay again nor raise the mission count.
    globalData().m_videoPlace = static_cast<int>(VideoRequest::InGame);
    report(Native::nativeFinishReward, {std::string()});
    host.tick();
    EXPECT_FALSE(sdkTool().takeVideoReward(VideoRequest::InGame)) << "nothing was asked for";
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(globalData().m_hintVideoCount, 1);
}

TEST_F(Video, ClosedEarlyOrNotReadyItPaysNothingAndFreesTheButtons) {
    for (const bool ready : {true, false}) {
        overrideSetting("standin.video.fails", ready ? "off" : "on");
        globalData().m_ifClick = false;
        sdkTool().myShowIncentivizedVideo(VideoRequest::Shop, VideoPlace::Shop);
        if (ready) answer(standin::kVideoPanel, "cancel");
        // Longer than a whole video, so a cancelled one that kept running would show up as a
        // reward.
        host.wait(5);
        EXPECT_TRUE(globalData().m_ifClick);
        EXPECT_FALSE(globalData().m_ifVideoPlaying);
        EXPECT_EQ(globalData().m_videoPlace, -1);
        EXPECT_THAT(takePaid(), IsEmpty());
        EXPECT_EQ(watched, 0);
    }
}

TEST_F(Video, AnAnswerLeftStandingDoesNotTurnIntoAnotherScreensRequest) {
    // One past FreeGift is the answer left standing. The calls below name no screen, so even after
    // the 3.2 seconds that finish a video, the place must not have turned into InGame.
    globalData().m_videoPlace = static_cast<int>(VideoRequest::FreeGift) + 1;
    sdkTool().myFetchIncentivizedVideo();
    sdkTool().myShowIncentivizedVideo();
    host.wait(3.2f);
    EXPECT_NE(globalData().m_videoPlace, static_cast<int>(VideoRequest::InGame));
}

struct Ads : GatewayTest {
    // Runs before start(), so a test can still switch ads off again in its own body before
    // starting.
    Ads() { overrideSetting("ads", "on"); }

    static void passLevels(int count) {
        // Counts from level 0 on each call, so passLevels(10) after passLevels(9) repeats levels 0
        // to 8 and adds only level 9.
        for (int level = 0; level < count; ++level) globalData().setGamePassLevelNew(0, 0, 0, level);
    }

    /// Asks for an interstitial, and closes it if one comes.
    bool offer(AdPlace place = AdPlace::Next) {
        sdkTool().offerBigAd(place);
        // An interstitial appears about one second after the offer. A false result therefore also
        // costs 1.2 seconds, which counts in the sums of waiting time below.
        host.wait(1.2f);
        if (!shows(standin::kInterstitialPanel)) return false;
        answer(standin::kInterstitialPanel, "cancel");
        return true;
    }
};

TEST_F(Ads, SwitchedOffThereIsNoConsentNoBannerAndNoInterstitial) {
    overrideSetting("ads", "off");
    start();
    // Ten levels and more than two minutes meet the other conditions for an interstitial, which
    // leaves the switch as the reason for the refusal.
    passLevels(10);
    sdkTool().myInitGroup(false, scene.get());
    sdkTool().myGameLoadFinish();
    host.wait(121);
    EXPECT_FALSE(sdkTool().m_gdprDialogPending);
    EXPECT_FALSE(shows(standin::kBanner));
    EXPECT_EQ(sdkTool().getBannerHight(), 0);
    EXPECT_FALSE(offer());
    EXPECT_EQ(store().get(key::kInterstitialsToday), 0);
}

TEST_F(Ads, TheBannerWaitsForConsentAndGoesWithThePurchase) {
    start();
    sdkTool().myInitGroup(false, scene.get());
    host.tick();
    // Reads the flag and clears it in one step, so the check further down can tell that finishing
    // the load does not raise the question again.
    EXPECT_TRUE(std::exchange(sdkTool().m_gdprDialogPending, false));
    sdkTool().myGameLoadFinish();
    host.wait(1);
    EXPECT_FALSE(sdkTool().m_gdprDialogPending);
    EXPECT_FALSE(shows(standin::kBanner));

    sdkTool().mySetGDPRResult(1);
    host.wait(0.1f);
    EXPECT_TRUE(shows(standin::kBanner));
    EXPECT_EQ(sdkTool().getBannerHight(), 170);
    EXPECT_EQ(standin::logCount(R"("setTGAUserProperties","arguments":[{"ads_cov_Banner":"100"}])"), 1);

    // load(home) reads the state back from the files. The first pass proves that consent was kept,
    // as the banner returns without a question; the second that the purchase was kept, as no
    // banner comes.
    for (const bool bought : {false, true}) {
        sdkTool().myRemoveBanner();
        store().set(key::kNoAds, bought);
        load(home);
        sdkTool().myGameLoadFinish();
        host.wait(0.1f);
        EXPECT_FALSE(sdkTool().m_gdprDialogPending);
        EXPECT_EQ(shows(standin::kBanner), !bought);
    }
    EXPECT_EQ(sdkTool().getBannerHight(), 0);
    EXPECT_EQ(store().GetIntForKey("id_146"), 1) << "shown twice in one period of play";
}

TEST_F(Ads, AnInterstitialNeedsTenLevelsTwoMinutesAndAnOpenPlace) {
    start();
    passLevels(9);
    host.wait(121);
    // Two minutes have passed but only nine levels, so this refusal is about the levels. The next
    // one has both and is refused for its place, Replay.
    EXPECT_FALSE(offer());
    passLevels(10);
    EXPECT_FALSE(offer(AdPlace::Replay));

    sdkTool().offerBigAd(AdPlace::Next);
    // The waiting sign stands at 0.9 seconds; at 1.1 it has given way to the panel.
    host.wait(0.9f);
    EXPECT_TRUE(scene->child("showAdsWait"));
    EXPECT_FALSE(shows(standin::kInterstitialPanel));
    host.wait(0.2f);
    EXPECT_FALSE(scene->child("showAdsWait"));
    EXPECT_TRUE(globalData().m_ifAdShowing);
    answer(standin::kInterstitialPanel, "cancel");
    EXPECT_FALSE(globalData().m_ifAdShowing);

    // The refused offer takes 1.2 seconds itself, so the last one comes 115 + 1.2 + 5 = 121.2
    // seconds after the close, just over two minutes.
    host.wait(115);
    EXPECT_FALSE(offer());
    host.wait(5);
    EXPECT_TRUE(offer());
    EXPECT_EQ(eventCount("gga_interstitial"), 2);
    EXPECT_EQ(eventCount("a_bc2_14"), 1) << "two ads have earned two cents";
}

TEST_F(Ads, ADailyCapAllowsOneMoreAndAMissionAdBlocksTheRest) {
    overrideSetting("remote.adscount", "2");
    overrideSetting("remote.test_interval.4", "1");
    overrideSetting("remote.test_state.5", "1");
    start();
    passLevels(10);
    const auto offerLater = [this](AdPlace place) {
        // Two seconds are enough between ads because the interval is overridden to 1 above.
        host.wait(2);
        return offer(place);
    };
    EXPECT_TRUE(offerLater(AdPlace::Mission));
    EXPECT_FALSE(offerLater(AdPlace::Next));
    // Clearing the flag by hand lifts the block from the mission ad. The cap of 2 then lets two
    // more through, three ads in all with the mission one, and refuses the next.
    sdkTool().m_missionAdShown = false;
    EXPECT_TRUE(offerLater(AdPlace::Next));
    EXPECT_TRUE(offerLater(AdPlace::Next));
    EXPECT_FALSE(offerLater(AdPlace::Next));
}

TEST_F(Ads, ByPointsAPostponedInterstitialComesWhenItIsEarned) {
    overrideSetting("remote.ab_newadstype", "2");
    start();
    passLevels(5);
    for (int solved = 0; solved < 3; ++solved) sdkTool().canShowAdsNew(AdPlace::Next, 0, true);
    EXPECT_FALSE(offer());
    // The refused offer is remembered. No further offer is made, yet the panel comes between 58.2
    // and 63.2 seconds after the first one.
    host.wait(57);
    EXPECT_FALSE(shows(standin::kInterstitialPanel));
    host.wait(5);
    EXPECT_TRUE(shows(standin::kInterstitialPanel));
}

TEST_F(Ads, AThirdInterstitialAfterElevenMinutesOfTheFirstDayIsReportedOnce) {
    overrideSetting("remote.test_interval.4", "1");
    start();
    passLevels(10);
    const auto reportsAfterAnAd = [this](float seconds) {
        host.wait(seconds);
        EXPECT_TRUE(offer());
        return standin::logCount("_evs11i3");
    };
    // Three rounds of 200 + 1.2 seconds make about 604, short of the 660 in eleven minutes. The
    // next 60 pass that mark, so the fourth ad sends the reports, and the fifth adds none.
    for (int ad = 0; ad < 3; ++ad) EXPECT_EQ(reportsAfterAnAd(200), 0);
    EXPECT_EQ(reportsAfterAnAd(60), 4) << "one event each for two services, and one for both back ends";
    EXPECT_EQ(reportsAfterAnAd(2), 4);
}

TEST_F(Ads, TheFirstDaysPlayTimeLeavesOutAdsAndEndsWithThatDay) {
    start();
    const auto stored = [] { return store().GetFloatForKey("id_162"); };
    host.wait(11);
    globalData().m_ifAdShowing = true;
    host.wait(30);
    globalData().m_ifAdShowing = false;
    host.wait(10);
    // Play lasts 11 + 10 seconds around an ad of 30. A value near 50 would mean that the time
    // under the ad had been counted.
    EXPECT_NEAR(stored(), 20, 0.5);

    // A day later the first day is over, so another 30 seconds of play must leave the stored time
    // alone.
    Clock::set(Clock::now() + 24 * 60 * 60);
    host.wait(30);
    EXPECT_NEAR(stored(), 20, 0.5);
}

// A promotion module that claims to be ready at any time. It lets a test fire the click and close
// callbacks it inherits, as if the player had touched the page.
struct ReadyPromotion : HvPushAd {
    bool IsFullScreenCanShow() override { return true; }
    void clickWindow() { m_windowGameClick("other.game", ""); }
    void closePage() { m_gameClose("", ""); }
};

TEST_F(Ads, ThePromotionPageFillsInForAMissingInterstitial) {
    overrideSetting("remote.ifpushad_local_an", "1");
    overrideSetting("standin.interstitial.fails", "on");
    // Installed before LocalPushAd, so that the gateway deals with this module. The cast below
    // relies on the instance being the one just handed over.
    HvPushAd::install(std::make_unique<ReadyPromotion>());
    auto& promotion = static_cast<ReadyPromotion&>(*HvPushAd::GetInstance());
    start();
    sdkTool().LocalPushAd();
    sdkTool().myShowBanner();
    passLevels(10);
    host.wait(121);

    sdkTool().offerBigAd(AdPlace::Next);
    EXPECT_TRUE(sdkTool().getShowPushADNew());
    EXPECT_FALSE(shows(standin::kBanner));
    promotion.closePage();
    EXPECT_TRUE(shows(standin::kBanner));
    // No time has passed since the first page, so this second offer must not open another.
    sdkTool().offerBigAd(AdPlace::Next);
    EXPECT_FALSE(sdkTool().getShowPushADNew());

    // The clicks come 0, 3 and 6 seconds in, yet the log is expected to name the game twice, not
    // three times.
    for (int click = 0; click < 3; ++click) {
        promotion.clickWindow();
        host.wait(3);
    }
    EXPECT_EQ(standin::logCount("other.game"), 2);
}

TEST_F(Ads, TheServersPlayablePageFillsInAndEachShowingPresentsTheNextGame) {
    promo_support::Server server;
    server.putConfig(promo_support::config(
        {promo_support::game("Sky Hop", 1, 1), promo_support::game("Cube", 1, 1), promo_support::game("Kept", 1, 1)},
        3));
    for (const char* name : {"Sky Hop", "Cube", "Kept"}) server.putPack(name, 1, promo_support::pack(name));
    overrideSetting("promotion.url", server.url());
    // Marks the third game as installed, which takes it out of the rotation and makes the third
    // showing return to Sky Hop.
    overrideSetting("standin.installed", "pkg.Kept");
    overrideSetting("standin.interstitial.fails", "on");
    start();
    promo::installPromotion();
    sdkTool().LocalPushAd();
    auto& module = dynamic_cast<promo::Promotion&>(*HvPushAd::GetInstance());
    // The packs come from a real server, so real time has to pass as well as the host's. Each
    // round sleeps a millisecond and ticks once, which allows at least 20 seconds before giving
    // up.
    const auto settle = [&](const std::function<bool()>& done) {
        for (int tick = 0; tick < 20'000 && !done(); ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host.tick();
        }
        ASSERT_TRUE(done());
    };
    settle([&] { return module.IsCanShow(); });
    passLevels(10);
    host.wait(121);

    std::vector<std::string> shown;
    for (int showing = 0; showing < 3; ++showing) {
        sdkTool().offerBigAd(AdPlace::Next);
        ASSERT_TRUE(sdkTool().getShowPushADNew());
        auto* page = module.layer()->child<engine::WebView>("playable");
        ASSERT_NE(page, nullptr);
        shown.push_back(module.GetCurrentGameName());
        // Play is tapped before close, because closing takes the layer off its parent and ends the
        // showing. That gives one store page per showing.
        for (const char* button : {"play", "close"}) host.tap(page->find<engine::Button>(button)->worldPosition());
        EXPECT_FALSE(sdkTool().getShowPushADNew());
        EXPECT_EQ(module.layer()->parent(), nullptr);
        // The next offer needs both a page that is ready again and the two minutes between ads.
        settle([&] { return module.IsCanShow(); });
        host.wait(121);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Sky Hop", "Cube", "Sky Hop"}));
    EXPECT_EQ(standin::logCount("pkg.Sky Hop"), 2) << "each click opens the game's store page";
    EXPECT_EQ(standin::logCount("pkg.Cube"), 1);
    EXPECT_EQ(standin::logCount("pkg.Kept"), 0) << "an installed game never shows";
}

}  // namespace
