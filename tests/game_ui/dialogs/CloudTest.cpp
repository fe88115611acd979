#include <gmock/gmock.h>

#include "app/CloudChecks.h"
#include "base/FileIO.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "game_ui/dialogs/cloud/CloudDataManager.h"
#include "platform/MySdkTool.h"
#include "platform/desktop/CloudFile.h"
#include "platform/gateway/Accounts.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/SpoiledAsset.h"
#include "support/standin/StandInDriver.h"

namespace {

using core::store;
using drive::Driver;
using game_ui::CloudDataManager;
using game_ui::globalData;
using game_ui::localized;
using testing::HasSubstr;

constexpr int kNewPlayerCoins = 100;
constexpr int kReward = 100;
// Unlike 100 for a new player and 200 after the reward, so an amount on the screen shows which
// save it came from.
constexpr int kOtherCoins = 777;

/// This install, and another that shares its cloud folder.
class Cloud : public GameTest {
protected:
    // Set in the constructor, so that it already holds for the run that the constructor of a
    // derived fixture starts.
    Cloud() { core::overrideSetting("standin.cloud_folder", cloud.path()); }

    // Both installs keep the same cloud folder and differ only in their data folder. The folder of
    // this install is put back afterwards, so the next run is again its own.
    void onOtherInstall(const Run& run) {
        options.dataDir = other.path();
        earlierRun(run);
        options.dataDir = folder.path();
    }

    /// The other install leaves a copy with `kOtherCoins` and one level passed.
    void uploadFromOtherInstall() {
        onOtherInstall([this](Driver& game) {
            skipStartPopups();
            ASSERT_TRUE(game.level("FLOW", 0, 0, 0) && game.solve());
            // Set below the target by the reward that follows the login: 677 + 100 = 777.
            store().set(key::kCoins, kOtherCoins - kReward);
            logIn();
            takeReward();
        });
    }

    void logIn() {
        ASSERT_TRUE(game().open("settings-page") && game().tap("SetLayer/login/button"));
        standin::answer(game().host(), standin::kLoginPanel, "ok");
    }

    // The first tap picks a save and the second confirms it; nothing is replaced on the strength
    // of the first alone.
    void choose(const char* button) { ASSERT_TRUE(game().tap(button) && game().tap("CloudConfirmDialog/yesBt")); }

    void waitForEnd() {
        // The flow lives in one layer, so it has ended when that layer has gone. The wait after it
        // gives time to whatever the flow held back.
        ASSERT_TRUE(game().waitUntil("the flow to end", [&] { return !game().isOpen("CloudDataManager"); }));
        game().wait(3);
    }

    // The back key closes the reward, and the flow ends after it. Use this where a reward is
    // expected, since it fails when none appears.
    void takeReward() {
        ASSERT_TRUE(game().waitFor("GetCoinsLayer"));
        game().back();
        waitForEnd();
    }

    /// Waits for the offer to replace a damaged copy, and puts it off.
    void putOffTheOffer() {
        ASSERT_TRUE(game().waitUntil("the offer", [&] {
            // Asks first whether the text is shown, so that it is not read before the dialog
            // exists.
            return game().shows("CloudChoiceDialog/text") &&
                   game().text("CloudChoiceDialog/text") == localized("cloud_damaged");
        }));
        game().wait(1);
        game().tap("cloudBt");
    }

    void dismissError(const char* textKey = "nexerror_2") {
        ASSERT_TRUE(game().waitUntil("the error", [&] { return game().shows("CloudErrorDialog"); }));
        EXPECT_EQ(game().text("CloudErrorDialog/text"), localized(textKey));
        game().tap("CloudErrorDialog/ok");
    }

    /// Lets the upload come due that follows a solved level and five minutes of play.
    void playPastAnUpload() {
        // Stands for a solved level. The wait is 5 * 60 + 1 = 301 seconds, just past the interval,
        // and the cleared flag proves that the upload came due even where it was then refused.
        sdkTool().setPassLevelUpLoad(true);
        game().wait(301);
        ASSERT_FALSE(sdkTool().getPassLevelUpLoad());
    }

