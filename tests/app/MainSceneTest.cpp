/*
 * Drives the running game through its main scene and checks theme decoration, the no-ads bar,
 * count downs, signing out and the change to a downloaded copy of the progress. Many steps work
 * through shared state: a test writes to globalData or the store, sends a message or raises a
 * flag, and lets game time pass before it looks at the node tree. The restore tests first leave a
 * copy with downloadCopy and then call setReloadGame, which takes effect as the game ticks on.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/FileIO.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "game_ui/common/MainLayer.h"
#include "platform/MySdkTool.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"
#include "support/standin/StandInDriver.h"

namespace {

using game_ui::globalData;

class MainScene : public GameTest {
protected:
    // The index comes first, since LoadMapSkinDef loads the definition of the theme that is set,
    // and the message last, so that its listeners already find the new colours.
    void changeTheme(Theme theme) {
        globalData().setThemeIndex(static_cast<int>(theme));
        globalData().LoadMapSkinDef();
        engine::notify(msg::kThemeChange);
    }

    /// Leaves a downloaded copy of the present progress but with 777 coins.
    void downloadCopy() {
        // The copy is taken from the file on disk, so 777 has to be saved before it can be copied.
        // The present count then goes back into the store, and only a restore can bring 777 into
        // play.
        const int coins = game().coins();
        core::store().set(key::kCoins, 777);
        ASSERT_TRUE(core::store().saveNow());
        ASSERT_TRUE(file::write(downloaded, *file::read(folder / core::kSaveFileName)));
        core::store().set(key::kCoins, coins);
    }

    const std::string downloaded = folder / core::kDownloadedSaveFileName;
};

/// A screen of the kind that tidies the shared state up when it goes.
class OldScreen : public engine::Node {
public:
    // Both callbacks refer to the caller's counter, so it must outlive this node.
    explicit OldScreen(int& calls) {
        every(engine::kTickSeconds, "poll", [&calls] { ++calls; });
        observe(msg::kThemeChange, [&calls] { ++calls; });
    }
    // If this ran after the shared state had been rebuilt, it would leave false in the new state.
    // The restore test expects true there and so catches a screen that goes too late.
    ~OldScreen() override { globalData().m_ifNetCheckTip = false; }
};

// The themes follow one another in the same scene with no reset between them, so a node that one
// theme leaves behind turns up as an extra child in the check of the next.
TEST_F(MainScene, EachThemeHasItsOwnDecorationAndLeavesNoneBehind) {
    const std::pair<Theme, std::vector<std::string>> themes[] = {
        {Theme::Christmas, {"christmasNode", "plist/Snow.plist", "plist/Snow1.plist"}},
        {Theme::Autumn, {"plist/qt.plist"}},
        {Theme::Spring, {"plist/flower1.plist", "plist/flower2.plist"}},
        {Theme::Halloween, {"halloweenNode"}},
        {Theme::Wood, {"halloweenNode"}},
        {Theme::Summer, {"halloweenNode"}},
        {Theme::Dark, {"halloweenNode"}},
    };
    ASSERT_TRUE(game().home());
    const auto childNames = [&] {
        std::vector<std::string> names;
        for (const auto& child : game().mainLayer().children()) names.push_back(child->name());
        return names;
    };
    const std::vector<std::string> plain = childNames();

    // Each pair is copied, because the array is const and the list of names is lengthened below
    // with the children that the layer has anyway.
    for (auto [theme, expected] : themes) {
        changeTheme(theme);
        engine::notify(msg::kHalloweenTreeIn);
        game().wait(0.7f);
        expected.insert(expected.end(), plain.begin(), plain.end());
        EXPECT_THAT(childNames(), testing::UnorderedElementsAreArray(expected));
        EXPECT_EQ(game().mainLayer().child("background")->color(), globalData().getThemeColor(ThemeColor::Background));
    }
}

using Painted = std::pair<int, const engine::Node*>;

// Relies on the children being in ascending z order: the first loop stops at the first child that
// is not negative, the node itself follows, and the second loop goes on from there. A global z of
// 0 means that the parent's is inherited, so a child with 0 below a node with 5 is listed with 5.
void walkAsPainted(const engine::Node& node, int globalZ, std::vector<Painted>& walked) {
    if (node.globalZ() != 0) globalZ = node.globalZ();
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child) walkAsPainted(**child, globalZ, walked);
    walked.emplace_back(globalZ, &node);
    for (; child != node.children().end(); ++child) walkAsPainted(**child, globalZ, walked);
}

/// The nodes below `root` in the order that they are painted: each one's children of negative z before it and the
/// rest after, then all sorted by the global z that they inherit.
std::vector<const engine::Node*> paintingOrder(const engine::Node& root) {
    std::vector<Painted> walked;
    walkAsPainted(root, 0, walked);
    // The sort must be stable, as nodes of equal global z keep the order of the walk: (0, a), (5,
    // b), (0, c) becomes a, c, b.
    std::ranges::stable_sort(walked, {}, &Painted::first);
    std::vector<const engine::Node*> order;
    for (const auto& [z, node] : walked) order.push_back(node);
    return order;
}

TEST_F(MainScene, TheDecorationLiesOverTheGroundButUnderBoardsAndPopups) {
    // Gives the index in the painting order, where a greater one lies further on top. A pointer
    // that is not in the list gets the list's size, which is past every node in it.
    const auto place = [](const std::vector<const engine::Node*>& order, const engine::Node* node) {
        return std::ranges::find(order, node) - order.begin();
    };
    const auto named = [](const std::vector<const engine::Node*>& order, std::string_view name) {
        std::vector<const engine::Node*> found;
        std::ranges::copy_if(order, std::back_inserter(found),
                             [&](const engine::Node* node) { return node->name() == name; });
        return found;
    };
    ASSERT_TRUE(game().home());
    for (const auto& [theme, name] :
         {std::pair{Theme::Halloween, "ghost"}, std::pair{Theme::Autumn, "plist/qt.plist"}}) {
        changeTheme(theme);
        engine::notify(msg::kHalloweenTreeIn);
        game().wait(1.2f);
        const std::vector<const engine::Node*> order = paintingOrder(*engine::Stage::get().shownScene());
        ASSERT_EQ(named(order, name).size(), 1u) << name;
        EXPECT_GT(place(order, named(order, name)[0]), place(order, game().find("background"))) << name;
        EXPECT_LT(place(order, named(order, name)[0]), place(order, game().find("StartLayer"))) << name;
    }

    // The theme is still Autumn, the last one of the loop, so the nodes looked for below are again
    // those of plist/qt.plist.
    ASSERT_TRUE(game().level("ROPE", 0, 0, 1));
    game().back();
    ASSERT_TRUE(game().waitFor("PauseLayer"));
    const std::vector<const engine::Node*> order = paintingOrder(*engine::Stage::get().shownScene());
    const engine::Node* ground = game().find("InGameLayer/paper");
    const std::vector<const engine::Node*> leaves = named(order, "plist/qt.plist");
    ASSERT_TRUE(ground);
    // Those of the puzzle's own screen show over its ground.
    EXPECT_TRUE(std::ranges::any_of(
        leaves, [&](const engine::Node* node) { return place(order, node) > place(order, ground); }));
    // Every node of that name counts here, whichever screen it hangs in, while one above the
    // ground was enough for the check before.
    for (const engine::Node* node : leaves) {
        EXPECT_LT(place(order, node), place(order, game().find("InGameLayer/puzzle")));
        EXPECT_LT(place(order, node), place(order, game().find("PauseLayer")));
    }
}

TEST_F(MainScene, TheHalloweenTreeLeavesForAPuzzleAndReturns) {
    ASSERT_TRUE(game().home());
    changeTheme(Theme::Halloween);
    // The reference is used to the end of the test, so the main layer has to keep this same node
    // while the puzzle is open.
    const engine::Node& tree = game().mainLayer().get("halloweenNode/halloweentree");
    // Each call first lets 1.2 seconds pass for the tree's movement. The tree counts as in when
    // its left edge lies left of the screen's right edge: on a screen 1080 wide, 900 is in and
    // 1200 is out.
    const auto treeIsIn = [&] {
        game().wait(1.2f);
        return tree.worldBounds().x < engine::Stage::get().size().width;
    };
    EXPECT_TRUE(treeIsIn());
    EXPECT_TRUE(game().shows("halloweenNode/ghost"));

    // A puzzle that starts while the tree is on its way in still sends it away.
    engine::notify(msg::kHalloweenTreeIn);
    game().tap("SelectGame/FLOW");
    ASSERT_TRUE(game().waitFor("InGameLayer"));
    EXPECT_FALSE(treeIsIn());
    EXPECT_FALSE(game().shows("halloweenNode/ghost"));

    ASSERT_TRUE(game().home());
    EXPECT_TRUE(treeIsIn());
}

TEST_F(MainScene, TheNoAdsBarOpensTheShopAndGoesForGoodOnceBought) {
    core::overrideSetting("ads", "on");
    core::overrideSetting("standin.banner.fails", "on");
    // The purchase is made in an earlier run, so the check at the end also shows that its effect
    // is kept from one run to the next.
    earlierRun([](drive::Driver& run) {
        ASSERT_TRUE(run.home() && run.tap("NoAdsBar") && run.waitFor("ShopLayer"));
        // Inside a level the same bar opens otherToShop instead of ShopLayer.
        ASSERT_TRUE(run.level("FLOW", 0, 0, 1) && run.tap("NoAdsBar") && run.waitFor("otherToShop"));
        sdkTool().myPurchase(platform::Product::NoAds);
        standin::answer(run.host(), standin::kStorePanel, "ok");
        run.wait(1);
        EXPECT_FALSE(run.shows("NoAdsBar"));
    });
    ASSERT_TRUE(game().home());
    EXPECT_FALSE(game().shows("NoAdsBar"));
}

TEST_F(MainScene, TheNoAdsBarOpensNoShopOnTheWayIntoALevel) {
    core::overrideSetting("ads", "on");
    core::overrideSetting("standin.banner.fails", "on");
    // Leaves a level begun and a returning player behind, for whom the next start shows the
    // IfContinue prompt.
    earlierRun([](drive::Driver& run) {
        ASSERT_TRUE(run.level("FLOW", 0, 0, 1));
        becomeReturningPlayer();
    });
    // The prompt lets taps in again as it closes, while the road that it began is still under way.
    ASSERT_TRUE(game().waitFor("IfContinue") && game().tap("IfContinue/videoBtn"));
    ASSERT_TRUE(game().waitUntil("the prompt to go", [&] { return !game().isOpen("IfContinue"); }));
    // The bar must be present to be dereferenced, so a shop that stays shut below cannot be put
    // down to a missing bar.
    game().tap(*game().find("NoAdsBar"));
    ASSERT_TRUE(game().waitFor("InGameLayer"));
    EXPECT_FALSE(game().isOpen("otherToShop"));
}

TEST_F(MainScene, TheHintDiscountCountsDownAndEndsOnce) {
    ASSERT_TRUE(game().home());
    game_ui::UIGlobalData& global = globalData();
    // Two steps of the count have to fall within the first 1.5 seconds, which takes it from 3 to
    // 1. The last step, within the next second, brings it to 0 and raises m_ifHintOffEnded.
    global.m_hintOffCountDown = 3;
    global.m_ifHintOffRunning = global.m_ifHintOffStart = true;
    game().wait(1.5f);
    EXPECT_EQ(global.m_hintOffCountDown, 1);

    game().wait(1);
    // Reads the flag and clears it in one step, so that a second ending would show as true again
    // in the check further down.
    EXPECT_TRUE(std::exchange(global.m_ifHintOffEnded, false));
    EXPECT_FALSE(global.m_ifHintOffRunning);
    game().wait(2);
    EXPECT_FALSE(global.m_ifHintOffEnded);
    EXPECT_EQ(global.m_hintOffCountDown, 0);
}

TEST_F(MainScene, VideosAreAllowedAgainOnALaterDayOnly) {
    constexpr int kDay = 24 * 60 * 60;
    ASSERT_TRUE(game().home());
    core::store().set(key::kVideosLeftToday, 0);
    // The clock is set from options.date each time and not from the round before: a day back, the
    // same day, then 86400 seconds on. The day that allows videos again comes last, because the 0
    // in the store is written only once, before the loop.
    for (const auto& [days, videos] : {std::pair{-1, 0}, {0, 0}, {1, 10000}}) {
        Clock::set(options.date + days * kDay);
        game().wait(60);
        EXPECT_EQ(core::store().get(key::kVideosLeftToday), videos) << days;
    }
}

TEST_F(MainScene, SigningOutActsOnceAndOnlyOnOk) {
    ASSERT_TRUE(game().home());
    int signOuts = 0;
    const auto listening = engine::subscribe(msg::kFbSignOut, [&](const std::string&) { ++signOuts; });

    engine::notify(msg::kLogout);
    ASSERT_TRUE(game().waitFor("LogoutTip"));
    // Leaves the popup without the ok button, so no sign-out may be counted.
    engine::notify(msg::kLogoutBack);
    game().wait(1);
    EXPECT_FALSE(game().isOpen("LogoutTip"));
    EXPECT_EQ(signOuts, 0);

    engine::notify(msg::kLogout);
    ASSERT_TRUE(game().waitFor("LogoutTip"));
    // Fetched once and tapped twice with no wait between, so the second tap meets a popup that is
    // already on its way out. It must not sign out again.
    engine::Node& ok = *game().find("LogoutTip/ok");
    game().tap(ok);
    game().tap(ok);
    game().wait(1);
    EXPECT_FALSE(game().isOpen("LogoutTip"));
    EXPECT_EQ(signOuts, 1);
}

TEST_F(MainScene, ARestoreRebuildsTheGameUndisturbedByTheOldScreens) {
    ASSERT_TRUE(game().home());
    downloadCopy();
    int oldCalls = 0;
    // Hangs below the main layer and so has to go with it. The weak pointer does not keep the node
    // alive and turns empty once it is destroyed.
    const engine::Weak<engine::Node> oldScreen = game().mainLayer().addChild(engine::make<OldScreen>(oldCalls));
    // Stands for a data path chosen before the restore, which must still be there after it.
    globalData().m_mapDataPath[MapDataName::BlocksData] = "data/expand/BlockEXData.csv";

    sdkTool().setReloadGame(true);
    game().host().tick();
    // Calls made up to and during the tick that restores are not at issue. From here on, any call
    // from the timer or the theme message would come from a screen that should be gone.
    oldCalls = 0;
    engine::notify(msg::kThemeChange);
    game().wait(1);

    EXPECT_EQ(oldCalls, 0);
    EXPECT_FALSE(oldScreen);
    EXPECT_TRUE(game_ui::mainLayer());
    EXPECT_EQ(game().coins(), 777);
    EXPECT_TRUE(globalData().m_ifNetCheckTip);
    EXPECT_TRUE(globalData().getCanKeyBack());
    EXPECT_EQ(globalData().m_mapDataPath[MapDataName::BlocksData], "data/expand/BlockEXData.csv");
}

TEST_F(MainScene, TheLoginRewardOfARestoredCopyIsPaidOnce) {
    ASSERT_TRUE(game().home());
    sdkTool().myLoginFB(platform::LoginPlace::Settings);
    standin::answer(game().host(), standin::kLoginPanel, "ok");
    core::store().set(key::kLoginReward, key::kLoginRewardDue);

    // The first copy is saved while the reward is due, so the restore pays it: 777 + 100 = 877.
    // The second copy is made from the progress after that payment, where the reward is no longer
    // due, and stays at 777.
    for (const int coins : {877, 777}) {
        downloadCopy();
        sdkTool().setReloadGame(true);
        game().wait(1);
        EXPECT_EQ(game().coins(), coins);
    }
}

TEST_F(MainScene, ADamagedCopyChangesNothingAndStopsUploads) {
    ASSERT_TRUE(game().home());
    downloadCopy();
    // Only the first 160 bytes are kept, so the copy exists but is incomplete.
    ASSERT_TRUE(file::write(downloaded, file::read(downloaded)->substr(0, 160)));
    const engine::Weak<engine::Node> layer = &game().mainLayer();
    // Uploads are allowed beforehand, so that the false found below can only come from the failed
    // restore.
    sdkTool().setCanUpLoad(true);

    sdkTool().setReloadGame(true);
    game().wait(1);
    // The same layer object shows that the screens were not rebuilt.
    EXPECT_EQ(layer.get(), &game().mainLayer());
    EXPECT_EQ(game().coins(), 100);
    EXPECT_FALSE(sdkTool().getCanUpLoad());
    EXPECT_FALSE(sdkTool().getReloadGame());
    EXPECT_NE(sdkTool().getReFreshGame(), platform::Refresh::Done);
    EXPECT_TRUE(game().waitFor("CloudDataManager"));
    EXPECT_TRUE(game().home());
    EXPECT_FALSE(sdkTool().getCanUpLoad()) << "also once the error has been closed";
}

}  // namespace
