/*
 * Makes the save unreadable, damaged or impossible to write, and checks what the player is told
 * and which progress survives. Each case plays an earlier run to its end, changes the files in the
 * folder while no game is running, and then starts the next run on them; the write failures alone
 * are brought about within one run. What the next run can recover depends on whether the mirror,
 * preferences.txt, is still there.
 */
#include <filesystem>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Localization.h"
#include "core/util/Format.h"
#include "engine/files/Files.h"
#include "support/game/GameTest.h"

namespace {

using core::store;
using drive::Driver;
namespace fs = std::filesystem;

// Differs from the 77 and the 5 that later play stores, so the coins tell which save was loaded.
constexpr int kSavedCoins = 4321;

/// Makes permissions hold for root too.
void obeyPermissions() {
    // The process id is left at 0, which means the calling thread. Version 3 of the header takes
    // two data elements of 32 capabilities each, and both capabilities dropped here lie in the
    // first.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct rights[2]{};
    // The present sets are read first because capset replaces them whole; only two bits may
    // change.
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    const auto bypasses = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);
    rights[0].effective &= ~bypasses;
    // Taken from the permitted set too, so the thread cannot raise them again: the tests that
    // follow in this process run without them as well.
    rights[0].permitted &= ~bypasses;
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

/// A way for `Game.dat` to be there and yet not readable.
struct Spoil {
    const char* name;
    void (*spoil)(const std::string& path);
};

constexpr Spoil kSpoils[] = {
    {"Folder",
     [](const std::string& path) {
         // A folder cannot be created while the file still has the name.
         fs::remove(path);
         fs::create_directory(path);
     }},
    {"OutOfReach", [](const std::string& path) { chmod(path.c_str(), 0); }},
    // Sparse, so that it costs no disk.
    {"Oversized", [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), core::kLargestSave + 1), 0); }},
};

class UnreadableSave : public GameTest, public testing::WithParamInterface<Spoil> {
protected:
    void SetUp() override {
        obeyPermissions();
        earlierRun([](Driver& game) {
            ASSERT_TRUE(game.home());
            store().set(key::kCoins, kSavedCoins);
            ASSERT_TRUE(store().saveNow());
        });
        // Read before the spoiling, since afterwards the bytes are out of reach.
        const Result<std::string> bytes = file::read(savePath());
        ASSERT_TRUE(bytes);
        m_goodSave = *bytes;
        GetParam().spoil(savePath());
    }

    std::string savePath() const { return folder / core::kSaveFileName; }

    /// Waits for the tip on the home screen and answers its text.
    static std::string tipText(Driver& game) {
        if (!game.waitFor("SaveTroubleTip")) return "no tip";
        return game.text("SaveTroubleTip/text");
    }

    static std::string told(const char* key, const std::string& path) {
        return core::fillMarkers(game_ui::localized(key), {path});
    }

    // The bytes of the save before it was spoiled, with which a test can mend it.
    std::string m_goodSave;
};

TEST_P(UnreadableSave, IsToldAndSetAsideAndTheGameGoesOnFromTheMirror) {
    const std::string aside = folder / core::kDamagedSaveFileName;
    earlierRun([&](Driver& game) {
        EXPECT_EQ(tipText(game), told("save_unread_backup", aside));
        EXPECT_EQ(game.coins(), kSavedCoins);
        ASSERT_TRUE(game.home());
        store().set(key::kCoins, 77);
        EXPECT_TRUE(store().saveNow());
    });
    // The unreadable one is kept whole, and the play after it is saved.
    struct stat kept {};
    // Looks at the name without opening it, so it also works for the folder and for the file
    // without any rights.
    EXPECT_EQ(lstat(aside.c_str(), &kept), 0);
    if (GetParam().name == std::string_view("Oversized")) {
        EXPECT_EQ(kept.st_size, core::kLargestSave + 1);
    }
    EXPECT_EQ(game().coins(), 77);
    game().wait(3);
    EXPECT_FALSE(game().isOpen("SaveTroubleTip"));
}

