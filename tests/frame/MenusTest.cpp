/*
 * Exercises the play screen's buttons and the layers opened from them: pause, help, theme shop,
 * warnings, sharing and the tutorial. Most tests open a level with play(), press buttons by name
 * and then look at the open layers, the saved keys or the tiny puzzle's counters. Where the puzzle
 * itself would call the screen, the test runs the callback it was given, such as
 * m_replayActionFunc1. Row changes go through bootWith() before the first play().
 */
#include <tuple>

#include "base/FileIO.h"
#include "core/sound/SoundManager.h"
#include "core/state/RuntimeParam.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Capture.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "frame/ErrorLayer.h"
#include "frame/FrameTest.h"
#include "frame/TutorialHand.h"
#include "support/standin/StandInDriver.h"

namespace {

using game_ui::InGameLayer;
using Menus = FrameTest;
using Warning = ErrorLayer::ErrorType;

TEST_F(Menus, TheHudIsInertUntilTheCurtainHasOpened) {
    bootWith({});
    // Opened directly, since play() waits out the half second that is under test: at 0.4 seconds a
    // tap does nothing, at 0.5 it opens the menu.
    InGameLayer::open({global().getGameIndexByName("FILL"), 0, 0, 1});
    game().wait(0.4f);
    game().tap(*game().find("set/1"));
    EXPECT_FALSE(game().isOpen("PauseLayer"));
    game().wait(0.1f);
    game().tap(*game().find("set/1"));
    EXPECT_TRUE(game().isOpen("PauseLayer"));
}

TEST_F(Menus, PauseKeepsTouchesFromThePuzzleAndTheBackKeyOpensAndClosesIt) {
    play(0, 0, 1);
    game().back();
    game().waitFor("PauseLayer");
    game().tap(Vec2{60, 1000});
    EXPECT_EQ(tiny()->steps, 0);
    // If each of the five presses switched the menu, it would close three times and still end up
    // closed. The closing sound, played once, tells the difference.
    for (int i = 0; i < 5; ++i) game().back();
    game().waitFor("InGameLayer");
    game().wait(2);
    EXPECT_EQ(game().layers().back(), "InGameLayer");
    EXPECT_EQ(game().host().audio().timesPlayed("soundOgg/audio_pause_out.ogg"), 1);
}

TEST_F(Menus, EachWayOutRunsItsCallbackOnceHoweverOftenItIsTapped) {
    for (const auto& [button, expected] :
         {std::pair{"PauseLayer/back", "grid"}, std::pair{"PauseLayer/home", "home"}}) {
        play(0, 0, 1);
        // The callbacks append instead of assigning, so a second call would show up as "gridgrid"
        // or "gridhome".
        std::string ran;
        InGameLayer::current()->setGameBackFunc([&] { ran += "grid"; });
        InGameLayer::current()->setHomeFunc([&] { ran += "home"; });
        // Taken before the menu covers the button, so the later tap goes to the same spot while
        // the screen is leaving.
        const Vec2 home = game().find("InGameLayer/home/1")->worldBounds().center();
        game().tap("set/1");
        game().tap(button);
        game().tap(home);
        game().back();
        expectLeft();
        EXPECT_EQ(ran, expected);
    }
}

/// The mean brightness of the screen's lowest strip, which the pause menu's board leaves free.
float brightnessBeside() {
    const Result<engine::Image> screen = engine::captureScreen(0.25f);
    if (!screen) return 0;
    float sum = 0;
    int count = 0;
    // Rows count from the top, so the last tenth is the bottom strip: of 480 rows, 432 to 479.
    for (int y = screen->height() * 9 / 10; y < screen->height(); ++y) {
        for (int x = 0; x < screen->width(); ++x, ++count) {
            const Color pixel = screen->at(x, y);
            sum += (pixel.r + pixel.g + pixel.b) / 3.0f;
        }
    }
    return count ? sum / count : 0;
}

TEST_F(Menus, HelpShowsThePackagesPageAndReturnsToThePauseMenu) {
    bootWith([](frame::PuzzleRow& row) { row.help = {.firstLine = "fv_1", .titleSuffix = "js_share"}; });
    play(0, 0, 1);
    game().tap("set/1");
    game().waitFor("PauseLayer");
    // Measured with only the pause menu open. After the help page has come and gone the strip must
    // be as dark as before, which fails if the backdrop was lost or laid down twice.
    const float dimmed = brightnessBeside();
    game().tap("help");
    game().waitFor("HelpLayer");
    EXPECT_EQ(game().text("HelpLayer/title"), game_ui::localized(frame::LevelRef::current().gameTitle()) + "-Share");
    EXPECT_EQ(game().text("HelpLayer/text"), game_ui::localized("fv_1"));
    game().tap("HelpLayer/ok");
    game().waitFor("PauseLayer");
    game().wait(0.5f);
    EXPECT_NEAR(brightnessBeside(), dimmed, 4) << "the backdrop stays";
    game().tap("resume");
    game().waitFor("InGameLayer");
}

TEST_F(Menus, TheThemeShopOpensOverThePauseMenuAndReturnsToIt) {
    play(0, 0, 1);
    game().tap("set/1");
    game().tap("PauseLayer/theme");
    // Each back press may close the top layer alone: first the shop, then the menu beneath it.
    for (const char* layer : {"ThemeLayer", "PauseLayer"}) {
        ASSERT_TRUE(game().waitFor(layer));
        game().back();
    }
    game().waitFor("InGameLayer");
}

TEST_F(Menus, OneButtonFlipsSoundAndMusicEachAndShowsTheSound) {
    play(0, 0, 1);
    SoundManager& sound = *SoundManager::getInstance();
    game().tap("set/1");
    // Together they go off and on as one; opposed, each flips and they swap.
    struct Press {
        bool musicBefore, soundAfter, musicAfter;
    };
    // Only the music is set for each row; the sound carries over from the row before, so the rows
    // depend on their order. Beginning with sound on, the presses leave it off, on, off and on.
    for (const Press press :
         {Press{true, false, false}, Press{false, true, true}, Press{false, false, true}, Press{true, true, false}}) {
        sound.setisMusicOn(press.musicBefore);
        game().tap("sound");
        EXPECT_EQ(sound.getisSoundOn(), press.soundAfter);
        EXPECT_EQ(sound.getisMusicOn(), press.musicAfter);
        EXPECT_EQ(game().text("sound/text"), press.soundAfter ? "Sound on" : "Sound off");
    }
}

TEST_F(Menus, TheLessonsHandRestsOnItsMoveAfterAFewRoundsAndATouchSetsItGoing) {
    play(0, 0, 0);
    // The lesson belongs to index 0, which is why this test does not use index 1 like most others.
    const auto* hand = game().find<frame::TutorialHand>("TutorialHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->isResting());
    game().wait(6);
    EXPECT_TRUE(hand->isResting());
    EXPECT_TRUE(hand->isVisible()) << "still where the move starts";
    EXPECT_FALSE(hand->hasActions());
    game().drag({{100, 1000}, {101, 1001}});
    EXPECT_FALSE(hand->isResting());
}

TEST_F(Menus, SkipEndsTheTutorialAndBringsTheButtonsBack) {
    play(0, 0, 0);
    EXPECT_TRUE(game().shows("TutorialHand"));
    EXPECT_FALSE(game().shows("hit/1"));
    game().tap("skip");
    EXPECT_FALSE(tiny()->isInTutorial());
    game().wait(2);
    EXPECT_FALSE(game().shows("TutorialHand") || game().shows("skip") || game().shows("giftroot"));
    EXPECT_TRUE(game().shows("hit/1") && game().shows("ask/1"));

    game().tap("replay/1");
    // Runs the puzzle's callback by hand after the tutorial has ended; the skip button must stay
    // hidden then too.
    tiny()->m_hideSkipBtFunc();
    EXPECT_FALSE(game().shows("skip"));
    game().waitFor("HelpLayer");
}

TEST_F(Menus, ARowMayOpenTheHelpOnceEver) {
    bootWith([](frame::PuzzleRow& row) { row.traits.helpOnceAtLevel = 3; });
    // Index 2 is not the level named in the row, the first visit to 3 opens the page, and the
    // second visit finds it already used up.
    for (const auto& [index, opens] : {std::pair{2, false}, std::pair{3, true}, std::pair{3, false}}) {
        play(0, 0, index);
        EXPECT_EQ(game().isOpen("HelpLayer"), opens) << index;
    }
}

TEST_F(Menus, ASwitchedOffWarningStaysOffButStillTellsThePuzzle) {
    earlierRun([](drive::Driver& run) {
        boot(run);
        run.level("FILL", 0, 0, 1);
        ErrorLayer::raise(Warning::FlowNotFilled);
        // This button switches off that one kind of warning, and the choice has to survive into
        // the next run.
        run.tap("ok_0");
    });
    play(0, 0, 1);
    int told = 0;
    const auto subscription = engine::subscribe(msg::kFlowNotFill, [&](const std::string&) { ++told; });
    ErrorLayer::raise(Warning::FlowNotFilled);
    EXPECT_FALSE(game().isOpen("ErrorLayer"));
    // The message goes out although no layer opens, so a puzzle that waits for it is not left
    // hanging.
    EXPECT_EQ(told, 1);

    // Another kind of warning is not affected by the choice and still opens.
    ErrorLayer::raise(Warning::PipesNotFilled);
    game().waitFor("ErrorLayer");
    EXPECT_TRUE(RuntimeParam::getInstance()->getIfPushErrorLayer());
    game().back();
    game().waitFor("InGameLayer");
    EXPECT_FALSE(RuntimeParam::getInstance()->getIfPushErrorLayer());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(TinyPuzzle::script.replays, 0);
}

TEST_F(Menus, ARowMayStartTheLevelAgainAfterAWarning) {
    bootWith([](frame::PuzzleRow& row) { row.traits.replayedAfterWarning = true; });
    play(0, 0, 1);
    step(game());
    ErrorLayer::raise(Warning::SokobanStuck);
    game().waitFor("ErrorLayer");
    EXPECT_FALSE(game().shows("ok_0") || game().shows("ErrorLayer/close"));
    game().tap("ErrorLayer/ok");
    game().waitFor("InGameLayer");
    EXPECT_EQ(tiny()->steps, 0);
}

TEST_F(Menus, TheReplayButtonHopsForAStuckPuzzleUntilTheLevelStartsAgain) {
    play(0, 0, 1);
    const engine::Node& button = *game().find("replay/1");
    const float rest = button.position().y;
    // Waits up to three seconds for the button to rise more than 100 above its place, so a false
    // answer means that it stayed down all that time.
    const auto hops = [&] { return game().host().waitUntil([&] { return button.position().y > rest + 100; }, 3); };
    tiny()->m_replayActionFunc1();
    ASSERT_TRUE(hops());
    game().tap("replay/1");
    // Checked right after the tap: the new start puts the button back at once and does not let a
    // hop run out.
    EXPECT_EQ(button.position().y, rest);
    EXPECT_FALSE(hops());
}

TEST_F(Menus, AChangeOfThemeReachesThePuzzleOnceAndLeavesNoDecorationBehind) {
    bootWith([](frame::PuzzleRow& row) { row.traits.ownBackground = true; });
    play(0, 0, 1);
    // Each theme follows one with a different decoration, and Dark has neither, so a tree or a
    // plank left over from the round before is noticed.
    for (const Theme theme : {Theme::Wood, Theme::Halloween, Theme::Dark}) {
        global().setThemeIndex(static_cast<int>(theme));
        // The skin has to be loaded before the message goes out, because the puzzle and the
        // buttons take their colours from it when they hear of the change.
        global().LoadMapSkinDef();
        engine::notify(msg::kThemeChange);
        EXPECT_EQ(tiny()->background, global().getThemeColor(15));
        EXPECT_EQ(game().shows("InGameLayer/halloweentree"), theme == Theme::Halloween);
        EXPECT_EQ(game().shows("woodroot/wood"), theme == Theme::Wood);
    }
    EXPECT_EQ(tiny()->themeChanges, 3);
    EXPECT_EQ(game().find("set/yx_icon")->color(), global().getThemeColor(12));
}

/// How often a button's skeleton starts `animation` within `seconds`.
int playsWithin(drive::Driver& game, const engine::Skeleton& spine, std::string_view animation, float seconds) {
    int plays = 0;
    bool was = false;
    for (float waited = 0; waited < seconds; waited += 0.25f) {
        game.wait(0.25f);
        const bool playing = spine.isPlaying() && spine.animation() == animation;
        // Counts beginnings, not samples: seen as off, on, on, off, on, the animation has played
        // twice. One that starts and ends between two samples is missed, and two without a pause
        // between them count as one.
        plays += playing && !was;
        was = playing;
    }
    return plays;
}

TEST_F(Menus, TheAskAndHintButtonsCallOnceOnABoardLeftAloneAndAgainAfterATouch) {
    // The last two numbers are seconds: how long to wait for the first call, and for the one after
    // a touch. The quiet stretch between them is three times the latter, 93 seconds for ask and
    // 180 for the hint.
    for (const auto& [button, animation, first, between] :
         {std::tuple{"ask/1/spine", "standby", 31.f, 31.f}, {"hit/1/spine", "hint", 40.f, 60.f}}) {
        SCOPED_TRACE(button);
        play(0, 0, 1);
        const auto* spine = game().find<engine::Skeleton>(button);
        ASSERT_NE(spine, nullptr);
        EXPECT_EQ(playsWithin(game(), *spine, animation, first), 1);
        EXPECT_EQ(playsWithin(game(), *spine, animation, 3 * between), 0);
        game().drag({{100, 1000}, {101, 1001}});
        EXPECT_EQ(playsWithin(game(), *spine, animation, between), 1);
    }
}

TEST_F(Menus, AHintButtonThatJumpedAtAMistakeShinesAgainOnlyAfterATouch) {
    play(0, 0, 1);
    const auto* spine = game().find<engine::Skeleton>("hit/1/spine");
    ASSERT_NE(spine, nullptr);
    // Left untouched from the start, this button would shine within 40 seconds; after the jump it
    // must stay quiet for 180.
    tiny()->m_showBtnActionFunc();
    EXPECT_EQ(playsWithin(game(), *spine, "hint", 3 * 60), 0) << "a board left alone after the jump rests";
    game().drag({{100, 1000}, {101, 1001}});
    EXPECT_EQ(playsWithin(game(), *spine, "hint", 60), 1);
}

TEST_F(Menus, AskingAFriendAndSharingEachHandOverAPicture) {
    play(0, 0, 1);
    game().tap("ask/1");
    // A second tap right after the first must not hand over another picture, hence the single log
    // entry below.
    game().tap(*game().find("ask/1"));
    EXPECT_TRUE(file::exists(folder / "tessarineAsk.png"));
    EXPECT_EQ(standin::logCount(game_ui::localized("ask_sharestr")), 1);

    win();
    game().tap("share");
    EXPECT_TRUE(file::exists(folder / "tessarine.png"));
    EXPECT_EQ(standin::logCount(game_ui::localized("over_sharestr")), 1);
}

TEST_F(Menus, APromotedAppTakesTheSharePicturesPlaceOnlyForPlayersWhoSeeAds) {
    core::overrideSetting("remote.crossopen", "1");
    play(0, 0, 20);
    pass(0, 0, 20);
    // Players with ads go first, because a picture written by the other round would stay in the
    // folder and spoil the check that none was made. The counter remains at 1 in the second round,
    // as the promotion is not shown again.
    for (const bool noAds : {false, true}) {
        core::store().set(key::kNoAds, noAds);
        win();
        game().tap("share");
        EXPECT_EQ(file::exists(folder / "tessarine.png"), noAds);
        EXPECT_EQ(core::store().GetIntForKey("hl10_"), 1);
        game().tap("next");
        game().wait(1);
    }
}

TEST_F(Menus, TheBarsStayClearOfTheBoardAboveABanner) {
    core::overrideSetting("ads", "on");
    play(0, 0, 1);
    // The board is taken as a square of 1000 around the puzzle's middle.
    const Rect board = Rect::around(tiny()->toWorld(tiny()->size().center()), {1000, 1000});
    for (const char* part : {"InGameLayer/home/1", "hit/1", "title/level", "InGameLayer/money/panel"}) {
        EXPECT_FALSE(game().find(part)->worldBounds().intersects(board)) << part;
    }
    // Measured with the banner in place; once ads are bought off, the bar must come down by more
    // than 100.
    const float raised = game().find("hit/1")->worldPosition().y;
    engine::notify(msg::kSuccessNoAds);
    EXPECT_LT(game().find("hit/1")->worldPosition().y, raised - 100);
}

}  // namespace
