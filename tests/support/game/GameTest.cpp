/*
 * Runs whole-game tests, giving a program asked for several of them one fresh process per test.
 * The listener registered at start-up launches the program again with a filter for a single test,
 * while a program asked for one test lets the framework run it as usual. Within a test the game
 * starts lazily, so options can still be changed and earlier runs played in child processes before
 * the first call of game().
 */
#include "support/game/GameTest.h"

#include <unistd.h>

#include "base/FileIO.h"
#include "base/Log.h"
#include "core/store/Keys.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "drive/driver/ChildProcess.h"

namespace {

/// When a program is asked for several tests, runs each in a process of its own, as ctest does.
class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& all, int) override {
        // This check ends the recursion: a child started with a one-test filter returns here and
        // runs its test normally.
        if (all.test_to_run_count() <= 1) return;
        int failures = 0;
        for (int i = 0; i < all.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *all.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                if (test.should_run() && !passesAlone(fmt::format("{}.{}", suite.name(), test.name()))) ++failures;
            }
        }
        fmt::print("{} passed, {} failed\n", all.test_to_run_count() - failures, failures);
        // Leaving here keeps the framework from running the same tests again in this process.
        drive::ChildProcess::exit(failures == 0);
    }

    static bool passesAlone(const std::string& name) {
        const std::string filter = "--gtest_filter=" + name;
        // execl returns only when it fails, so the comparison with 0 then gives false and the
        // child counts as failed.
        drive::ChildProcess child(
            [&] { return execl("/proc/self/exe", "test", filter.c_str(), "--gtest_brief=1", nullptr) == 0; });
        if (!child.succeeded()) fmt::print("FAILED: {}\n", name);
        return child.succeeded();
    }
};

const bool g_listening = (testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach), true);

}  // namespace

GameTest::GameTest() {
    Log::setSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ADD_FAILURE() << "logged: " << line;
    });
}

GameTest::~GameTest() {
    // The game closes while the sink is still set, so an error logged during its shutdown fails
    // the test too.
    m_game.reset();
    Log::setSink({});
}

drive::Driver& GameTest::game() {
    if (!m_game) m_game.emplace(options);
    return *m_game;
}

void GameTest::earlierRun(const Run& run) {
    ASSERT_FALSE(m_game) << "earlier runs must come before game()";
    drive::ChildProcess child([&] {
        run(game());
        // Closing comes before HasFailure(), so errors logged while closing count against the run.
        m_game.reset();
        return !HasFailure();
    });
    EXPECT_TRUE(child.succeeded()) << "an earlier run failed or crashed";
    options.prepare = nullptr;
}

void GameTest::earlierKilledRun(const Run& run) {
    earlierRun([&](drive::Driver& driver) {
        run(driver);
        // Exiting inside the callback means that earlierRun never reaches its reset, so the game
        // is not closed.
        drive::ChildProcess::exit(!HasFailure());
    });
}

void GameTest::skipStartPopups() {
    core::storeToday(key::kDailyRewardClaimed);
    core::storeToday(key::kHubCoinsClosed);
    core::store().set(key::kChristmasState, key::kEventOver);
    core::store().set(key::kHalloweenState, key::kEventOver);
    core::store().set(key::kNewsVersionShown, key::kCurrentNewsVersion);
}

std::string GameTest::resumeLine() const {
    const auto line = file::read(folder / "lastpath.txt");
    return line ? *line : std::string();
}
