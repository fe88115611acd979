/*
 * Covers what leaves the game on a computer: shared pictures and texts, notices, reminders and
 * analytics events. Tests set overrides before `start()`, act through `sdkTool()`, and then read
 * the result from picture files, the captured log or the event log. Failure cases block a file or
 * folder on purpose and expect the text to go out all the same.
 */
#include <filesystem>

#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Stage.h"
#include "platform/desktop/EventLog.h"
#include "platform/gateway/GatewayTest.h"

using namespace platform;
using standin::logCount;

namespace {

struct Sharing : GatewayTest {
    // Reads just the header. A missing or unreadable picture gives 0 by 0, which fails the
    // comparison and shows up as a size.
    static std::pair<int, int> sizeOf(const char* picture) {
        const auto header = engine::Image::readHeader(writablePath(picture));
        return header ? std::pair(header->width, header->height) : std::pair(0, 0);
    }
};

TEST_F(Sharing, AScreenSavesItsPictureOnceAndAFriendSeesThePlayArea) {
    start();
    sdkTool().myShareApp("Look!");
    sdkTool().myShareApp("Look!", scene.get());
    // Still the square picture of the first share: the second one, though given a scene, reuses
    // what is saved. Both texts are logged.
    EXPECT_EQ(sizeOf("tessarine.png"), std::pair(975, 975));
    EXPECT_EQ(logCount("Look! https://"), 2);
    EXPECT_TRUE(standin::shows(standin::kNotice));

    // While this flag is set no new picture is taken. Clearing it lets the next share replace the
    // file, now in the size the scene gives.
    globalData().m_ifSharePicSaved = false;
    sdkTool().myShareApp("Look!", scene.get());
    EXPECT_EQ(sizeOf("tessarine.png"), std::pair(907, 713));
    sdkTool().myTakeScreenshot_Ingame();
    EXPECT_EQ(sizeOf("tessarineAsk.png"), std::pair(540, 798));
}

TEST_F(Sharing, TheTextIsSharedEvenWithoutItsPicture) {
    overrideSetting("ads", "on");
    overrideSetting("standin.banner_height", "1700");
    start();
    // A folder under the picture's own name keeps a file from being written there.
    ASSERT_TRUE(file::makeFolder(writablePath("tessarine.png")));
    const LogCapture log;
    sdkTool().myShareApp("Look!");
    sdkTool().myTakeScreenshot_Ingame();
    // Two calls give two problems and still two shares, so a failed picture costs one log entry
    // and not the share.
    EXPECT_EQ(log.problems().size(), 2u);
    EXPECT_EQ(logCount("shareAppAllUrl"), 2);
}

TEST_F(Sharing, OnThisComputerAShareKeepsThePictureInThePicturesFolderAndSaysWhere) {
    const TempFolder pictures;
    overrideSetting("standin.pictures", pictures.path() + "/Pictures");
    start();
    // False when no notice is up or it has no title, so a missing notice fails the test without a
    // crash.
    const auto noticeSays = [](const std::string& key) {
        const engine::Node* notice = engine::Stage::get().overlay().child(standin::kNotice);
        const auto* title = notice ? notice->find<engine::Label>("title") : nullptr;
        return title && title->text() == game_ui::localized(key);
    };
    sdkTool().myShareApp("Look!", scene.get());
    sdkTool().myShareApp("Look!", scene.get());
    const std::string first = pictures.path() + "/Pictures/zephyrnook-1.png";
    const Result<std::string> kept = file::read(first);
    const Result<std::string> shared = file::read(writablePath("tessarine.png"));
    ASSERT_TRUE(kept && shared);
    EXPECT_EQ(*kept, *shared);
    // The game's own picture is reused, but each share adds a numbered copy to the folder: -1,
    // then -2.
    EXPECT_TRUE(file::exists(pictures.path() + "/Pictures/zephyrnook-2.png")) << "a later share keeps the first";
    EXPECT_TRUE(noticeSays("standin_saved"));

    sdkTool().myTakeScreenshot_Ingame();
    EXPECT_TRUE(noticeSays("standin_ask"));
    // Asking a friend shows a notice of its own and adds no third copy.
    EXPECT_FALSE(file::exists(pictures.path() + "/Pictures/zephyrnook-3.png"));
}

TEST_F(Sharing, APicturesFolderThatCannotBeMadeStillSharesTheText) {
    const TempFolder pictures;
    // A plain file sits where the folder should go, so the folder cannot be made.
    ASSERT_TRUE(file::write(pictures.path() + "/taken", "a file"));
    overrideSetting("standin.pictures", pictures.path() + "/taken");
    start();
    const LogCapture log;
    sdkTool().myShareApp("Look!", scene.get());
    EXPECT_EQ(logCount("Look! https://"), 1);
    EXPECT_TRUE(log.contains("The picture stays unsaved"));
}

using Device = GatewayTest;

TEST_F(Device, MinimisingCountsAsTheHomeKey) {
    start();
    host.enterBackground();
    sdkTool().handlePendingResults();
    EXPECT_TRUE(globalData().m_ifBackFromHomeKey);
}

TEST_F(Device, ReminderTextsAreFilledAndNeverUsedAsFormats) {
    start();
    store().set(key::kNotificationsOn, true);
    // In this raw string \r\n are four typed characters. The gateway turns them into a real line
    // break and puts the game's name in the first %s; %n, the second %s and %d come out as they
    // went in.
    game_ui::language_str["Notification_1"] = R"(%n%s\r\n%s%d)";
    const LogCapture log;
    sdkTool().gameDayNotificationNew();
    EXPECT_TRUE(log.contains("%nzephyrnook\r\n%s%d"));
}

using Events = GatewayTest;

TEST_F(Events, TheRemoteSwitchSilencesOnlyTheTwoBackEnds) {
    // Set before `start()`, like the other overrides here. The value 2 keeps "solved" out of the
    // log, while the event with properties is still written.
    overrideSetting("remote.use_tga", "2");
    start();
    sdkTool().myTGAEvent("solved");
    sdkTool().myFirebaseEventProperty("opened", {"game"}, {"FLOW"});
    EXPECT_EQ(logCount("solved"), 0);
    EXPECT_EQ(logCount(R"(["opened",{"game":"FLOW"}])"), 1);
}

TEST_F(Events, TheLogStaysBounded) {
    start();
    const std::string filler(10'000, 'x');
    for (int i = 0; i < 100; ++i) sdkTool().myTGAEvent("big", {"filler"}, {filler});
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writablePath(standin::kFolder)))
        bytes += entry.file_size();
    // A hundred events of 10,000 letters bring about a million bytes. The upper bound leaves room
    // for two files, each one event over the limit; the lower one shows that older entries are not
    // all thrown away.
    EXPECT_LT(bytes, 2 * (desktop::EventLog::kLimit + filler.size()));
    EXPECT_GT(bytes, desktop::EventLog::kLimit);
}

}  // namespace