    /// Neither the automatic upload nor a forced one changes the cloud copy.
    void expectUploadsForbidden(std::int64_t revision) {
        // Both ways of uploading are tried before the revision is compared, so neither can hide
        // behind the other.
        playPastAnUpload();
        sdkTool().forceUpLoadAndReset();
        EXPECT_EQ(copy().revision, revision);
    }

    standin::CloudFile place() const {
        return *standin::CloudFile::locate(cloud.path(), platform::account::kCloudFolder, core::kSaveFileName);
    }
    // Only for when a copy is there, since the result of the read is dereferenced at once. Ask
    // `place().exists()` where it may be missing.
    standin::CloudCopy copy() const { return *place().read(); }
    // Gives the new revision, which a test later hands to `expectUploadsForbidden`.
    std::int64_t replaceCopy(const std::string& metadata, const std::string& save) const {
        return *place().write(metadata, save, 0, true);
    }
    // The amount is text in the metadata, and the quotes around it keep 77 from matching 777.
    static std::string coinsOf(int coins) { return fmt::format(R"("coin":"{}")", coins); }

    TempFolder cloud;
    TempFolder other;
};

TEST_F(Cloud, AFirstLoginPaysOnceAndUploads) {
    logIn();
    takeReward();
    EXPECT_EQ(game().coins(), kNewPlayerCoins + kReward);
    EXPECT_THAT(copy().metadata, HasSubstr(coinsOf(game().coins())));

    EXPECT_EQ(game().text("SetLayer/login/btstr"), "Log out");
    ASSERT_TRUE(game().tap("SetLayer/#1") && game().tap("LogoutTip/ok") && game().waitFor("SetLayer"));
    EXPECT_EQ(game().text("SetLayer/login/btstr"), "Log in");
    logIn();
    // The first login left a copy in the cloud, so the second one asks which save to keep. The
    // coins stay at 200 because the reward is not paid again.
    choose("localBt");
    waitForEnd();
    EXPECT_EQ(game().coins(), kNewPlayerCoins + kReward);
}

TEST_F(Cloud, ASecondInstallSeesBothSavesAndRestoresTheCloudOne) {
    uploadFromOtherInstall();
    logIn();
    ASSERT_TRUE(game().tap("localBt"));
    EXPECT_EQ(game().text("CloudConfirmDialog/lcoins"), "100");
    // Refusing the confirmation leads back to the choice, where both saves are still shown and
    // nothing has been replaced.
    ASSERT_TRUE(game().tap("noBt") && game().ready());
    game().back();
    EXPECT_EQ(game().text("cloud/ccoins"), "777");
    EXPECT_EQ(game().text("local/lcoins"), "100");

    choose("cloudBt");
    waitForEnd();
    EXPECT_EQ(game().coins(), kOtherCoins);
    ASSERT_TRUE(game().open("settings-medals"));
    // The one level passed is the one from the other install, so progress was restored along with
    // the coins.
    EXPECT_EQ(game().text("DetailsLayer/total/num"), "1/13600");
    ASSERT_TRUE(game().home()) << "the back key works";
    EXPECT_EQ(game().text("TopLayer/money"), std::to_string(game().coins()));

    // A new amount that must reach the cloud shows that a finished restore allows uploads again.
    store().set(key::kCoins, 5);
    playPastAnUpload();
    EXPECT_THAT(copy().metadata, HasSubstr(coinsOf(5)));
}

TEST_F(Cloud, ARestoreFromTheLevelCompleteScreenKeepsNothingOfThatLevel) {
    uploadFromOtherInstall();
    ASSERT_TRUE(game().level("BLOCKS", 0, 0, 0) && game().solve());
    sdkTool().myLoginFB(platform::LoginPlace::CloudTip);
    standin::answer(game().host(), standin::kLoginPanel, "ok");
    // The panel below sets `m_ifClick` while the choice is still opening.
    game().wait(3);
    choose("cloudBt");
    waitForEnd();
    // The level and its complete screen must be gone, because they belong to the save that was
    // replaced.
    EXPECT_THAT(game().layers(), testing::ElementsAre("StartLayer"));
    EXPECT_EQ(game().coins(), kOtherCoins);
    // The level solved here in BLOCKS is lost, while the one from the cloud copy in FLOW counts: 0
    // passed there and 1 of 50 below.
    EXPECT_EQ(game().text("BLOCKS/passlevel").substr(0, 2), "0/");
    EXPECT_TRUE(game().tap("SelectGame/FLOW") && game().waitFor("SelectModelPackage"));
    EXPECT_EQ(game().text("package0/text"), "1/50");
}

TEST_F(Cloud, ARewardThatIsDueInTheRestoredCopyIsPaidAfterTheRebuild) {
    onOtherInstall([this](Driver&) {
        logIn();
        takeReward();
        // Marks the reward as owed again in the save that goes up. The install that restores it
        // therefore has to pay on top: 777 + 100 = 877.
        store().set(key::kLoginReward, key::kLoginRewardDue);
        store().set(key::kCoins, kOtherCoins);
        // Uploads at once, since this run ends before the timed upload would come due.
        sdkTool().forceUpLoadAndReset();
    });
    logIn();
    choose("cloudBt");
    ASSERT_TRUE(game().waitUntil("the reward", [&] { return game().isOpen("GetCoinsLayer"); }));
    game().wait(2);
    takeReward();
    EXPECT_EQ(game().coins(), kOtherCoins + kReward);
}

TEST_F(Cloud, KeepingTheLocalSaveReplacesTheCopyWhichTheOtherInstallIsThenOffered) {
    uploadFromOtherInstall();
    earlierRun([this](Driver&) {
        logIn();
        choose("localBt");
        takeReward();
    });
    // The local save had 100 coins and gained 100 at login, and the copy with 777 is gone.
    EXPECT_THAT(copy().metadata, HasSubstr(coinsOf(kNewPlayerCoins + kReward)));

    options.dataDir = other.path();
    // A day later in seconds, so that the daily reward is due as well and has to queue behind the
    // choice.
    options.date += 24 * 3600;
    ASSERT_TRUE(game().waitUntil("the choice", [&] { return game().shows("cloudBt"); }));
    // The other install is still logged in, so it is asked at its start without a new login.
    EXPECT_EQ(game().text("cloud/ccoins"), "200");
    expectUploadsForbidden(copy().revision);

    EXPECT_FALSE(game().isOpen("EveryDayCoins")) << "the day's reward waits for the choice";
    choose("localBt");
    EXPECT_TRUE(game().waitFor("EveryDayCoins"));
}

TEST_F(Cloud, NothingIsUploadedWhileTheChoiceIsOpen) {
    uploadFromOtherInstall();
    const auto revision = copy().revision;
    logIn();
    // More than five minutes pass here with the choice left unanswered, and it must still be open
    // afterwards.
    expectUploadsForbidden(revision);
    EXPECT_TRUE(game().shows("cloudBt"));
}

TEST_F(Cloud, AStartWithNoNewerCopyAsksNothingAndGoesOnUploading) {
    uploadFromOtherInstall();
    // This install made the copy itself, so its start finds nothing newer and has no reason to
    // ask.
    options.dataDir = other.path();
    ASSERT_TRUE(game().home());
    store().set(key::kCoins, 5);
    playPastAnUpload();
    EXPECT_THAT(copy().metadata, HasSubstr(coinsOf(5)));
}

TEST_F(Cloud, ACloudThatIsSwitchedOffEndsTheFlowWithoutUploads) {
    uploadFromOtherInstall();
    const auto revision = copy().revision;
    // Set after the other install has uploaded, so there is a copy that the flow must neither
    // offer nor replace.
    core::overrideSetting("remote.cloudopen", "2");
    logIn();
    takeReward();
    expectUploadsForbidden(revision);
}

TEST_F(Cloud, SilenceEndsInTheErrorAfterTenSecondsAndStillPays) {
    uploadFromOtherInstall();
    const auto revision = copy().revision;
    core::overrideSetting("standin.cloud.silent", "on");
    logIn();
    // Stops just short of the ten seconds. The back key must not end the wait early, and one more
    // second, 10.5 in all, brings the error.
    game().wait(9.5f);
    game().back();
    EXPECT_FALSE(game().shows("CloudErrorDialog"));
    game().wait(1);
    EXPECT_TRUE(game().shows("CloudErrorDialog"));
    dismissError();
    takeReward();
    EXPECT_EQ(game().coins(), kNewPlayerCoins + kReward);
    // The cloud answers again, yet uploads stay forbidden, because the flow never learned what the
    // copy holds.
    core::overrideSetting("standin.cloud.silent", "off");
    expectUploadsForbidden(revision);
}

TEST_F(Cloud, AFailedDownloadLosesNeitherSave) {
    uploadFromOtherInstall();
    const standin::CloudCopy whole = copy();
    std::string flipped = whole.save;
    // Changes a single bit in the middle, so the save keeps its length and only its content is
    // damaged.
    flipped[flipped.size() / 2] ^= 0x40;

    // The copies are an empty one, two cut short and one altered. The metadata stays whole, so the
    // choice is offered each time and only the download can find the damage.
    for (const std::string& save : {{}, whole.save.substr(0, 64), whole.save.substr(0, 75), flipped}) {
        const auto revision = replaceCopy(whole.metadata, save);
        logIn();
        // Read before the reward can be taken. It is owed in the first round alone, so the coins
        // stay at 200 in each round.
        const bool first = store().get(key::kLoginReward) == key::kLoginRewardDue;
        choose("cloudBt");
        putOffTheOffer();
        first ? takeReward() : waitForEnd();
        EXPECT_EQ(game().coins(), kNewPlayerCoins + kReward);
        expectUploadsForbidden(revision);
        // Logs out, so that the next round goes through the whole login with its own copy.
        sdkTool().mySignOutFB();
    }
}

TEST_F(Cloud, ACopyThatGoesBadJustBeforeTheRebuildShowsTheErrorToo) {
    ASSERT_TRUE(game().home());
    // Asks for the rebuild although this new install has downloaded no save. The error must come
    // up, and the game must go on with the save it has.
    sdkTool().setReloadGame(true);
    dismissError();
    EXPECT_TRUE(game().home());
}

TEST_F(Cloud, ADownloadThatBringsNoFileIsNotMistakenForAnEarlierOne) {
    uploadFromOtherInstall();
    // Leaves a whole save where a download would land. If it were taken for the new one, the count
    // at the end would be 1 level and not 0.
    ASSERT_TRUE(file::write(folder / core::kDownloadedSaveFileName, copy().save));
    logIn();
    ASSERT_TRUE(game().tap("cloudBt"));
    // Silenced between choice and confirmation: the choice needs an answer from the cloud, the
    // download must not get one.
    core::overrideSetting("standin.cloud.silent", "on");
    game().tap("yesBt");
    // Reports the download as done although it brought no file.
    sdkTool().m_downloadState = platform::Download::Done;
    putOffTheOffer();
    EXPECT_EQ(globalData().getAllPassLevel(), 0);
}

TEST_F(Cloud, ADownloadThatNeverEndsIsCancelled) {
    uploadFromOtherInstall();
    logIn();
    ASSERT_TRUE(game().tap("cloudBt"));
    core::overrideSetting("standin.cloud.silent", "on");
    game().tap("yesBt");
    // The cloud never answers, so the error can only come from the flow giving up by itself.
    dismissError();
    takeReward();
    EXPECT_EQ(game().coins(), kNewPlayerCoins + kReward);
}

TEST_F(Cloud, ACopyThatHasGoneByTheDownloadLeavesUploadsForbidden) {
    uploadFromOtherInstall();
    logIn();
    // The copy vanishes between the choice and its confirmation. The flow still pays, but it must
    // not take the gap for an empty cloud and fill it.
    ASSERT_TRUE(game().tap("cloudBt") && place().remove() && game().tap("yesBt"));
    takeReward();
    playPastAnUpload();
    EXPECT_FALSE(place().exists());
}

TEST_F(Cloud, AChoiceThatCannotBeShownEndsTheFlowWithoutUploads) {
    const auto revision = replaceCopy(R"({"coin":"9","level":"9","cloudversion":"1"})", "save");
    // Spoils the layout of the choice, so the flow has to end without an answer from the player.
    // That counts as undecided, and the copy stays untouched.
    const SpoiledAsset spoiled("beta3.1/cloudChoose.csb");
    const LogCapture log;
    logIn();
    takeReward();
    expectUploadsForbidden(revision);
}

TEST_F(Cloud, GarbledMetadataIsNoEmptyCopy) {
    // The amounts cannot be read as numbers. Taking this for no copy at all would let the login
    // upload over it, so it has to count as damaged.
    const auto revision = replaceCopy(R"({"coin":"?","level":"?","cloudversion":"1"})", "save");
    logIn();
    putOffTheOffer();
    takeReward();
    expectUploadsForbidden(revision);
}

TEST_F(Cloud, ACopyFromANewerVersionPromptsOnceADayAndIsLeftAlone) {
    // The other tests write version 1 here; a higher one marks a save this game must not read or
    // replace.
    const auto revision = replaceCopy(R"({"coin":"9","level":"9","cloudversion":"2"})", "save");
    logIn();
    ASSERT_TRUE(game().tap("OnlyTextTipLayer/ok"));
    takeReward();
    EXPECT_EQ(standin::logCount("rateAppSystem"), 1);

    sdkTool().mySignOutFB();
    logIn();
    // The same day brings no second prompt, so the flow ends by itself with nothing to tap.
    waitForEnd();
    expectUploadsForbidden(revision);
    // The newer save must not even have been downloaded.
    EXPECT_FALSE(file::exists(folder / core::kDownloadedSaveFileName));
}

TEST_F(Cloud, OfflineTheLoginShowsItsErrorAndNothingIsUploaded) {
    ASSERT_TRUE(game().open("settings-page"));
    // Goes offline once the page is open, so that only the login meets the missing network.
    core::overrideSetting("standin.online", "off");
    game().tap("SetLayer/login/button");
    dismissError("loginfail");
    waitForEnd();
    playPastAnUpload();
    EXPECT_FALSE(place().exists());
    EXPECT_EQ(game().coins(), kNewPlayerCoins);
}

TEST_F(Cloud, TheSecondProviderTimesOutAndALoginMeanwhileWaitsItsTurn) {
    ASSERT_TRUE(game().home());
    // The login flags are set by hand in place of a provider's answer, and the game picks them up
    // as it runs.
    sdkTool().m_appleLoginSuccess = true;
    game().wait(1);
    sdkTool().m_fbLoginFail = true;
    // Adds a second flow while the first is still waiting. The list below shows just one, so the
    // second has to hold back until the first has shown its error and ended.
    game().mainLayer().addChild(CloudDataManager::create())->setFbLoginState();
    game().wait(1);
    EXPECT_THAT(game().layers(), testing::ElementsAre("StartLayer", "CloudDataManager"));
    dismissError();
    game().wait(2);
    // The error of the login that waited follows only now, with its own text.
    EXPECT_EQ(game().text("CloudErrorDialog/text"), localized("loginfail"));
    game().back();
    waitForEnd();
}

TEST_F(Cloud, DeletingTheDataEndsTheGameAndLeavesNothingHereOrThere) {
    // Deleting ends the game, so it happens in a run of its own and a fresh start is checked
    // afterwards.
    earlierRun([this](Driver& game) {
        logIn();
        takeReward();
        // Makes sure there is a copy to delete, or its absence below would prove nothing.
        ASSERT_TRUE(place().exists() && game.tap("SetLayer/#7"));
        standin::answer(game.host(), standin::kPrivacyPanel, "delete");
        standin::answer(game.host(), standin::kDeletePanel, "ok");
        EXPECT_TRUE(game.waitUntil("the end", [] { return engine::Stage::get().quitRequested(); }));
    });
    EXPECT_FALSE(place().exists());
    ASSERT_TRUE(game().home());
    EXPECT_EQ(game().coins(), kNewPlayerCoins);
    EXPECT_FALSE(sdkTool().myIsLogIn());
}

// Starts from an install that has already passed 25 levels and never logged in, which is what
// brings up the invitation at the next start.
class Invitation : public Cloud {
protected:
    Invitation() {
        earlierRun([](Driver& game) {
            game.home();
            skipStartPopups();
            for (int level = 0; level < 25; ++level) globalData().setGamePassLevelNew(0, 0, 0, level);
        });
    }

