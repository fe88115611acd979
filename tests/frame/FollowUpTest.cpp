#include <vector>

#include "core/data/ConfigRecords.h"
#include "core/progress/LockIds.h"
#include "frame/FrameTest.h"
#include "game_ui/common/Popup.h"
#include "support/standin/StandInDriver.h"

namespace {

using FollowUps = FrameTest;

TEST_F(FollowUps, EachPopupThatIsDueComesAfterALevelOfItsOwnAndOnlyOnce) {
    play(0, 0, 30);
    pass(0, 0, 30);
    // These keys follow play() because its first call boots the game and sets the same keys to
    // true; set any earlier, they would be overwritten.
    for (const auto& shown : {key::kRatingAnswered, key::kNewPlayerBoxWasOffered, key::kThemeTipShown}) {
        core::store().set(shown, false);
    }
    core::store().set(key::kMayAskCloudLogin, true);
    global().m_levelsSolvedForPop = 19;

    for (const char* popup : {"RateStars", "NewPlayerBoxLayer", "CloudDataManager", "ThemeTip", "GameOverLayer"}) {
        win();
        ASSERT_TRUE(game().waitFor(popup));
        // Back closes a popup, but on the bare panel it would already go on to the following
        // level, so the last round skips it.
        if (game().layers().back() != "GameOverLayer") game().back();
        game().waitFor("GameOverLayer");
        game().tap("next");
        game().wait(1);
    }
    EXPECT_TRUE(game().shows("InGameLayer/newbox"));
}

TEST_F(FollowUps, AGameThatThePlayerLevelOpensComesBeforeTheRatingAndItsButtonLeavesThePuzzle) {
    play(0, 0, 1);
    core::store().set(key::kPlayerLevel, core::findLock("UNROLL", 0, 0)->needValue);
    core::store().set(key::kRatingAnswered, false);
    global().m_levelsSolvedForPop = 19;
    std::string asked;
    // The name is read at the moment the home callback runs, so the check below also proves that
    // the button left the puzzle by way of home.
    game_ui::InGameLayer::current()->setHomeFunc([&] { asked = global().m_newGameName; });
    win();
    game().tap("UnlockGame/ok");
    game().wait(2);
    EXPECT_FALSE(game().isOpen("RateStars") || game().isOpen("GameOverLayer"));
    EXPECT_EQ(asked, "UNROLL");
}

TEST_F(FollowUps, TheUnlockedGameOpensOverThePanelWithoutEverShowingItThrough) {
    play(0, 0, 1);
    core::store().set(key::kPlayerLevel, core::findLock("UNROLL", 0, 0)->needValue);
    // Steps by hand instead of win(), which returns half a second after the next button shows,
    // when the opening to be watched may be over.
    for (int i = tiny()->steps; i < TinyPuzzle::kSteps; ++i) step(game());

    // Each tick of the opening: a board that is neither hidden nor whole lets the panel's words read through it.
    std::vector<int> halfSeen;
    bool seen = false;
    ASSERT_TRUE(game().waitUntil("the unlocked game", [&] {
        if (const engine::Node* board = game().find("UnlockGame/board")) {
            seen = true;
            const int alpha = board->displayedColor().a;
            if (alpha > 0 && alpha < 255) halfSeen.push_back(alpha);
        }
        return game().isOpen("UnlockGame") && game().find<game_ui::Popup>("UnlockGame")->isOpen();
    }));
    // A board that was never found would also leave halfSeen empty.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(game().isOpen("GameOverLayer"));
    EXPECT_EQ(halfSeen, std::vector<int>{});
}

TEST_F(FollowUps, TheStarterPackBoughtFromThePanelPaysOnceAlsoWhenThePanelIsGone) {
    play(0, 0, 20);
    pass(0, 0, 20);
    core::store().set(key::kNewPlayerBoxWasOffered, false);
    win();
    const int before = game().coins();
    game().tap("NewPlayerBoxLayer/ok");
    // The screen goes while the store still waits for its answer, so the payment has to arrive
    // without the panel it was started from.
    game_ui::InGameLayer::current()->removeFromParent();
    standin::answer(game().host(), standin::kStorePanel, "ok");
    game().wait(2);
    game().tap("GetCoinsLayer/ok");
    game().wait(2);
    EXPECT_EQ(game().coins(), before + 660);
    EXPECT_TRUE(global().m_ifClick);
}

TEST_F(FollowUps, AnInterstitialComesOnlyAfterAPanelThatOpenedNoDialog) {
    core::overrideSetting("ads", "on");
    play(0, 0, 20);
    pass(0, 0, 20);
    game().wait(200);
    core::store().set(key::kNewPlayerBoxWasOffered, false);
    win();
    game().wait(2);
    EXPECT_FALSE(standin::shows(standin::kInterstitialPanel));

    game().back();
    game().waitFor("GameOverLayer");
    game().tap("next");
    game().wait(1);
    // The box has had its one showing, so this win opens no dialog. The interstitial that now
    // comes shows that ads were available and that the first panel's silence was due to the box.
    win();
    game().wait(2);
    EXPECT_TRUE(standin::shows(standin::kInterstitialPanel));
}

TEST_F(FollowUps, TheEndOfATrialLeavesForTheLevelGridAndOffersTheGameAtADiscount) {
    play(0, 0, 4);
    pass(0, 0, 4);
    global().setTryInPackageState(true);
    bool atGrid = false;
    game_ui::InGameLayer::current()->setGameBackFunc([&] { atGrid = true; });
    win();
    game().tap("next");
    game().waitFor("LockGameLevel");
    game().wait(1);
    EXPECT_TRUE(atGrid);
    EXPECT_EQ(core::store().get(key::kUnlockOfferGame), "FILL");
    EXPECT_EQ(core::store().get(key::kUnlockOfferPercent), 50);
    EXPECT_GT(global().getUnlockGameBoxTime(), 43000);
}

/// Taps where the panel's next button lies, a quarter second apart, as a player does who goes on quickly, until the
/// panel and whatever opened over it have gone. Answers whether the store's confirmation came up.
bool hammerNext(drive::Driver& run, Vec2 point) {
    const auto panelGone = [&] { return !run.isOpen("GameOverLayer") && run.layers().back() == "InGameLayer"; };
    // At most 40 taps a quarter second apart, about ten seconds; a panel still there after that
    // fails the check behind the loop.
    for (int i = 0; i < 40 && !panelGone(); ++i) {
        // A notice that a game has opened is not an offer; the player reads it and goes back.
        if (run.isOpen("UnlockGame") && run.layers().back() == "UnlockGame") run.back();
        // The point is not looked up again, so the tap lands on whatever lies there by now.
        run.tap(point);
        run.wait(0.25f);
        if (standin::shows(standin::kStorePanel)) return true;
    }
    EXPECT_TRUE(panelGone());
    return false;
}

TEST_F(FollowUps, TwentyLevelsWonAndLeftByTappingNextNeverConfirmAPurchase) {
    // Starts just past kMissingLevel, which cannot be played, so that the twenty levels do not run
    // into it.
    const int first = TinyPuzzle::kMissingLevel + 1;
    play(0, 0, first);
    pass(0, 0, 5);
    core::store().set(key::kNewPlayerBoxWasOffered, false);
    bool offered = false;
    for (int level = first; level < first + 20; ++level) {
        play(0, 0, level);
        win();
        const Vec2 next = game().find("GameOverLayer/next")->worldBounds().center();
        // Noted before the tapping closes the box. If none of the twenty wins brought the offer,
        // the test would prove nothing, hence the check at the end.
        offered = offered || game().isOpen("NewPlayerBoxLayer");
        ASSERT_FALSE(hammerNext(game(), next)) << "level " << level;
    }
    EXPECT_TRUE(offered);
}

TEST_F(FollowUps, NeitherTheOfferNorTheStoreLaysItsPayingButtonWhereTheTapBeforeWent) {
    play(0, 0, 20);
    pass(0, 0, 20);
    core::store().set(key::kNewPlayerBoxWasOffered, false);
    win();
    ASSERT_TRUE(game().waitFor("NewPlayerBoxLayer"));
    // Rectangles are kept as copies, since the box and the store are closed by the time they are
    // compared with the panel's next button.
    const Rect buy = game().find("NewPlayerBoxLayer/ok")->worldBounds();
    const Rect no = game().find("NewPlayerBoxLayer/no")->worldBounds();
    EXPECT_GE(no.width * no.height, buy.width * buy.height) << "the way out is as large as the way in";
    game().tap("NewPlayerBoxLayer/ok");
    ASSERT_TRUE(game().waitUntil("the store", [] { return standin::shows(standin::kStorePanel); }));
    game().wait(1);
    const Rect confirm = game().find("standInStore/ok")->worldBounds();
    standin::answer(game().host(), standin::kStorePanel, "cancel");
    game().tap("NewPlayerBoxLayer/no");
    ASSERT_TRUE(game().waitFor("GameOverLayer"));
    game().wait(1);
    const Rect next = game().find("GameOverLayer/next")->worldBounds();

    EXPECT_FALSE(buy.intersects(next));
    EXPECT_TRUE(no.intersects(next)) << "a tap meant for next declines";
    EXPECT_FALSE(confirm.intersects(buy));
}

}  // namespace
