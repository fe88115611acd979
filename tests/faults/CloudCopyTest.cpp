/*
 * Runs the game against a cloud folder on disk, to check where that folder lies and what a damaged
 * copy in it leads to. The fixture plays one run that logs in and leaves a good copy, then spoils
 * that copy with one entry of `kDamages`. Each test starts the game again on the same data,
 * answers the dialogs, waits for the flow to end and only then compares the coins and the file.
 */
#include <filesystem>

#include <sys/stat.h>

#include "base/FileIO.h"
#include "core/cipher/DataCipher.h"
#include "core/config/Setting.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/SaveRecords.h"
#include "core/store/UserFileData.h"
#include "core/text/Localization.h"
#include "platform/MySdkTool.h"
#include "platform/desktop/CloudFile.h"
#include "platform/gateway/Accounts.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

namespace {

using core::store;
using drive::Driver;
namespace fs = std::filesystem;

constexpr int kSavedCoins = 4321;
constexpr int kLoginReward = 100;

/// A way for the cloud copy to go bad.
struct Damage {
    const char* name;
    // Called once a good copy is in place: `file` serves damage from outside, `place` a rewrite in
    // the copy's own format.
    void (*spoil)(const std::string& file, const platform::desktop::CloudFile& place);
    /// Whether its metadata still reads, so that the choice comes first and the damage shows in the download.
    bool lookedAtFirst;
};

constexpr Damage kDamages[] = {
    {"FlippedByte",
     [](const std::string& file, const platform::desktop::CloudFile&) {
         std::string bytes = *file::read(file);
         // Turns over a single bit in the middle, so the file keeps its length.
         bytes[bytes.size() / 2] ^= 0x20;
         ASSERT_TRUE(file::write(file, bytes));
     },
     false},
    {"GarbledSaveInside",
     [](const std::string&, const platform::desktop::CloudFile& place) {
         const auto copy = place.read();
         ASSERT_TRUE(copy && place.write(copy->metadata, "garbled", 0, true));
     },
     true},
    // Copies that cannot be read at all: too large for any save, a folder, a pipe, a device.
    {"Oversized",
     [](const std::string& file, const platform::desktop::CloudFile&) { fs::resize_file(file, 300u << 20); }, false},
    {"Folder",
     [](const std::string& file, const platform::desktop::CloudFile&) {
         ASSERT_TRUE(file::remove(file));
         fs::create_directory(file);
         // With something inside, the folder cannot be taken away by a plain remove or replaced by
         // a rename.
         ASSERT_TRUE(file::write(file + "/inside", "x"));
     },
     false},
    {"Pipe",
     [](const std::string& file, const platform::desktop::CloudFile&) {
         ASSERT_TRUE(file::remove(file));
         // A blocking open for reading waits for a writer, and none comes here, so a game that
         // opened the pipe would hang.
         ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
     },
     false},
    {"Device",
     [](const std::string& file, const platform::desktop::CloudFile&) {
         ASSERT_TRUE(file::remove(file));
         fs::create_symlink("/dev/zero", file);
     },
     false},
};

/// What stands at a path, so that two looks can be compared: its kind and, for a plain file, its bytes.
std::string whatIsAt(const std::string& path) {
    // Does not follow links, so the link to /dev/zero is named and not read. The kinds are told
    // apart first because reading a pipe would block.
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status)) return "a link to " + fs::read_symlink(path).string();
    if (fs::is_directory(status)) return "a folder";
    if (fs::is_fifo(status)) return "a pipe";
    // Above 64 MiB the size stands for the content: the oversized copy gives "314572800 bytes".
    if (fs::file_size(path) > (64u << 20)) return fmt::format("{} bytes", fs::file_size(path));
    const Result<std::string> bytes = file::read(path);
    return bytes ? *bytes : bytes.error();
}

void logIn(Driver& game) {
    ASSERT_TRUE(game.home());
    sdkTool().myLoginFB(platform::LoginPlace::Home);
    standin::answer(game.host(), standin::kLoginPanel, "ok");
    game.wait(10);
}

void upload(Driver& game) {
    sdkTool().setCanUpLoad(true);
    sdkTool().forceUpLoadAndReset();
    game.wait(2);
}

using CloudCopy = GameTest;

/// Runs the test from a folder of its own, so that relative paths lie there.
class FromAFolder {
public:
    // The working directory belongs to the whole process, so the earlier one is noted before the
    // change, and the destructor goes back to it even when an assertion ends the test early.
    explicit FromAFolder(const std::string& folder) : m_earlier(fs::current_path()) { fs::current_path(folder); }
    FromAFolder(const FromAFolder&) = delete;
    FromAFolder& operator=(const FromAFolder&) = delete;
    ~FromAFolder() { fs::current_path(m_earlier); }

private:
    fs::path m_earlier;
};

TEST_F(CloudCopy, TheDefaultFolderLiesOnceInADataFolderGivenAsARelativeOne) {
    const FromAFolder here(folder.path());
    // Joined twice, this relative path would put the copy under f6/f6, which the last check rules
    // out.
    options.dataDir = "f6";
    logIn(game());
    upload(game());
    EXPECT_TRUE(fs::is_directory(folder / "f6/standin/cloud"));
    EXPECT_FALSE(fs::exists(folder / "f6/f6"));
}

