/*
 * Tests the player's cloud save: logging in, uploading, asking for the age of the copy,
 * downloading it, and deleting everything from the privacy page. Two install folders share one
 * cloud folder, so loading the second one plays another device of the same account. The helpers
 * send a request, let the host run for a moment and then read the answer from the gateway's state.
 * Uploads need a permission flag, which a new login withdraws.
 */
#include "core/store/CCMyUserDefault.h"
#include "platform/desktop/CloudFile.h"
#include "platform/gateway/GatewayTest.h"

using namespace platform;
using testing::HasSubstr;

namespace {

struct Cloud : GatewayTest {
    void SetUp() override {
        start();
        logIn();
    }

    void logIn() {
        sdkTool().myLoginFB(LoginPlace::Home);
        answer(standin::kLoginPanel, "ok");
    }

    // Sets the coins as a mark to recognise the copy by. Whether the upload takes place is for the
    // caller to check, since an unforced one gives way to a newer copy.
    void upload(int coins, bool force = false) {
        store().set(key::kCoins, coins);
        sdkTool().setCanUpLoad(true);
        force ? sdkTool().forceUpLoadAndReset() : sdkTool().upLoadAndReset();
    }

    std::string metadata() {
        sdkTool().myGetFireBaseMetadata();
        host.wait(0.2f);
        // Keeps a failed request apart from an empty text, which is the answer for a damaged copy.
        return sdkTool().m_metadataState == Answer::Failed ? "failed" : sdkTool().m_metadataText;
    }

    CloudAge age() {
        sdkTool().myIsNeedDownloadFirebaseFile();
        host.tick();
        return sdkTool().getNeedDownLoad();
    }

    Download download() {
        sdkTool().myDownloadFirebaseFile(true);
        // The scene is replaced while the request is open, so the answer has to outlive the scene
        // that asked.
        changeScene();
        host.wait(0.3f);
        return sdkTool().m_downloadState;
    }