    // Answers false when the time runs out, because one test expects the panel not to come.
    bool waitForPanel() {
        return game().host().waitUntil([&] { return game().shows("AskLoginPanel"); }, 10);
    }
};

TEST_F(Invitation, ADoubleTapStartsOneLogin) {
    ASSERT_TRUE(waitForPanel());
    game().wait(2);
    EXPECT_TRUE(game().shows("bouns"));
    // Keeps the first login pending, so the second tap falls in the middle of it.
    core::overrideSetting("standin.login.silent", "on");
    const int events = standin::eventCount("gga_facebook_login");
    // Taken before the first tap, so that both taps hit the same point whatever becomes of the
    // button.
    const Vec2 button = game().find("yesBt")->worldBounds().center();
    game().tap(button);
    const int afterOneTap = standin::eventCount("gga_facebook_login");
    game().tap(button);
    // The first check proves that the event is counted at all; without it the equality below would
    // also hold if no tap worked.
    EXPECT_GT(afterOneTap, events);
    EXPECT_EQ(standin::eventCount("gga_facebook_login"), afterOneTap);
    waitForEnd();
}

TEST_F(Invitation, LoggingInFromItPaysTheBonus) {
    ASSERT_TRUE(waitForPanel() && game().tap("yesBt"));
    standin::answer(game().host(), standin::kLoginPanel, "ok");
    takeReward();
    EXPECT_THAT(copy().metadata, HasSubstr(coinsOf(kNewPlayerCoins + kReward)));
}

TEST_F(Invitation, OnceRefusedItNeverComesAgain) {
    earlierRun([this](Driver& game) {
        ASSERT_TRUE(waitForPanel() && game.tap("notBt"));
        waitForEnd();
    });
    // A day later, so that a limit of once a day cannot be what keeps the panel away.
    options.date += 24 * 3600;
    EXPECT_FALSE(waitForPanel());
}

class Infobox : public Cloud {
protected:
    /// Runs the check as at start-up. True when it shows the box.
    bool check(int version, const std::string& text) {
        core::overrideSetting("remote.infoboxopen", "1");
        core::overrideSetting("standin.news_version", std::to_string(version));
        core::overrideSetting("standin.news_text", text);
        game().home();
        globalData().setGamePassLevelNew(0, 0, 0, 0);
        // Clears the mark that the start-up check has run, so that one test can call this several
        // times in the same game.
        sdkTool().setifDoOnceLoad(false);
        app::checkInfoboxUpdate(game().mainLayer());
        game().wait(2);
        return game().isOpen("InfoboxUpdate");
    }
};

TEST_F(Infobox, ShowsEachVersionOnceAndThenTheCloudCheckRuns) {
    ASSERT_TRUE(check(3, R"({"2":"Second","1":"First","3":""})"));
    // The entries arrive as 2, 1, 3 and the third is empty, so two paragraphs remain. Heights grow
    // upwards, so the first must have the larger y.
    const auto& paragraphs = game().find("InfoboxUpdate/paragraph")->parent()->children();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_GT(paragraphs[0]->bounds().y, paragraphs[1]->bounds().y);
    game().tap("InfoboxUpdate/ok");
    waitForEnd();
    EXPECT_TRUE(sdkTool().getifDoOnceLoad());

    // Version 3 has been shown already, so nothing comes up. Version 4 is new and opens the box
    // even though its list has no text.
    EXPECT_FALSE(check(3, "{}"));
    ASSERT_TRUE(check(4, "[]"));
    EXPECT_FALSE(game().shows("paragraph"));
    game().back();
    waitForEnd();
}

TEST_F(Infobox, ALongTextScrollsAndLeavesTheButtonsOnTheScreen) {
    // One word of 20,000 letters gives no space to break at and must still wrap and scroll. The
    // doubled braces come out as single ones in the JSON.
    ASSERT_TRUE(check(1, fmt::format(R"({{"1":"{}"}})", std::string(20'000, 'W'))));
    const auto& body = *game().find<engine::ScrollView>("InfoboxUpdate/body");
    EXPECT_GT(body.innerSize().height, body.size().height);
    EXPECT_TRUE(game().shot(folder / "long.png"));
    EXPECT_GT(game().find("InfoboxUpdate/ok")->worldBounds().y, 0);
    game().tap("InfoboxUpdate/close");
    waitForEnd();
}

TEST_F(Infobox, SilenceShowsNothingAndLetsTheGameGoOn) {
    core::overrideSetting("standin.news.silent", "on");
    EXPECT_FALSE(check(1, "{}"));
    waitForEnd();
    // The mark is set although no news came, so silence does not keep the cloud check from
    // running.
    EXPECT_TRUE(sdkTool().getifDoOnceLoad());
}

}  // namespace
