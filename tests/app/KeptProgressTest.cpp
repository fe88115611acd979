/*
 * Plays the game in several runs over one data folder and checks what a later run finds of an
 * earlier one's progress. What an earlier run does is passed to earlierRun as a function of its
 * driver, and the test's own game() follows. earnEverything and expectEverything belong together:
 * the second looks for just the coins, medal and unlocked pack that the first leaves.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/progression/rules/Locks.h"
#include "platform/MySdkTool.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

namespace {

using core::store;
using drive::Driver;
using game_ui::globalData;

/// No other number in any file looks like it.
constexpr int kFortune = 7654321;

class KeptProgress : public GameTest {
protected:
    // Returns void because ASSERT_TRUE leaves by a plain return. A failure is recorded, but the
    // caller goes on.
    static void earnEverything(Driver& game) {
        ASSERT_TRUE(game.home());
        skipStartPopups();
        store().set(key::kCoins, kFortune);
        globalData().saveMedal(0, kClassicMode, 2);
        game_ui::unLockAllExtensionPack();
    }

    static void expectEverything(Driver& game) {
        ASSERT_TRUE(game.home());
        EXPECT_EQ(game.text("TopLayer/coin/money"), std::to_string(kFortune));
        EXPECT_TRUE(globalData().getMedal(0, kClassicMode, 2));
        EXPECT_FALSE(game_ui::locks().isGameLocked(0, kExtensionMode, 1));
    }

    const std::string save = folder / core::kSaveFileName;
};

TEST_F(KeptProgress, ALevelSolvedJustBeforeTheWindowClosesIsKeptWithItsExperience) {
    earlierRun([](Driver& game) {
        ASSERT_TRUE(game.home());
        EXPECT_EQ(game.text("TopLayer/coin/money"), "100");
        EXPECT_EQ(globalData().m_playerLevel, 1);
        ASSERT_TRUE(game.level("FLOW", 0, 1, 3) && game.solve());
    });
    ASSERT_TRUE(game().started());
    EXPECT_TRUE(globalData().isGamePassedLevel(0, kClassicMode, 1, 3));
    EXPECT_EQ(globalData().m_playerLevel, 2);
    EXPECT_EQ(globalData().m_levelExp, 1);
}

TEST_F(KeptProgress, ADeletedOrCutSaveCostsNothingInTheNextTwoRuns) {
    earlierRun(earnEverything);
    for (const bool deleted : {true, false}) {
        // The save has to exist in both rounds, so the runs of the first round must have written
        // it anew after the deletion.
        const std::string whole = *file::read(save);
        ASSERT_TRUE(deleted ? file::remove(save) : file::write(save, whole.substr(0, whole.size() / 2)));
        earlierRun(expectEverything);
        // The second run shows that the values outlast the run that met the bad save.
        earlierRun(expectEverything);
    }
}

TEST_F(KeptProgress, ABlockedSaveCatchesUpByItself) {
    const std::string blocker = folder / core::kTemporarySaveFileName;
    // A folder under the name of the temporary save file blocks the writing, so saveNow has to
    // report failure.
    ASSERT_TRUE(file::makeFolder(blocker));
    earnEverything(game());
    EXPECT_FALSE(store().saveNow());
    std::filesystem::remove(blocker);

    // The save thread keeps real time, and the game stands still meanwhile.
    std::string text;
    // Ends once text is read, after 3000 pauses of 10 ms (30 seconds), or when LoadFile reports
    // failure.
    for (int wait = 0; wait < 3000 && text.empty() && CCMyUserDefault().LoadFile(text); ++wait) usleep(10'000);
    EXPECT_THAT(text, testing::HasSubstr("ui_coins#" + std::to_string(kFortune)));
}

TEST_F(KeptProgress, AfterADeletionNoFileHoldsTheOldValues) {
    earlierRun([](Driver& game) {
        earnEverything(game);
        sdkTool().myLoginFB(platform::LoginPlace::Home);
        standin::answer(game.host(), standin::kLoginPanel, "ok");
        game.wait(3);
    });
    // Integer division gives "7654", so a file also counts when only the last three digits differ,
    // as in 7654421.
    const std::string coins = std::to_string(kFortune / 1000);
    const auto filesWithCoins = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            const Result<std::string> bytes = file::read(entry.path());
            if (bytes && bytes->find(coins) != bytes->npos) names.push_back(entry.path().filename());
        }
        return names;
    };
    // Without this check an empty list after the deletion would prove nothing, as the search might
    // never find a file.
    EXPECT_THAT(filesWithCoins(), testing::SizeIs(3)) << "the mirror, the event log and the cloud copy";

    earlierRun([](Driver& game) {
        ASSERT_TRUE(game.home());
        sdkTool().deleteData();
        game.wait(2);
    });
    EXPECT_THAT(filesWithCoins(), testing::IsEmpty());
    EXPECT_FALSE(file::exists(save));
    EXPECT_EQ(game().coins(), 100);
    EXPECT_FALSE(globalData().getMedal(0, kClassicMode, 2));
}

}  // namespace