    const std::string copyPath = cloud / "tessarine/Game.dat.cloud";
};

TEST_F(Cloud, NothingIsUploadedAfterALoginUntilTheFlowAllowsIt) {
    EXPECT_TRUE(sdkTool().m_fbLoginSuccess);
    EXPECT_EQ(store().get(key::kLoginReward), key::kLoginRewardDue);
    // The permission is given before signing out and in again. The forced upload after that must
    // still do nothing, which shows that the login took it back.
    sdkTool().setCanUpLoad(true);
    sdkTool().mySignOutFB();
    logIn();
    sdkTool().forceUpLoadAndReset();
    // Without a copy the answer is a record of zeros, not a failure.
    EXPECT_EQ(metadata(), R"({"coin":"0","level":"0","cloudversion":"0"})");
    EXPECT_EQ(download(), Download::NoCopy);
    EXPECT_EQ(standin::eventCount("gga_facebook_login"), 1);
}

TEST_F(Cloud, ASecondInstallRestoresTheFirstOnesProgress) {
    upload(777);
    EXPECT_EQ(age(), CloudAge::NotNewer);

    load(second);
    EXPECT_EQ(age(), CloudAge::Failed) << "not logged in here";
    logIn();
    EXPECT_EQ(age(), CloudAge::Newer);
    EXPECT_THAT(metadata(), HasSubstr(R"("coin":"777","level":"1")"));
    ASSERT_EQ(download(), Download::Done);
    // Downloading only puts a file beside the save. The progress changes when the store reloads
    // from it, and the call after that settles the copy as taken over, so it no longer counts as
    // newer.
    ASSERT_TRUE(store().ReloadDataFromFile(writablePath(core::kDownloadedSaveFileName)));
    EXPECT_EQ(store().get(key::kCoins), 777);
    sdkTool().mySetFirebaseReplaceDataComplete();
    EXPECT_EQ(age(), CloudAge::NotNewer);
}

TEST_F(Cloud, OnlyAForcedUploadReplacesANewerCopy) {
    upload(1);
    load(second);
    logIn();
    // This install has not taken over the copy with 1 coin, so its plain upload is refused and the
    // copy keeps its 1. Forcing it writes 3, which in turn is newer for the first install.
    upload(2);
    EXPECT_THAT(metadata(), HasSubstr(R"("coin":"1")"));
    upload(3, true);
    EXPECT_THAT(metadata(), HasSubstr(R"("coin":"3")"));
    load(home);
    EXPECT_EQ(age(), CloudAge::Newer);
}

TEST_F(Cloud, TheAutomaticUploadWaitsForFiveMinutesAndASolvedLevel) {
    sdkTool().setCanUpLoad(true);
    // Over five minutes have passed, but no level is solved, so nothing is written. Once the level
    // is reported, a single tick is enough.
    host.wait(310);
    EXPECT_FALSE(file::exists(copyPath));
    sdkTool().setPassLevelUpLoad(true);
    host.tick();
    EXPECT_TRUE(file::exists(copyPath));

    // Removing the copy makes a new upload visible. A level is solved again, but 290 seconds are
    // fewer than the 300 needed.
    ASSERT_TRUE(file::remove(copyPath));
    sdkTool().setPassLevelUpLoad(true);
    host.wait(290);
    EXPECT_FALSE(file::exists(copyPath));
}

TEST_F(Cloud, OfflineEveryQuestionFails) {
    upload(5);
    const std::string good = *file::read(copyPath);
    overrideSetting("standin.online", "off");
    upload(6);
    EXPECT_EQ(*file::read(copyPath), good);
    EXPECT_EQ(metadata(), "failed");
    EXPECT_EQ(age(), CloudAge::Failed);
    EXPECT_EQ(download(), Download::Failed);
    EXPECT_FALSE(file::exists(writablePath(core::kDownloadedSaveFileName)));
}

TEST_F(Cloud, ADamagedCopyIsPassedOnAsNewerAndUnreadableAndOnlyAForcedUploadReplacesIt) {
    upload(5);
    const std::string good = *file::read(copyPath);
    std::string flipped = good;
    flipped.back() ^= 1;
    // One flipped bit at the end, a copy cut in half, and an empty file. Each is left as it is by
    // a plain upload and arrives as an empty download marked Done, so the caller must judge the
    // content.
    for (const std::string& bytes : {flipped, good.substr(0, good.size() / 2), std::string()}) {
        ASSERT_TRUE(file::write(copyPath, bytes));
        upload(6);
        EXPECT_EQ(*file::read(copyPath), bytes);
        EXPECT_EQ(metadata(), "");
        EXPECT_EQ(age(), CloudAge::Newer);
        EXPECT_EQ(download(), Download::Done);
        EXPECT_EQ(*file::read(writablePath(core::kDownloadedSaveFileName)), "");
    }
    sdkTool().setCanUpLoad(true);
    sdkTool().forceUpLoadAndReset();
    EXPECT_THAT(metadata(), HasSubstr(R"("coin":"6")"));
}

TEST_F(Cloud, NewsIsFetchedOnceForEachVersionAndNotOffline) {
    overrideSetting("standin.news_version", "3");
    overrideSetting("standin.news_text", "New levels");
    const auto askForNews = [this] {
        sdkTool().mygetFireBaseInfoboxVersion();
        sdkTool().mygetFireBaseInfoboxUpdate();
        host.tick();
        return std::pair(sdkTool().m_infoboxVersionState, sdkTool().m_infoboxState);
    };
    // The failed attempt must not use up the version: back online it is still Outdated and the
    // text arrives. Only then does asking again give Current.
    overrideSetting("standin.online", "off");
    EXPECT_EQ(askForNews(), std::pair(InfoboxVersion::Current, Answer::Failed));
    overrideSetting("standin.online", "on");
    EXPECT_EQ(askForNews(), std::pair(InfoboxVersion::Outdated, Answer::Received));
    EXPECT_EQ(sdkTool().m_infoboxText, "New levels");
    EXPECT_EQ(askForNews().first, InfoboxVersion::Current);
}

TEST_F(Cloud, ADoubleClickOnDeleteDoesNotConfirmIt) {
    upload(777);
    sdkTool().openChoiceWeb();
    host.wait(1);
    const auto tap = [this](const char* panel, const char* button) {
        const engine::Node& node = engine::Stage::get().overlay().get(panel).get(button);
        // Taps the middle of the button, with no waiting of its own, so the pauses between the
        // taps are just those written below.
        host.tap(node.toWorld({node.size().width / 2, node.size().height / 2}));
    };
    tap(standin::kPrivacyPanel, "delete");
    // The confirmation ignores a tap 0.3 seconds after it was called up and accepts one at 0.6.
    // The same button is tapped both times; only the time differs.
    host.wait(0.3f);
    tap(standin::kDeletePanel, "ok");
    EXPECT_EQ(store().get(key::kCoins), 777);
    host.wait(0.3f);
    tap(standin::kDeletePanel, "ok");
    host.tick();
    EXPECT_FALSE(store().findKey(key::kCoins.name));
}

TEST(CloudFile, NamesCannotLeaveTheCloudFolder) {
    // The folder must be one plain name: empty, parent, absolute and nested paths give no
    // location. The last check does the same for the file name taken from the save's path.
    for (const char* folder : {"", "..", "../up", "/etc", "a/b"}) {
        EXPECT_FALSE(desktop::CloudFile::locate("/cloud", folder, "/home/Game.dat")) << folder;
    }
    EXPECT_FALSE(desktop::CloudFile::locate("/cloud", "game", "/home/.."));
}

TEST_F(Cloud, DeletingOnThePrivacyPageLeavesNothingAndEndsTheApplication) {
    upload(777);
    // Leaves a picture in the writable folder, so that the deletion has more than the save to
    // clear; its absence is checked at the end.
    sdkTool().myTakeScreenshot_Ingame();
    sdkTool().openChoiceWeb();
    answer(standin::kPrivacyPanel, "mail");
    EXPECT_EQ(standin::logCount("Tessarine_ANDROID_1.0_PrivacyFeedBack"), 1);
    answer(standin::kPrivacyPanel, "delete");
    answer(standin::kDeletePanel, "cancel");
    EXPECT_THAT(globalData().m_openLayers, ElementsAre("choiceLayer"));
    EXPECT_TRUE(file::exists(copyPath));

    answer(standin::kPrivacyPanel, "delete");
    answer(standin::kDeletePanel, "ok");
    EXPECT_THAT(globalData().m_openLayers, IsEmpty());
    // Even a forced upload after the deletion must not bring the copy back, which the missing file
    // below confirms. The application quits only after a delay, so there is time for such a call.
    upload(888, true);
    EXPECT_FALSE(engine::Stage::get().quitRequested());
    host.wait(2);
    EXPECT_TRUE(engine::Stage::get().quitRequested());

    // Reads the install again as a new start would: logged out and with the 100 coins of a new
    // player.
    load(home);
    EXPECT_FALSE(file::exists(copyPath));
    EXPECT_FALSE(file::exists(writablePath("tessarineAsk.png")));
    EXPECT_FALSE(sdkTool().myIsLogIn());
    EXPECT_EQ(store().get(key::kCoins), 100);
}

}  // namespace