// With neither save nor mirror to go on from, the game must refuse to save: the tip names the save
// itself, not a copy set aside, and the 5 coins of that run are lost. Once the good bytes are
// back, 4321 shows that nothing was written over.
TEST_P(UnreadableSave, WithoutAMirrorIsToldThatNothingIsSavedAndLosesNothingOnceMended) {
    ASSERT_TRUE(file::remove(folder / "preferences.txt"));
    earlierRun([&](Driver& game) {
        EXPECT_EQ(tipText(game), told("save_unread_unsaved", savePath()));
        game.back();
        ASSERT_TRUE(game.home());
        store().set(key::kCoins, 5);
        EXPECT_FALSE(store().saveNow());
    });

    // Removes whichever shape the spoiling left, a folder included, before the good bytes are
    // written.
    fs::remove_all(savePath());
    ASSERT_TRUE(file::write(savePath(), m_goodSave));
    EXPECT_EQ(game().coins(), kSavedCoins);
}

INSTANTIATE_TEST_SUITE_P(Each, UnreadableSave, testing::ValuesIn(kSpoils),
                         [](const auto& test) { return test.param.name; });

using DamagedSave = GameTest;

TEST_F(DamagedSave, WithoutAMirrorIsToldTooAndKeptAside) {
    earlierRun([](Driver& game) {
        ASSERT_TRUE(game.home());
        store().set(key::kCoins, kSavedCoins);
        ASSERT_TRUE(store().saveNow());
    });
    ASSERT_TRUE(file::remove(folder / "preferences.txt"));
    ASSERT_TRUE(file::write(folder / core::kSaveFileName, std::string(64, 'x')));
    ASSERT_TRUE(game().waitFor("SaveTroubleTip"));
    EXPECT_EQ(game().text("SaveTroubleTip/text"),
              core::fillMarkers(game_ui::localized("save_damaged"), {folder / core::kDamagedSaveFileName}));
    // An empty error means that the copy could be read; otherwise the failure prints the reason.
    EXPECT_EQ(file::read(folder / core::kDamagedSaveFileName).error(), "");
}

using FailingSave = GameTest;

TEST_F(FailingSave, IsToldEachTimeItStartsAndTheWholeSaveStays) {
    obeyPermissions();
    const std::string savePath = folder / core::kSaveFileName;
    ASSERT_TRUE(game().home());
    const std::string told =
        core::fillMarkers(game_ui::localized("save_write_failing"), {engine::files::writablePath()});
    store().set(key::kCoins, kSavedCoins);
    ASSERT_TRUE(store().saveNow());

    // Two rounds show that a save that works again lets the next failure be told anew. The first
    // round ends with 15 saved and the second with 16, the count checked at the end.
    for (int coins : {5, 6}) {
        const Result<std::string> whole = file::read(savePath);
        ASSERT_TRUE(whole);
        // Without the right to write, no file can be created, renamed or removed in the folder,
        // while the save in it can still be read for the comparison.
        ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
        store().set(key::kCoins, coins);
        EXPECT_FALSE(store().saveNow());
        ASSERT_TRUE(game().waitFor("SaveTroubleTip"));
        EXPECT_EQ(game().text("SaveTroubleTip/text"), told);
        game().back();
        game().wait(1);
        // Once told, the player is not told again while it goes on failing.
        store().set(key::kCoins, coins + 10);
        EXPECT_FALSE(store().saveNow());
        game().wait(1);
        EXPECT_FALSE(game().isOpen("SaveTroubleTip"));
        const Result<std::string> after = file::read(savePath);
        EXPECT_TRUE(after && *after == *whole);

        ASSERT_EQ(chmod(folder.path().c_str(), 0700), 0);
        EXPECT_TRUE(store().saveNow());
        game().wait(1);
    }
    EXPECT_EQ(game().coins(), 16);
}

}  // namespace
