/*
 * Checks which calls the gateway makes to the Java side, and when, by putting a transport that
 * records them in place of the usual one. A test drives `sdkTool()`, lets host time pass and takes
 * the recorded lines, so each expectation covers just the stretch since the one before. Tests
 * change the recorder's reply midway to move the gateway on. The tests at the end share the same
 * setup but look at files, saved values and returned pieces instead.
 */
#include <fmt/ranges.h>

#include "core/progress/GameInfo.h"
#include "core/state/GoodsData.h"
#include "platform/gateway/GatewayTest.h"
#include "platform/wire/Transport.h"

using namespace platform;

namespace {

/// A Java side that notes each call with its texts, and answers `answer` to every question.
struct Listener : sdk::Transport {
    // Only texts reach the line; numbers and flags are dropped, so an expected "showBanner" says
    // nothing about such arguments.
    sdk::Value call(const sdk::JavaMethod& method, const sdk::Arguments& arguments) override {
        std::string line = method.name;
        for (const sdk::Value& value : arguments.values) {
            if (const auto* text = std::get_if<sdk::Text>(&value)) line += " " + *text;
            if (const auto* texts = std::get_if<sdk::Texts>(&value)) line += fmt::format(" {}", fmt::join(*texts, " "));
        }
        calls.push_back(line);
        return answer;
    }

    std::vector<std::string> calls;
    int answer = 0;
};

struct JavaCalls : GatewayTest {
    void SetUp() override {
        start();
        // Comes after `start()`, so calls made while starting are not in the first list a test
        // takes.
        sdk::setTransport(java);
    }

    /// The calls since the last time, after waiting that long.
    std::vector<std::string> callsAfter(float seconds = 0) {
        host.wait(seconds);
        return std::exchange(java->calls, {});
    }

    std::shared_ptr<Listener> java = std::make_shared<Listener>();
};

TEST_F(JavaCalls, AdUnitsAreSetUpHalfAMinuteApartAndOnceEach) {
    sdkTool().myInitGroup(false, scene.get());
    EXPECT_THAT(callsAfter(29.9f), ElementsAre("initBannerNav placeholder-banner"));
    EXPECT_THAT(callsAfter(29.9f),
                ElementsAre(testing::StartsWith("initAmazonVideo"), "initInterstitialGroup placeholder-interstitial"));

    // The video was due 0.2 seconds later, but the scene change drops it. The second request skips
    // what is already set up yet keeps its slots, so the video comes a full minute after that
    // request.
    changeScene();
    sdkTool().myInitGroup(false, scene.get());
    EXPECT_THAT(callsAfter(59.8f), IsEmpty());
    EXPECT_THAT(callsAfter(1), ElementsAre("initRewardVideoGroup placeholder-video"));
    sdkTool().myInitGroup(false, scene.get());
    EXPECT_THAT(callsAfter(61), IsEmpty());
}

TEST_F(JavaCalls, WithTheAdsBoughtOffOnlyVideosAreSetUpAndAtOnce) {
    sdkTool().myInitGroup(true, scene.get());
    EXPECT_THAT(callsAfter(0.1f), ElementsAre("initRewardVideoGroup placeholder-video"));
    EXPECT_THAT(callsAfter(61), IsEmpty());
}

TEST_F(JavaCalls, TheAutomaticBannerTriesEveryFiveSecondsUntilItShows) {
    // Each call passes one second. Two tries in six calls, five seconds apart, can only be the
    // first and the sixth.
    for (int second = 0; second < 6; ++second) sdkTool().myAutoShowBanner(1);
    EXPECT_THAT(callsAfter(), ElementsAre("ifSucFetchBanner", "ifSucFetchBanner"));
    java->answer = 1;
    for (int second = 0; second < 20; ++second) sdkTool().myAutoShowBanner(1);
    EXPECT_THAT(callsAfter(), ElementsAre("ifSucFetchBanner", "showBanner"));
}

TEST_F(JavaCalls, ScoresFollowADeepLinkedGameAndUnknownBoardsGetNone) {
    // A board for all games, then one for each game.
    for (const int position : {0, kGameCount + 1, 3}) sdkTool().myDeepLinkSort(position);
    // Positions 0 and kGameCount + 1 name no game and change nothing; 3 moves game 3 to the front,
    // giving the order 3, 1, 2, 4. So board 1 sends to placeholder-3 and board 2 to placeholder-1,
    // while board 0 and the last board stay put.
    for (const int board : {-1, 0, 1, 2, kGameCount, kGameCount + 1}) sdkTool().mySubmitScore(5, board);
    for (const int game : {2, 3}) sdkTool().MySubGameSubmitScore(5, game);
    EXPECT_THAT(callsAfter(), ElementsAre("submitScoreToCatagory placeholder-0", "submitScoreToCatagory placeholder-3",
                                          "submitScoreToCatagory placeholder-1",
                                          fmt::format("submitScoreToCatagory placeholder-{}", kGameCount),
                                          "submitScoreToCatagory placeholder-mini2"));
}

TEST_F(JavaCalls, NewsIsAskedForInThePlayersLanguage) {
    for (const Language language : {Language::English, Language::TraditionalChinese, Language::Russian}) {
        globalData().setLanguage(static_cast<int>(language));
        sdkTool().mygetFireBaseInfoboxUpdate();
    }
    EXPECT_THAT(callsAfter(),
                ElementsAre(testing::EndsWith(" en"), testing::EndsWith(" zh"), testing::EndsWith(" ru")));
}

TEST_F(JavaCalls, AssetsAreCopiedOnceForEachVersion) {
    for (const int version : {294, 294, 295}) {
        // The reply doubles as the installed version: 294 copies, the second 294 does not, 295
        // copies again.
        java->answer = version;
        sdkTool().myCopyFileFromAssetsToSDCard();
    }
    EXPECT_THAT(callsAfter(), testing::Contains(testing::StartsWith("copyFileFromAssetsToSDCard")).Times(2));
}

using Spare = JavaCalls;

TEST_F(Spare, ACopiedAssetLosesItsFolderAndStaysInsideTheWritableOne) {
    EXPECT_TRUE(sdkTool().copyFile("string/StringMap.csv"));
    EXPECT_TRUE(file::exists(writablePath("StringMap.csv")));
    // The last path leads to a real file, but is refused for its "..".
    for (const char* bad : {"string/missing", "data", "string/../string/StringMap.csv"}) {
        EXPECT_FALSE(sdkTool().copyFile(bad)) << bad;
    }
}

TEST_F(Spare, TheOtherStoreRestoresOnlyTheNoAdsItem) {
    sdkTool().purchaseCallBack_ios(game_ui::goods::kStarterPack, true, true);
    EXPECT_FALSE(store().get(key::kNoAds));
    sdkTool().purchaseCallBack_ios(game_ui::goods::kNoAds, true, true);
    EXPECT_TRUE(store().get(key::kNoAds));
}

TEST_F(Spare, SplittingKeepsEmptyPiecesButNoneAtTheEnd) {
    // Four pieces come from three commas; the last is empty and is dropped, the one in the middle
    // stays.
    EXPECT_THAT(sdkTool().split("a,,b,", ","), ElementsAre("a", "", "b"));
    EXPECT_THAT(sdkTool().split("", ","), ElementsAre(""));
    EXPECT_THAT(sdkTool().split("a,b", ""), ElementsAre("a,b"));
}

}  // namespace