TEST_F(CloudCopy, ARelativeFolderLiesInTheDataFolderWhereverTheGameStarts) {
    core::overrideSetting("standin.cloud_folder", "shared/cloud");
    logIn(game());
    upload(game());
    EXPECT_TRUE(fs::is_directory(folder / "shared/cloud"));
    // This path is looked up from the working directory, not from the data folder.
    EXPECT_FALSE(fs::exists("shared/cloud"));
}

/// This install, with a copy in a cloud folder that another install shares.
class DamagedCloudCopy : public GameTest, public testing::WithParamInterface<Damage> {
protected:
    // Set here so that it already holds for the run in `SetUp`; `cloud` is constructed before this
    // body.
    DamagedCloudCopy() { core::overrideSetting("standin.cloud_folder", cloud.path()); }

    /// Leaves a good copy of `kSavedCoins` in the cloud, then damages it.
    void SetUp() override {
        earlierRun([](Driver& game) {
            ASSERT_TRUE(game.home());
            // 4321 - 100 = 4221, which the login's reward then raises to the 4321 that the tests
            // expect.
            store().set(key::kCoins, kSavedCoins - kLoginReward);
            ASSERT_TRUE(game.open("settings-page") && game.tap("SetLayer/login/button"));
            standin::answer(game.host(), standin::kLoginPanel, "ok");
            ASSERT_TRUE(game.waitFor("GetCoinsLayer"));
            game.back();
            waitForTheFlow(game);
        });
        // Without this check, a failed upload could pass for the damage.
        ASSERT_TRUE(place().read());
        GetParam().spoil(cloudFile(), place());
    }

    /// Picks a side of the choice, and is sure, as the player does: each dialog once it has come in.
    static void keep(Driver& game, const char* button) {
        ASSERT_TRUE(game.ready() && game.tap(button));
        game.wait(1);
        ASSERT_TRUE(game.tap("CloudConfirmDialog/yesBt"));
    }

    // A flow that has not begun counts as ended, so call this only once its dialog has been up.
    static void waitForTheFlow(Driver& game) {
        ASSERT_TRUE(game.waitUntil("the flow to end", [&] { return !game.isOpen("CloudDataManager"); }));
        game.wait(3);
    }

    /// The start looks at the cloud copy, finds it damaged and offers to replace it.
    void waitForTheOffer(Driver& game) const {
        ASSERT_TRUE(game.waitUntil("the choice", [&] { return game.shows("CloudChoiceDialog"); }));
        // For `GarbledSaveInside` the first dialog is the ordinary choice, and only taking the
        // cloud's side brings the damage to light. For the others the first dialog is already the
        // offer.
        if (GetParam().lookedAtFirst) {
            keep(game, "cloudBt");
            // Choice and offer share one dialog name, so the wait goes by the text.
            ASSERT_TRUE(game.waitUntil("the offer", [&] {
                return game.shows("CloudChoiceDialog/text") && game.text("CloudChoiceDialog/text") == offer();
            }));
        }
        EXPECT_EQ(game.text("CloudChoiceDialog/text"), offer());
        EXPECT_EQ(game.coins(), kSavedCoins) << "the local progress changed";
    }

    static std::string offer() { return game_ui::localized("cloud_damaged"); }

    std::string cloudFile() const { return cloud / platform::account::kCloudFolder + "/Game.dat.cloud"; }

    platform::desktop::CloudFile place() const {
        return *platform::desktop::CloudFile::locate(cloud.path(), platform::account::kCloudFolder,
                                                     core::kSaveFileName);
    }

    TempFolder cloud;
    TempFolder other;
};

TEST_P(DamagedCloudCopy, IsOfferedForReplacementAndASecondInstallRestoresTheReplacement) {
    earlierRun([this](Driver& game) {
        waitForTheOffer(game);
        keep(game, "localBt");
        waitForTheFlow(game);
        EXPECT_EQ(game.coins(), kSavedCoins);
    });
    const auto copy = place().read();
    ASSERT_TRUE(copy) << copy.error();
    EXPECT_TRUE(core::parseRecords(core::decipher(copy->save)).whole);

    // Only the data folder changes. This install has no progress of its own, so the coins checked
    // at the end must come from the cloud.
    options.dataDir = other.path();
    ASSERT_TRUE(game().open("settings-page") && game().tap("SetLayer/login/button"));
    standin::answer(game().host(), standin::kLoginPanel, "ok");
    keep(game(), "cloudBt");
    waitForTheFlow(game());
    EXPECT_EQ(game().coins(), kSavedCoins);
}

TEST_P(DamagedCloudCopy, PutOffLeavesBothAsTheyAreAndIsOfferedAgain) {
    const std::string damaged = whatIsAt(cloudFile());
    earlierRun([this](Driver& game) {
        waitForTheOffer(game);
        // No confirmation follows here, so `keep` would not do: on the offer, this button puts the
        // decision off.
        ASSERT_TRUE(game.ready() && game.tap("cloudBt"));
        waitForTheFlow(game);
        // Even an upload asked for outright must not write over the copy while the decision is
        // open.
        sdkTool().forceUpLoadAndReset();
        game.wait(3);
        EXPECT_EQ(game.coins(), kSavedCoins);
    });
    EXPECT_EQ(whatIsAt(cloudFile()), damaged) << "the copy was replaced";
    waitForTheOffer(game());
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedCloudCopy, testing::ValuesIn(kDamages),
                         [](const auto& test) { return test.param.name; });

}  // namespace
