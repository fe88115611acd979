/*
 * Makes the game's writes fail in several ways and checks which coins the next start finds. The
 * fixture saves 4321 coins in a first run; a later run sets them to 1 under one entry of
 * `kTroubles`, where saving has to fail. Once the trouble is over, a new start must find 4321
 * again, be it from the save or from its mirror.
 */
#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

namespace {

using core::store;
using drive::Driver;

constexpr int kSavedCoins = 4321;

// By default, a write past the limit kills the process with SIGXFSZ; ignored, the signal leaves a
// write that fails or is cut short. Only the soft limit moves, so `RLIM_INFINITY` can later raise
// it back to the hard one.
void limitFilesTo(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

/// Makes permissions hold for root too, in this thread and those that it starts.
void obeyPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct rights[2]{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    // With this right, root would write into a folder of mode 0500 all the same. It goes from both
    // sets, as the effective one may not exceed the permitted one.
    rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    rights[0].permitted &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

struct Trouble {
    const char* name;
    void (*begin)(const std::string& folder);
};

constexpr Trouble kTroubles[] = {
    {"FullDisk", [](const std::string&) { limitFilesTo(0); }},
    {"WritesCutShort", [](const std::string&) { limitFilesTo(64); }},
    {"ReadOnlyFolder", [](const std::string& folder) { chmod(folder.c_str(), 0500); }},
};

/// Starts with the files of a player who has `kSavedCoins`.
class Disk : public GameTest, public testing::WithParamInterface<Trouble> {
protected:
    void SetUp() override {
        obeyPermissions();
        earlierRun([](Driver& game) {
            ASSERT_TRUE(game.level("FLOW", 0, 0, 1) && game.solve());
            game.wait(5);
            skipStartPopups();
            store().set(key::kCoins, kSavedCoins);
        });
    }
    // Needed after a failed assertion too, since files cannot be removed from a folder of mode
    // 0500.
    void TearDown() override { endTrouble(); }

    void playInTrouble(Driver& game) const {
        // Start-up's own changes are saved first, or the save thread would race the trouble.
        ASSERT_TRUE(game.home() && store().saveNow());
        GetParam().begin(folder.path());
        store().set(key::kCoins, 1);
        EXPECT_TRUE(game.level("FLOW", 0, 0, 2) && game.solve());
        // If this save succeeded, the trouble would not have taken hold and the test would prove
        // nothing.
        EXPECT_FALSE(store().saveNow());
    }

    void endTrouble() const {
        limitFilesTo(RLIM_INFINITY);
        chmod(folder.path().c_str(), 0700);
    }
};

TEST_P(Disk, LosesNothingThatWasSaved) {
    earlierRun([&](Driver& game) { playInTrouble(game); });
    endTrouble();
    EXPECT_EQ(game().coins(), kSavedCoins);
    EXPECT_FALSE(store().isRecovered());
}

TEST_P(Disk, LeavesTheMirrorFitToRebuildTheSave) {
    earlierRun([&](Driver& game) { playInTrouble(game); });
    endTrouble();
    ASSERT_TRUE(file::remove(folder / core::kSaveFileName));
    EXPECT_EQ(game().coins(), kSavedCoins);
}

TEST_P(Disk, CatchesUpOnceTheTroubleIsOver) {
    earlierRun([&](Driver& game) {
        playInTrouble(game);
        // No `saveNow` follows, so 77 has to reach the disk by the game's own saving.
        store().set(key::kCoins, 77);
        endTrouble();
    });
    EXPECT_EQ(game().coins(), 77);
}

TEST_P(Disk, AStartInTroubleWithADamagedSaveKeepsTheOnlyGoodCopy) {
    ASSERT_TRUE(file::write(folder / core::kSaveFileName, "garbled"));
    options.prepare = [&] { GetParam().begin(folder.path()); };
    {
        const LogCapture log;
        earlierRun([&](Driver& game) {
            // Either outcome will do: a start that finds the coins, or a refusal that logs why.
            EXPECT_TRUE(game.started() ? game.coins() == kSavedCoins : log.contains("cannot write to"));
        });
    }
    endTrouble();
    EXPECT_EQ(game().coins(), kSavedCoins);
}

INSTANTIATE_TEST_SUITE_P(Troubles, Disk, testing::ValuesIn(kTroubles),
                         [](const auto& test) { return test.param.name; });

}  // namespace
