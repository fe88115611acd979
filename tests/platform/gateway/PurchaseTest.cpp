/*
 * Follows purchases from the request, or from a result reported by the store, to the credit the
 * scene receives and the values that are saved. Reported results wait until a frame or
 * `handlePendingResults` takes them up, and `takePaid` then hands over what was credited. Several
 * tests load the save again, from the same folder or a copy, to show that credit is neither lost
 * nor given twice.
 */
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "core/state/GoodsData.h"
#include "core/store/CCMyUserDefault.h"
#include "engine/scene/Input.h"
#include "platform/gateway/GatewayTest.h"

using namespace platform;
namespace goods = game_ui::goods;

namespace {

struct Purchase : GatewayTest {
    void SetUp() override { start(); }

    // The panel has to be open before it can be answered. When this returns the purchase is
    // already credited, so tests check the store without a further tick.
    void buy(Product product) {
        sdkTool().myPurchase(product);
        answer(standin::kStorePanel, "ok");
    }

    // Skips the panel and enters where the store's own result does. The flags are success, then
    // restored. It touches no fixture state, so another thread can call it.
    static void reportBought(const std::string& productId) {
        report(Native::nativePurchaseID, {productId, true, false});
    }
};

TEST_F(Purchase, TheStoresPanelTakesAwayAFingerThatIsDown) {
    start();
    bool cancelled = false;
    // The listener claims the finger by returning true; only then is it owed a cancel when the
    // panel opens.
    scene->listenForTouches({.began = [](const engine::Touch&) { return true; },
                             .cancelled = [&](const engine::Touch&) { cancelled = true; }});
    engine::Stage::get().input().touchBegan(1, {100, 100});
    sdkTool().myPurchase(platform::Product::NoAds);
    EXPECT_TRUE(cancelled);
}

TEST_F(Purchase, PricesArriveOnALaterFrameAndOnlyFromAWorkingStore) {
    const MySdkTool::Texts all(game_ui::All_goods_id.begin(), game_ui::All_goods_id.end());
    const game_ui::GoodsData& prices = *globalData().getMyGoodsData();
    overrideSetting("standin.store.fails", "on");
    sdkTool().myGetAllProductsInfoNew(all);
    host.tick();
    overrideSetting("standin.store.fails", "off");
    sdkTool().myGetAllProductsInfoNew(all);
    // Holds for two reasons: the failed request brought nothing in its tick, and the good one has
    // not had its tick yet.
    EXPECT_FALSE(prices.isGetAllData());
    host.tick();
    EXPECT_TRUE(prices.isGetAllData());
    const std::vector<std::string> expected = {"$2.99", "$0.99", "$4.99", "$9.99", "$19.99", "$4.99", "$9.99", "$4.99"};
    std::vector<std::string> shown;
    for (const char* id : game_ui::All_goods_id) shown.push_back(prices.getData(id).priceText);
    EXPECT_EQ(shown, expected);
}

TEST_F(Purchase, ThePanelTakesAllInputUntilItIsCancelled) {
    // Cleared by hand, so that the true at the end can only come from closing the panel.
    globalData().m_ifClick = false;
    sdkTool().myPurchase(Product::Coins110);
    host.tap({5, 5});
    EXPECT_EQ(scene->touches, 0);
    EXPECT_FALSE(globalData().m_ifClick);

    host.press(engine::Key::Back);
    host.tap({5, 5});
    EXPECT_EQ(scene->touches, 1);
    EXPECT_TRUE(globalData().m_ifClick);
    EXPECT_THAT(takePaid(), IsEmpty());
}

TEST_F(Purchase, OnlyTheLargerPacksRemoveAds) {
    buy(Product::Coins110);
    EXPECT_FALSE(store().get(key::kNoAds));
    buy(Product::Coins1300);
    EXPECT_TRUE(store().get(key::kNoAds));
    EXPECT_TRUE(globalData().m_ifNoAdsBought);
    EXPECT_EQ(store().get(key::kNoAdsSource), key::kNoAdsByPurchase);
    EXPECT_THAT(takePaid(), ElementsAre(PurchaseResult::Coins110, PurchaseResult::Coins1300));
    // "id_7" counts all purchases, while the product's short name added to it, here "110coins",
    // gives a count for that product alone.
    EXPECT_EQ(store().GetIntForKey("id_7"), 2);
    EXPECT_EQ(store().GetIntForKey("id_7110coins"), 1);
    EXPECT_EQ(standin::logCount(R"("TGAEvent","arguments":["gga_purchase",{"ID":"1300coins","Day":"0"}])"), 1);
}

TEST_F(Purchase, ResultsFromAnotherThreadAllArriveInOrderAcrossASceneChangeAndAVideo) {
    sdkTool().myShowIncentivizedVideo(VideoRequest::Shop, VideoPlace::Shop);
    std::thread([] {
        for (const char* id : {goods::kCoins3000, "com.other.unknown", goods::kHalloweenGift}) reportBought(id);
    }).join();
    // The thread has ended, yet nothing is credited: results wait for the game's own frame.
    EXPECT_THAT(takePaid(), IsEmpty());

    const LogCapture log;
    changeScene();
    // Long enough for the video to finish, so its result follows the purchases that were reported
    // while it ran. The unknown product leaves a log line and no result.
    host.wait(3.5f);
    EXPECT_THAT(takePaid(),
                ElementsAre(PurchaseResult::Coins3k, PurchaseResult::HalloweenPack, PurchaseResult::ShopVideo));
    EXPECT_TRUE(log.contains("com.other.unknown"));
}

TEST_F(Purchase, AResultThatMeetsAQuitIsOnDiskAndIsCreditedOnce) {
    reportBought(goods::kCoins110);
    // Takes the result up and saves it, but nobody calls `takePaid`, which is the state a quit
    // would leave behind.
    sdkTool().handlePendingResults();
    const auto saved = file::read(writablePath(core::kSaveFileName));
    ASSERT_TRUE(saved);
    // The copy in another folder is the disk as it was at that moment; whatever this run saves
    // later cannot reach it.
    ASSERT_TRUE(file::write(second / core::kSaveFileName, *saved));

    load(second);
    EXPECT_THAT(takePaid(), ElementsAre(PurchaseResult::Coins110));
    // Taking the result was itself saved, so the next start finds nothing left to credit.
    load(second);
    EXPECT_THAT(takePaid(), IsEmpty());
}

TEST_F(Purchase, EachReportedPurchaseIsCreditedOnceWhateverItsToken) {
    // Reported at three starts, as a store does until the game consumes it; the last start reads the save again.
    const std::vector<std::string> tokens = {"plain", "with,comma", ",", "a%2Cb", "100%", "a,b,c,d"};
    for (int start = 0; start < 3; ++start) {
        // From here the tokens already credited are known from the disk alone.
        if (start == 2) load(home);
        for (const std::string& token : tokens) report(Native::nativeUnconsumedPurchase, {goods::kCoins110, token});
        host.tick();
    }
    // Six tokens at three starts make 18 reports, but six credits.
    EXPECT_EQ(takePaid(), std::vector(tokens.size(), PurchaseResult::Coins110));
    EXPECT_EQ(store().GetIntForKey("id_7"), static_cast<int>(tokens.size()));
}

TEST_F(Purchase, APurchaseWithoutATokenIsRefusedAndStaysWithTheStore) {
    const LogCapture log;
    for (int start = 0; start < 2; ++start) {
        report(Native::nativeUnconsumedPurchase, {goods::kCoins1300, std::string()});
        host.tick();
    }
    EXPECT_THAT(takePaid(), IsEmpty());
    EXPECT_EQ(store().GetIntForKey("id_7"), 0);
    // One problem for each of the two reports: a refusal is not remembered, so the store may offer
    // the purchase again.
    EXPECT_EQ(
        std::ranges::count_if(
            log.problems(), [](const std::string& line) { return line.find("without a token") != std::string::npos; }),
        2);
}

TEST_F(Purchase, OwnedProductsComeBackWithoutCoinsWhenTheSaveIsGone) {
    buy(Product::StarterPack);
    buy(Product::Coins3k);
    store().ClearAll();
    load(home);
    ASSERT_FALSE(store().get(key::kNoAds));

    sdkTool().myDeclareNoneConsumableProducts({goods::kNoAds, goods::kStarterPack, goods::kCoins3000});
    host.tick();
    EXPECT_TRUE(store().get(key::kNoAds));
    // The fallback is true, so a false answer shows that the restore wrote this key.
    EXPECT_FALSE(store().GetBoolForKey("id_33", true));
    EXPECT_THAT(takePaid(), IsEmpty());
}

TEST_F(Purchase, ARestoredResultCountsEvenWhenItDidNotSucceed) {
    // Success is false and restored is true; the second flag is enough.
    report(Native::nativePurchaseID, {std::string(goods::kNoAds), false, true});
    host.tick();
    EXPECT_TRUE(globalData().m_ifNoAdsBought);
}

TEST_F(Purchase, DamagedStandInStateIsSetAside) {
    buy(Product::NoAds);
    const std::string state = writablePath(standin::kFolder) + "state.txt";
    // The second line breaks off after its first word. The whole file is then refused, so even the
    // complete login line above it does not count.
    ASSERT_TRUE(file::write(state, "login 1\nowns"));
    const LogCapture log;
    load(home);
    EXPECT_TRUE(log.contains("damaged"));
    EXPECT_TRUE(file::exists(state + ".damaged"));
    EXPECT_FALSE(sdkTool().myIsLogIn());
}

}  // namespace
