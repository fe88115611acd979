#include "core/config/Setting.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Localization.h"
#include "game_ui/rewards/EveryDayCoins.h"
#include "game_ui/shop/rules/ShopItems.h"
#include "platform/MySdkTool.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"
#include "support/standin/StandInDriver.h"

namespace {

using core::store;
using drive::Driver;
using game_ui::globalData;
using game_ui::shop::ItemKind;

/// Longer than any wait for the platform.
constexpr float kPastTheTimeOut = 11;
constexpr int kVideoCoins = 25;
/// What the row `Coins3120` pays, its bonus included.
constexpr int kCoinsOfTheRow = 3120;

// Rows are addressed by the number behind the kind, so a kind whose value is 7 gives ShopLayer/#7.
std::string row(ItemKind kind) {
    return fmt::format("ShopLayer/#{}", static_cast<int>(kind));
}

// A failed assertion in here ends only this helper: the test is marked as failed, but its caller
// still goes on to its next step.
void openShop(Driver& game) {
    ASSERT_TRUE(game.home());
    game.tap("BottomLayer/shop/1");
    ASSERT_TRUE(game.waitFor("ShopLayer"));
}

/// Starts a wait for one service from the screen that a player uses for it.
struct Wait {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Goes into the name of the setting that silences it: store gives standin.store.silent.
    const char* service;
    const char* tip;
    const char* screen;
    void (*start)(Driver& game);
};

constexpr Wait kWaits[] = {
    {"CoinShopBuy", "store", "store_silent", "ShopLayer",
     [](Driver& game) {
         openShop(game);
         game.tap(row(ItemKind::Coins3120));
     }},
    {"ShopVideo", "video", "video_silent", "ShopLayer",
     [](Driver& game) {
         openShop(game);
         game.wait(2);
         game.tap(row(ItemKind::Video));
     }},
    {"DailyRewardVideo", "video", "video_silent", "EveryDayCoins",
     [](Driver& game) {
         ASSERT_TRUE(game.home());
         store().set(key::kDailyRewardStep, 2);
         game.mainLayer()
             .addChild(game_ui::EveryDayCoins::create(), 30)
             ->initIndex(game_ui::EveryDayCoins::Kind::Calendar);
         ASSERT_TRUE(game.waitFor("EveryDayCoins"));
         game.wait(2);
         game.tap("EveryDayCoins/video");
     }},
};

class Silent : public GameTest, public testing::WithParamInterface<Wait> {};

TEST_P(Silent, ServiceGivesTheScreenBackWithATipAndPaysNothing) {
    const Wait& wait = GetParam();
    core::overrideSetting(fmt::format("standin.{}.silent", wait.service), "on");
    ASSERT_TRUE(game().home());
    const int coins = game().coins();
    wait.start(game());
    // The flag is false while the wait holds the screen, and must be true again once the tip has
    // come.
    EXPECT_FALSE(globalData().m_ifClick) << "the screen did not wait";
    game().back();
    game().wait(1);
    EXPECT_TRUE(game().isOpen(wait.screen)) << "the back key answered during the wait";

    ASSERT_TRUE(game().waitUntil("the tip", [&] { return game().shows("floatingTip"); }, kPastTheTimeOut));
    EXPECT_EQ(game().text("floatingTip"), game_ui::localized(wait.tip));
    EXPECT_TRUE(globalData().m_ifClick);
    EXPECT_EQ(game().coins(), coins);
    // The flag alone would not show that the screen is usable, so the back key and a touch are
    // tried as well.
    EXPECT_TRUE(game().home()) << "the back key does not lead home";
    EXPECT_TRUE(game().tap("set/1") && game().waitFor("SetLayer")) << "the home screen takes no touches";
}

INSTANTIATE_TEST_SUITE_P(Each, Silent, testing::ValuesIn(kWaits), [](const auto& test) { return test.param.name; });

using Late = GameTest;

TEST_F(Late, PaidPurchaseIsCreditedOnce) {
    openShop(game());
    const int coins = game().coins();
    game().tap(row(ItemKind::Coins3120));
    ASSERT_TRUE(standin::shows(standin::kStorePanel));
    game().wait(kPastTheTimeOut);
    EXPECT_TRUE(globalData().m_ifClick);
    EXPECT_EQ(game().coins(), coins);

    standin::answer(game().host(), standin::kStorePanel, "ok");
    game().wait(3);
    EXPECT_EQ(game().coins(), coins + kCoinsOfTheRow);
    EXPECT_TRUE(game().home());
    // Looked at again after the way home, where a second credit would show.
    EXPECT_EQ(game().coins(), coins + kCoinsOfTheRow);
}

TEST_F(Late, VideoStillEarnsItsCoinsOnce) {
    core::overrideSetting("standin.video_seconds", "20");
    openShop(game());
    game().wait(2);
    const int coins = game().coins();
    game().tap(row(ItemKind::Video));
    game().wait(kPastTheTimeOut);
    EXPECT_TRUE(globalData().m_ifClick);
    EXPECT_EQ(game().coins(), coins);

    // The two waits add up to 11 + 12 = 23, past the 20 that the video is set to last, so its
    // reward is due by now.
    game().wait(12);
    EXPECT_FALSE(standin::shows(standin::kVideoPanel));
    EXPECT_TRUE(game().home());
    EXPECT_EQ(game().coins(), coins + kVideoCoins);
}

TEST_F(Late, LoginThatNeverAnswersEndsAsAFailedOne) {
    core::overrideSetting("standin.login.silent", "on");
    ASSERT_TRUE(game().home());
    sdkTool().myLoginFB(platform::LoginPlace::Settings);
    game().wait(kPastTheTimeOut);
    EXPECT_FALSE(sdkTool().getLoginFBapp());
    EXPECT_TRUE(game().home());
}

}  // namespace
