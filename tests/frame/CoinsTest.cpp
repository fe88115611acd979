#include <algorithm>

#include "core/theme/Theme.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "frame/FrameTest.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "support/game/PictureColour.h"
#include "support/standin/StandInDriver.h"

namespace {

class Coins : public FrameTest {
protected:
    // The purse is filled after the boot and before the level opens, so the level starts with
    // exactly this many coins. Tests that call bootWith first to prepare state count on that state
    // outlasting the second boot here.
    void playWith(int coins, int index = 1) {
        bootWith({});
        core::store().set(key::kCoins, coins);
        play(0, 0, index);
    }
    // The figure drawn on the play screen, compared apart from game().coins() so that a payment
    // reaching only one of the two is noticed.
    std::string purse() { return game().text("InGameLayer/money/num"); }
    // Both waits are needed: before the panel has appeared, the second condition already holds and
    // would pass at once. A failed ASSERT leaves only this helper, and the calling test runs on.
    void watchVideo() {
        ASSERT_TRUE(game().waitUntil("the video", [] { return standin::shows(standin::kVideoPanel); }));
        ASSERT_TRUE(game().waitUntil("its end", [] { return !standin::shows(standin::kVideoPanel); }));
        game().wait(0.5f);
    }
};

TEST_F(Coins, AHintCostsItsPriceAndARefusedOneNothing) {
    playWith(15);
    for (const int refusal : {IGameBase::kHintRefused, IGameBase::kNoHint}) {
        TinyPuzzle::script.hintAnswer = refusal;
        game().tap("hit/1");
        EXPECT_EQ(game().coins(), 15);
    }
    // Without this the last refusal would still answer the next tap. With it the hint is applied:
    // one step is made and 15 - 15 leaves 0.
    TinyPuzzle::script.hintAnswer.reset();
    game().tap("hit/1");
    EXPECT_EQ(tiny()->steps, 1);
    EXPECT_EQ(game().coins(), 0);
    EXPECT_EQ(purse(), "0");
}

// The offer's price shows in the sum: 27 - 12 = 15.
TEST_F(Coins, TheHintOfferCostsTwelveUntilItEnds) {
    bootWith({});
    global().m_ifHintOffRunning = true;
    global().m_hintOffCountDown = 125;
    playWith(27);
    EXPECT_EQ(game().text("hit/price"), "12");
    // 125 seconds are 02:05. Matching only the start leaves room for the seconds that pass while
    // the level opens.
    EXPECT_TRUE(game().text("offtime").starts_with("02:0"));
    EXPECT_TRUE(game().shows("offplate"));
    game().tap("hit/1");
    EXPECT_EQ(game().coins(), 15);

    // The offer is ended by its flags instead of waiting out the countdown, and the level already
    // open must go back to the full price.
    global().m_ifHintOffRunning = false;
    global().m_ifHintOffEnded = true;
    game().wait(0.1f);
    EXPECT_EQ(game().text("hit/price"), "15");
    EXPECT_FALSE(game().shows("offtime"));
    EXPECT_FALSE(game().shows("offplate"));
}

TEST_F(Coins, OnlyALevelSolvedWithoutAnAppliedHintCountsForTheNoHintMission) {
    const auto progress = [] { return missions().getCurTaskChainInfo(ChainType::WithoutHints).progress; };
    playWith(100);
    // One hint now makes every step, so the single tap below solves the level with an applied
    // hint.
    TinyPuzzle::script.stepsPerHint = TinyPuzzle::kSteps;
    game().tap("hit/1");
    ASSERT_TRUE(tiny()->isSolved());
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(core::store().get(key::kLastLevel), key::kNoLastLevel);

    play(0, 0, 2);
    // A hint that was asked for but refused does not spoil the level: the win still raises the
    // progress from 0 to 1.
    TinyPuzzle::script.hintAnswer = IGameBase::kHintRefused;
    game().tap("hit/1");
    win();
    EXPECT_EQ(progress(), 1);
}

TEST_F(Coins, ARowMayShowItsHintOnAFreshBoardEvenWhenItIsRefused) {
    bootWith([](frame::PuzzleRow& row) { row.traits.rebuiltOnHint = true; });
    playWith(20);
    // One step first, so that the 0 below shows the board was rebuilt and not merely left
    // untouched.
    step(game());
    TinyPuzzle::script.hintAnswer = IGameBase::kHintRefused;
    game().tap("hit/1");
    EXPECT_EQ(tiny()->steps, 0);
    EXPECT_EQ(TinyPuzzle::script.hintsShownAfresh, 1);
    EXPECT_EQ(game().coins(), 20);
}

TEST_F(Coins, APuzzleMayExplainWhyItHasNoHint) {
    playWith(20);
    // Calls the puzzle's hint callback directly instead of tapping the button. The animation is
    // read with no wait, so it must start within the call.
    tiny()->m_hitFunc(false, true);
    EXPECT_EQ(game().find<engine::Skeleton>("hit/spine")->animation(), "nohint");
    game().waitFor("notUseHit");
    game().back();
    game().waitFor("InGameLayer");
}

TEST_F(Coins, TooFewCoinsLeadToAVideoThatPaysForTheHint) {
    // One coin short of the price of 15.
    playWith(14);
    game().tap("hit/1");
    EXPECT_EQ(tiny()->steps, 0);
    game().tap("HitToVideo/videoBtn");
    watchVideo();
    game().waitFor("InGameLayer");
    game().wait(2);
    // 14 + 25 = 39: the video's coins arrive whole, and no hint is bought with them unasked.
    EXPECT_EQ(game().coins(), 39);
    EXPECT_EQ(purse(), "39");
}

TEST_F(Coins, WithNoVideoTooFewCoinsLeadToTheShopAsThePurseDoes) {
    core::overrideSetting("remote.videofix_2", "0");
    playWith(14);
    for (const char* button : {"hit/1", "InGameLayer/money/panel"}) {
        game().tap(button);
        game().waitFor("otherToShop");
        game().back();
        game().waitFor("InGameLayer");
    }
}

TEST_F(Coins, TheVideoButtonExplainsItselfOnceAndPaysEachFinishedVideoOnce) {
    playWith(0);
    core::store().set(key::kVideosLeftToday, 2);
    game().tap("video/1");
    game().tap("FirstVideoPanel/ok");
    // A cancelled video pays nothing and does not use up one of the two left, since two paid ones
    // still follow.
    standin::answer(game().host(), standin::kVideoPanel, "cancel");
    game().wait(2);
    EXPECT_EQ(game().coins(), 0);

    for (const int total : {25, 50}) {
        game().tap("video/1");
        watchVideo();
        EXPECT_EQ(game().coins(), total);
        game().tap("GetCoinsLayer/ok");
        game().wait(3);
        EXPECT_EQ(purse(), std::to_string(total));
    }
    EXPECT_EQ(game().coins(), 50);
    EXPECT_FALSE(game().shows("video/1")) << "today's videos are used up";
}

TEST_F(Coins, ThePanelsVideoPaysOnce) {
    playWith(0);
    win();
    // Read after the win, so that whatever the win itself pays stays out of the sum. A second
    // payment on leaving the panel would make it 50 more instead of 25.
    const int before = game().coins();
    game().tap("shareBtn");
    watchVideo();
    game().tap("next");
    game().wait(2);
    EXPECT_EQ(game().coins(), before + 25);
    EXPECT_EQ(purse(), std::to_string(before + 25));
}

TEST_F(Coins, PopupsThatOutliveThePlayScreenStillPayExactlyOnce) {
    bootWith({});
    core::store().set(key::kNewPlayerBoxOnOffer, true);
    global().checktime_newplayerbox(global().getCurTime_sec());
    core::store().SetBoolForKey("id29_", true);
    playWith(0);
    game().tap("video/1");
    watchVideo();
    game().waitFor("GetCoinsLayer");
    // The play screen goes while the popup is still open, so the payment has to work without it.
    game_ui::InGameLayer::current()->removeFromParent();
    game().tap("GetCoinsLayer/ok");
    game().wait(2);
    EXPECT_EQ(game().coins(), 25);

    play(0, 0, 1);
    game().tap("InGameLayer/newbox");
    game().waitFor("NewPlayerBoxLayer");
    game_ui::InGameLayer::current()->removeFromParent();
    game().tap("NewPlayerBoxLayer/ok");
    standin::answer(game().host(), standin::kStorePanel, "ok");
    game().wait(3);
    // The 25 from the video and 660 from the box. A box paid twice would give 1345.
    EXPECT_EQ(game().coins(), 685);
}

TEST_F(Coins, TheHolidayBoxSellsItsPackOnceAndGoes) {
    bootWith({});
    core::store().set(key::kChristmasState, key::kEventShown);
    playWith(0);
    game().tap("InGameLayer/otherbox");
    game().tap("ChristmasTip/ok");
    standin::answer(game().host(), standin::kStorePanel, "ok");
    game().wait(4);
    EXPECT_GT(game().coins(), 0);
    EXPECT_EQ(purse(), std::to_string(game().coins()));
    EXPECT_FALSE(game().shows("InGameLayer/otherbox"));
}

TEST_F(Coins, WithoutMissionsTheChestShowsWhenTenLevelsHaveFilledIt) {
    core::overrideSetting("remote.mission", "0");
    bootWith({});
    // One short of ten: the chest stays hidden on this level, and the win below fills it.
    core::store().set(key::kInGameBoxSteps, 9);
    playWith(0);
    EXPECT_FALSE(game().shows("giftroot/box"));
    winAndGoOn();
    EXPECT_TRUE(game().shows("box/finger/Sprite"));

    const int before = game().coins();
    game().tap("giftroot/box");
    game().waitFor("IngameBoxLayer");
    game().back();
    game().wait(3);
    EXPECT_EQ(purse(), std::to_string(before + 25));
    EXPECT_EQ(game().text("box/badge"), "0/10");
    EXPECT_FALSE(game().shows("box/finger/Sprite"));
    play(0, 0, 1);
    EXPECT_FALSE(game().shows("giftroot/box")) << "this level is passed";
}

TEST_F(Coins, TheChestsHandKeepsAboveTheBarsRuleAndOffTheTitle) {
    core::overrideSetting("remote.mission", "0");
    bootWith({});
    core::store().set(key::kInGameBoxSteps, 10);
    play(0, 0, 1);
    game().wait(1);
    const auto* hand = game().find<engine::Sprite>("box/finger/Sprite");
    const auto* title = game().find<engine::Label>("InGameLayer/title/level");
    const engine::Node* rule = game().find("InGameLayer/top_menu/line");
    ASSERT_TRUE(hand && title && rule);
    // The text's bounds are in the label's own space and are moved into the world's, where the ink
    // points are compared with them.
    const Rect letters = title->worldTransform().apply(title->textBounds());
    const std::vector<Vec2> ink = inkOf(*hand);
    // With no points the loop would check nothing and the test would pass.
    ASSERT_FALSE(ink.empty());
    for (const Vec2& point : ink) {
        EXPECT_FALSE(letters.contains(point)) << point.x << ", " << point.y;
        EXPECT_GT(point.y, rule->worldBounds().top()) << point.x << ", " << point.y;
    }
}

TEST_F(Coins, TheNightsMoonStandsClearOfTheChestAndTheTopBarsButtons) {
    bootWith({});
    core::store().SetBoolForKey("id_78", true);
    game().useTheme(static_cast<int>(Theme::Dark));
    // A lesson's bar holds the wide skip button; a level's the ask-a-friend button and the chest.
    const std::pair<int, const char*> cases[] = {{0, "InGameLayer/skip"}, {1, "giftroot/box"}};
    for (const auto& [index, wide] : cases) {
        play(0, 0, index);
        game().wait(1);
        const auto* moon = game().find<engine::Sprite>("InGameLayer/moon");
        ASSERT_TRUE(moon && game().shows(wide)) << wide;
        // The moon's own disc, without the faint glow around it.
        const std::vector<Vec2> ink = inkOf(*moon, 16, 128);
        ASSERT_FALSE(ink.empty());
        for (const char* beside :
             {wide, "InGameLayer/ask/1/ask", "InGameLayer/ask/1/friend", "InGameLayer/money/panel"}) {
            const engine::Node* other = game().find(beside);
            // The two bars hold different buttons, so those absent or hidden on this level are
            // passed over. The wide one was already required above.
            if (!other || !other->isShown()) continue;
            const auto* words = dynamic_cast<const engine::Label*>(other);
            const Rect bounds = words ? words->worldTransform().apply(words->textBounds()) : other->worldBounds();
            EXPECT_TRUE(std::ranges::none_of(ink, [&](Vec2 point) { return bounds.contains(point); }))
                << beside << " on level " << index;
        }
    }
}

// The counterpart of the test without missions: the same chest leads to the missions instead of
// paying out.
TEST_F(Coins, WithMissionsTheChestOpensThem) {
    bootWith({});
    core::store().SetBoolForKey("id_78", true);
    play(0, 0, 1);
    game().tap("giftroot/box");
    game().waitFor("otherToMissionLayer");
    game().back();
    game().waitFor("InGameLayer");
}

}  // namespace
