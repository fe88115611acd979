#include <cstdlib>

#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Random.h"
#include "base/TempFolder.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/ChildProcess.h"
#include "drive/driver/Monkey.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Stage.h"
#include "frame/PuzzleTable.h"
#include "support/LongTests.h"
#include "support/standin/StandInDriver.h"

namespace {

using core::store;
using drive::Driver;

constexpr int kShares = 8;
constexpr int kRoundsPerGame = 8;
constexpr int kEventsPerRound = 250;
constexpr int kLongGamesPerShare = 65;

/// Names the one game to play, with every event printed.
const char* const kReplayed = std::getenv("ZEPHYRNOOK_MONKEY_SEED");

/// One run of the game. Its seed decides the phone, the player, where each round starts and every event.
class MonkeyGame {
public:
    explicit MonkeyGame(unsigned seed) : m_seed(seed), m_random(seed) {}

    void play() {
        Driver game(choosePhone());
        ASSERT_TRUE(game.started() && game.home());
        const drive::Screen& screen = drive::allScreens()[m_seed % drive::allScreens().size()];
        Log::info("starting on {}", screen.name);
        if (!screen.beforeHome) game.open(screen.name);
        choosePlayer();

        int events = 0;
        for (int round = 0; round < kRoundsPerGame && !testing::Test::HasFailure(); ++round) {
            if (round > 0) chooseStart(game);
            events += drive::monkey(game, kEventsPerRound, m_random.next());
            if (engine::Stage::get().quitRequested()) break;
            expectSound(game);
        }
        fmt::print("seed {}: {} events\n", m_seed, events);
    }

private:
    drive::Options choosePhone() {
        constexpr std::time_t kDay = 24 * 60 * 60;
        drive::Options options{.dataDir = m_folder.path(), .seed = m_seed};
        options.date += m_random.below(365) * kDay;
        if (m_random.chance(0.25f)) options.pixels = drive::kTallScreen;
        return options;
    }

    void choosePlayer() {
        constexpr int kPurses[] = {0, 100, 1'000'000};
        store().set(key::kCoins, m_random.pick(kPurses));
    }

    void chooseStart(Driver& game) {
        if (m_random.chance(0.4f)) return;
        openSomeLevel(game);
        if (m_random.chance(0.5f)) game.solve();
    }

    void openSomeLevel(Driver& game) {
        const auto& rows = frame::puzzleTable().rows();
        const auto& row = std::next(rows.begin(), m_random.below(static_cast<int>(rows.size())))->second;
        const int count = row.mode == kClassicMode ? kLevelsPerClassicPackage : kLevelsPerExtensionPackage;
        const int indexes[] = {0, m_random.below(count), count - 1};
        const int index = m_random.pick(indexes);
        Log::info("level {} {} {} {}", row.game, row.mode, row.package, index);
        game.level(row.game, row.mode, row.package, index);
    }

    void expectSound(Driver& game) {
        ASSERT_TRUE(game.home());
        EXPECT_THAT(game.layers(), testing::ElementsAre("StartLayer"));
        EXPECT_GE(game.coins(), 0);
    }

    unsigned m_seed;
    Random m_random;
    TempFolder m_folder;
};

bool survives(unsigned seed) {
    drive::ChildProcess child([seed]() -> bool {
        Log::setSink([](Log::Level level, std::string_view line) {
            if (kReplayed) fmt::print(stderr, "{}\n", line);
            if (level == Log::Level::Error) ADD_FAILURE() << "logged: " << line;
        });
        MonkeyGame(seed).play();
        // The ordinary way out, on which the sanitizer looks for leaks.
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    return child.succeeded();
}

/// In shares, so that the work spreads over the cores.
class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, BreaksNothingAndLeavesAWayHome) {
    std::vector<unsigned> failed;
    for (int i = 0; i < (longTests() ? kLongGamesPerShare : 1); ++i) {
        const unsigned seed = kReplayed ? std::atoi(kReplayed) : i * kShares + GetParam();
        if (!survives(seed)) failed.push_back(seed);
    }
    EXPECT_THAT(failed, testing::IsEmpty()) << "play one of these seeds again with ZEPHYRNOOK_MONKEY_SEED";
}

INSTANTIATE_TEST_SUITE_P(Share, Monkey, testing::Range(0, kShares));

}  // namespace
