#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Localization.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "game_ui/progression/rules/Locks.h"
#include "platform/MySdkTool.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

namespace {

using core::store;
using drive::Driver;
using game_ui::globalData;
using standin::logCount;

class Dialogs : public GameTest {
protected:
    static bool quits() { return engine::Stage::get().quitRequested(); }

    /// True when the no-network tip comes up.
    bool leaveAndReturn() {
        // Goes to the background and back, since the return is what brings up the tip.
        game().host().enterBackground();
        game().wait(5);
        game().host().enterForeground();
        game().wait(1.5f);
        return game().isOpen("NetTip");
    }
};

TEST_F(Dialogs, BackOnTheHomeScreenAsksAndYesSavesBeforeQuitting) {
    earlierKilledRun([](Driver& game) {
        ASSERT_TRUE(game.home());
        game.back();
        // The first visit takes the way back to the home screen, so the later quit can only come
        // from the second button.
        ASSERT_TRUE(game.waitFor("ExitLayer") && game.tap("ExitLayer/closeBtn") && game.waitFor("StartLayer"));
        game.back();
        ASSERT_TRUE(game.waitFor("ExitLayer"));
        EXPECT_FALSE(quits());
        // Changed right before the answer and not saved here, so 4321 in the next run proves that
        // yes saved it.
        store().set(key::kCoins, 4321);
        game.tap("ExitLayer/videoBtn");
        EXPECT_TRUE(quits());
    });
    EXPECT_EQ(game().ready() ? game().coins() : 0, 4321);
}

TEST_F(Dialogs, AStartPopUpWaitsForTheNoNetworkTip) {
    ASSERT_TRUE(game().home());
    core::overrideSetting("standin.online", "off");
    ASSERT_TRUE(leaveAndReturn());
    // The start pop-up is asked for while the tip is open. It must be neither lost nor laid over
    // the tip, but appear once the back key has closed it.
    engine::notify(msg::kStartPop4);
    game().wait(2);
    game().back();
    EXPECT_TRUE(game().waitFor("News"));
    EXPECT_FALSE(game().isOpen("NetTip"));
}

TEST_F(Dialogs, TheNoNetworkTipReturnsUntilLaterIsChosen) {
    ASSERT_TRUE(game().home());
    EXPECT_FALSE(leaveAndReturn());
    core::overrideSetting("standin.online", "off");
    // The order matters: the tip has to come back after the first two buttons, and the last one
    // silences it for the check below.
    for (const char* button : {"NetTip/close", "NetTip/videoBtn", "NetTip/closeBtn"}) {
        ASSERT_TRUE(leaveAndReturn()) << button;
        ASSERT_TRUE(game().tap(button) && game().waitFor("StartLayer"));
    }
    EXPECT_FALSE(leaveAndReturn());
    EXPECT_EQ(standin::eventCount("Net_Set"), 1);
}

TEST_F(Dialogs, WithAdsAFirstStartNeedsConsentBeforeTheBanner) {
    core::overrideSetting("ads", "on");
    earlierRun([](Driver& game) {
        ASSERT_TRUE(game.ready());
        ASSERT_EQ(game.layers().back(), "PrivacyPolicy") << "it comes before the player can start anything";
        // The back key must not count as an answer, and neither must opening the two documents.
        // Consent and banner are checked after all three.
        game.back();
        game.tap("service");
        game.tap("policy");
        EXPECT_EQ(logCount("/tos.html") + logCount("/privacy.html"), 2);
        EXPECT_FALSE(store().get(key::kConsentGiven) || standin::shows(standin::kBanner));
        game.tap("PrivacyPolicy/videoBtn");
        EXPECT_TRUE(game.waitUntil("the banner", [] { return standin::shows(standin::kBanner); }));
    });
    // The second start gets ample time to ask again, so the missing dialog shows that the consent
    // was stored.
    game().wait(20);
    EXPECT_FALSE(game().isOpen("PrivacyPolicy"));
    EXPECT_TRUE(store().get(key::kConsentGiven));
}

TEST_F(Dialogs, TheConsentDialogSpeaksThePlayersLanguage) {
    ASSERT_TRUE(game().home());
    globalData().setLanguage(static_cast<int>(Language::Italian));
    ASSERT_TRUE(game().open("dialogs-consent"));
    constexpr std::pair<const char*, const char*> kEnglish[] = {
        {"PrivacyPolicy/title", "Welcome!"},
        {"PrivacyPolicy/tip", "Before you play, please read and accept our Terms of Service and Privacy Policy."},
        {"PrivacyPolicy/service/label", "Terms of Service"},
        {"PrivacyPolicy/policy/label", "Privacy Policy"},
        {"PrivacyPolicy/videoStr", "Accept"},
    };
    for (const auto& [path, english] : kEnglish) {
        const std::string shown = game().text(path);
        // An empty text would also differ from the English one, so it is ruled out first.
        EXPECT_FALSE(shown.empty()) << path;
        EXPECT_NE(shown, english) << path;
    }
}

TEST_F(Dialogs, TheTrackingNoticeSpeaksThePlayersLanguageAndSettlesConsent) {
    ASSERT_TRUE(game().home());
    globalData().setLanguage(static_cast<int>(Language::German));
    engine::notify(msg::kAtt);
    game().tap("board_de/AcceptBtn");
    // Accepting does not remove the notice at once. The link is tapped right after it and still
    // opens its page, and a second later the notice is gone.
    game().tap(*game().find("board_de/Privacy"));
    EXPECT_EQ(logCount("/privacy.html"), 1);
    EXPECT_TRUE(game().shows("AttLayer"));
    game().wait(1);
    EXPECT_FALSE(game().shows("AttLayer"));
    // Asks for the consent dialog once more. It must stay away, because accepting the notice has
    // settled consent too.
    sdkTool().m_gdprDialogPending = true;
    game().wait(1);
    EXPECT_FALSE(game().isOpen("PrivacyPolicy"));
}

TEST_F(Dialogs, TheTrackingNoticeHasABoardForEachLanguageThatBorrowedAnother) {
    ASSERT_TRUE(game().home());
    const struct {
        Language language;
        const char* board;
    } kBoards[] = {{Language::Italian, "board_it"},
                   {Language::Portuguese, "board_pt"},
                   {Language::Russian, "board_ru"},
                   {Language::TraditionalChinese, "board_hk"}};
    for (const auto& [language, board] : kBoards) {
        globalData().setLanguage(static_cast<int>(language));
        engine::notify(msg::kAtt);
        EXPECT_TRUE(game().shows(board)) << board;
        // Both boards that could be borrowed are checked, so showing the right one on top of
        // another does not pass.
        EXPECT_FALSE(game().shows("board_en") || game().shows("board_zh")) << board;
        game().tap(fmt::format("{}/AcceptBtn", board));
        game().wait(1.5f);
        // Stops the test if a notice stays, since it would spoil the check of the next language.
        ASSERT_FALSE(game().shows("AttLayer")) << board;
    }
}

TEST_F(Dialogs, TheTwentiethSolveAsksForStarsAndThreeLeadToTheReasons) {
    for (int level = 0; level < 20; ++level) {
        // Checked before each solve, so the question may come after the twentieth and not earlier.
        ASSERT_FALSE(game().isOpen("RateStars")) << level;
        ASSERT_TRUE(game().level("FLOW", 0, 0, level) && game().solve());
        game().wait(8);
    }
    ASSERT_TRUE(game().waitFor("RateStars") && game().tap("star3") && game().waitFor("RateStarsMail"));
    EXPECT_TRUE(store().get(key::kRatingAnswered));
    // The button stays hidden until a reason has been picked.
    EXPECT_FALSE(game().shows("RateStarsMail/ok"));
    game().tap("Node_tip3/Panel");
    // Picking a second reason replaces the first, so just one of them is sent.
    game().tap("Node_tip5/Panel");
    EXPECT_TRUE(game().shows("Node_tip5/selected") && !game().shows("Node_tip3/selected"));
    ASSERT_TRUE(game().tap("RateStarsMail/ok") && game().home());
    EXPECT_EQ(logCount(R"("TGAEvent","arguments":["Rate",{"Opinion":"1005"}])"), 1);
    // Three stars lead to the reasons and must not send the player to the store as well.
    EXPECT_EQ(logCount("rateAppSystem"), 0);
}

TEST_F(Dialogs, DismissingTheStarsPostponesThemAndFourLeadToTheStore) {
    ASSERT_TRUE(game().open("dialogs-rate"));
    // Puts the count at the threshold with the dialog already open. Leaving it unanswered sets the
    // count back to 0, so the question is postponed and not settled.
    globalData().m_levelsSolvedForPop = 20;
    ASSERT_TRUE(game().home());
    EXPECT_EQ(globalData().m_levelsSolvedForPop, 0);
    EXPECT_FALSE(store().get(key::kRatingAnswered));

    ASSERT_TRUE(game().open("dialogs-rate") && game().tap("star4") && game().waitFor("StartLayer"));
    EXPECT_EQ(logCount("rateAppSystem"), 1);
}

TEST_F(Dialogs, EachNewsEntryLeadsToItsGame) {
    std::string last;
    const auto note = [&last](const std::string& text) { last = text; };
    // Both notices write to the same text, so `last` holds the latest one whichever way it was
    // sent. The subscriptions are kept in locals, which last until the test ends.
    const auto toPackage = engine::subscribe(msg::kNewBoardToModel, note);
    const auto toTile = engine::subscribe(msg::kGotoItemInStart, note);

    // A new player has only the first of the three games, and not yet its new levels: none of them says it has new
    // levels to play.
    ASSERT_TRUE(game().home() && game().tap("TopLayer/news/1") && game().waitFor("News"));
    for (const char* panel : {"Panel_game1", "Panel_game2", "Panel_game3"}) {
        const auto* badge = game().find<engine::Label>(fmt::format("{}/new/text_newgame", panel));
        ASSERT_TRUE(badge) << panel;
        EXPECT_EQ(badge->text(), game_ui::localized("zy_locked")) << panel;
    }
    game().back();
    const std::pair<const char*, const char*> roads[] = {
        {"Panel_game2/play", "LOVE"}, {"Panel_game3/play", "SPLAT"}, {"Panel_game1/play", "FLOW"}};
    for (const auto& [button, notice] : roads) {
        ASSERT_TRUE(game().home() && game().tap("TopLayer/news/1") && game().waitFor("News") && game().tap(button));
        game().wait(1);
        EXPECT_EQ(last, notice);
    }
    EXPECT_TRUE(game().waitFor("LockGameNews"));

    // Opens the lock of package 8, so the same entry loses its locked badge and now leads to the
    // package itself.
    game_ui::locks().open(*game_ui::locks().find(globalData().getGameIndexByName("FLOW"), kExtensionMode, 8));
    ASSERT_TRUE(game().home() && game().tap("TopLayer/news/1") && game().waitFor("News"));
    EXPECT_NE(game().find<engine::Label>("Panel_game1/new/text_newgame")->text(), game_ui::localized("zy_locked"));
    game().tap("Panel_game1/play");
    game().wait(1);
    // The notice now carries mode and package as well, where the locked entry gave the name of the
    // game alone.
    EXPECT_EQ(last, "FLOW,1,8");
    EXPECT_TRUE(game().waitFor("SelectModelPackage"));
}

TEST_F(Dialogs, DeletingTakesNoMoreTapsAndWritesNothingBack) {
    earlierRun([](Driver& game) {
        ASSERT_TRUE(game.open("dialogs-delete") && game.tap("DeleteDataLayer/closeBtn"));
        store().set(key::kCoins, 4321);
        // Saves first, so that there is a file to delete and its absence later means something.
        ASSERT_TRUE(store().saveNow() && game.open("dialogs-delete") && game.tap("DeleteDataLayer/videoBtn"));
        // The back key comes after the answer and must not call the deletion off: the dialog is
        // still open when the game ends.
        game.back();
        EXPECT_TRUE(game.waitUntil("the end", quits));
        EXPECT_TRUE(game.isOpen("DeleteDataLayer"));
    });
    // Checked after the run is over, when a save made on the way out would have written the file
    // again.
    EXPECT_FALSE(file::exists(folder / core::kSaveFileName));
    EXPECT_EQ(game().ready() ? game().coins() : 0, 100);
}

TEST_F(Dialogs, TheLeaderboardShowsOneOfItsTwoListsAtATime) {
    ASSERT_TRUE(game().open("dialogs-ranking"));
    EXPECT_EQ(game().text("friends/#19/level"), "19");
    game().tap("bt1");
    // The list that was open must be hidden, not just covered by the other one.
    EXPECT_FALSE(game().shows("RankLayer/friends"));
    EXPECT_EQ(game().text("global/#3/rank_num"), "3");
    game().tap("bt2");
    EXPECT_TRUE(game().shows("RankLayer/friends") && !game().shows("RankLayer/global"));
}

}  // namespace
