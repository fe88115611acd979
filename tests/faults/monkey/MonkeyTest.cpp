#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/TempFolder.h"
#include "core/config/Setting.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/SaveRecords.h"
#include "core/store/UserFileData.h"
#include "drive/driver/ChildProcess.h"
#include "drive/driver/Monkey.h"
#include "drive/driver/NodeSearch.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Stage.h"
#include "frame/PuzzleTable.h"
#include "game_ui/common/Popup.h"
#include "platform/MySdkTool.h"
#include "platform/desktop/LocalState.h"
#include "platform/gateway/Patience.h"
#include "support/LongTests.h"
#include "support/SharedMemory.h"
#include "support/promo/HostileServer.h"

namespace {

using core::store;
using drive::Driver;

constexpr int kShares = 8;
constexpr int kLongPlayersPerShare = 50;
const int kEventsPerPlayer = longTests() ? 2500 : 300;
constexpr int kMostEventsPerRun = 1000;
constexpr int kMostEventsPerRound = 150;
constexpr std::time_t kDay = 24 * 60 * 60;
/// The stand-in's services, each of which may fail or never answer.
constexpr const char* kServices[] = {"store", "video", "interstitial", "banner", "consent", "privacy",
                                     "login", "cloud", "news",         "remote", "time"};
constexpr int kLongSilentPlayers = 4;

/// Names the one player to replay, with every event printed.
const char* const kReplayed = std::getenv("ZEPHYRNOOK_MONKEY_SEED");
/// Where the seeds of the players begin, so that a later run can let other players loose.
const unsigned kFirstSeed = [] {
    const char* first = std::getenv("ZEPHYRNOOK_MONKEY_SEEDS_FROM");
    return first ? static_cast<unsigned>(std::atoi(first)) : 0u;
}();

bool hasFailed() {
    return testing::Test::HasFailure();
}

/// One run of the game, in rounds: the monkey is let loose somewhere, and then the game must still be sound.
class MonkeyRun {
public:
    MonkeyRun(const drive::Options& options, int& eventsLeft)
        : m_random(options.seed), m_eventsLeft(eventsLeft), m_game(options) {}

    void startOn(const drive::Screen& screen) {
        Log::info("starting on {}", screen.name);
        m_game.open(screen.name);
    }

    void play() {
        ASSERT_TRUE(m_game.started());
        const int leftAtTheEnd = std::max(m_eventsLeft - kMostEventsPerRun, 0);
        while (!hasFailed()) {
            const int count = std::min(m_random.between(1, kMostEventsPerRound), m_eventsLeft - leftAtTheEnd);
            m_eventsLeft -= drive::monkey(m_game, count, m_random.next());
            // The run ends with whatever is open.
            if (m_eventsLeft == leftAtTheEnd || engine::Stage::get().quitRequested()) return;
            expectSound();
            if (!hasFailed() && !engine::Stage::get().quitRequested()) goSomewhere();
        }
    }

private:
    void expectSound() {
        Log::info("going home");
        // A deletion of the player's data ends the game a moment later, and its question takes no touches till then.
        m_game.wait(2);
        // A login left without an answer fails after a while, and then says so on the home screen.
        if (sdkTool().getLoginFBapp()) {
            m_game.waitUntil(
                "the login to give up", [] { return !sdkTool().getLoginFBapp(); },
                platform::Patience::kPatienceSeconds + 1);
        }
        if (engine::Stage::get().quitRequested()) return;
        ASSERT_TRUE(m_game.home());
        m_game.wait(2);
        if (engine::Stage::get().quitRequested()) return;
        ASSERT_TRUE(m_game.home());
        EXPECT_THAT(m_game.layers(), testing::ElementsAre("StartLayer"));
        EXPECT_EQ(m_game.puzzle(), nullptr);
        EXPECT_GE(m_game.coins(), 0);
        for (engine::Node* node : drive::shownNodes()) {
            EXPECT_FALSE(dynamic_cast<game_ui::Popup*>(node)) << drive::className(*node) << " is left behind";
        }
        ASSERT_TRUE(m_game.tap("set/1") && m_game.waitFor("SetLayer")) << "the home screen takes no touches";
        ASSERT_TRUE(m_game.home());
    }

    void goSomewhere() {
        constexpr int kPurses[] = {0, 100, 1'000'000};
        if (m_random.chance(0.2f)) store().set(key::kCoins, m_random.pick(kPurses));
        if (m_random.chance(0.5f)) return;
        // Several wins in a row bring the questions, offers and unlocks that follow a level.
        for (int wins = m_random.chance(0.2f) ? 4 : 0; wins > 0 && openSomeLevel(); --wins) m_game.solve();
        if (openSomeLevel() && m_random.chance(0.6f)) m_game.solve();
    }

    bool openSomeLevel() {
        const auto& rows = frame::puzzleTable().rows();
        const auto& row = std::next(rows.begin(), m_random.below(static_cast<int>(rows.size())))->second;
        const int count = row.mode == kClassicMode ? kLevelsPerClassicPackage : kLevelsPerExtensionPackage;
        const int indexes[] = {0, m_random.below(count), count - 1};
        const int index = m_random.pick(indexes);
        Log::info("level {} {} {} {}", row.game, row.mode, row.package, index);
        return m_game.level(row.game, row.mode, row.package, index);
    }

    Random m_random;
    int& m_eventsLeft;
    Driver m_game;
};

/// `silent` names a service that never answers in any run, or is null.
void chooseServices(Random& random, const char* silent) {
    const auto set = [&](std::string_view name, float chance) {
        const char* value = random.chance(chance) ? "on" : "off";
        Log::info("{} = {}", name, value);
        core::overrideSetting(name, value);
    };
    set("ads", 0.5f);
    set("standin.online", 0.85f);
    for (const char* service : {"store", "video", "interstitial", "login", "cloud"}) {
        set(fmt::format("standin.{}.fails", service), 0.1f);
    }
    // A service that never answers must leave the game as usable as one that refuses.
    for (const char* service : kServices) set(fmt::format("standin.{}.silent", service), 0.1f);
    if (silent) {
        Log::info("standin.{}.silent = on", silent);
        core::overrideSetting(fmt::format("standin.{}.silent", silent), "on");
    }
    core::overrideSetting("standin.news_version", std::to_string(random.below(3)));
    core::overrideSetting("standin.news_text", R"({"1": "News"})");
}

/// For some runs, a promotion server that sets upon the game in one of its ways. Its own random numbers, so that the
/// rest of the run is what the seed made it before.
std::unique_ptr<promo_support::HostileServer> hostilePromotion(unsigned seed) {
    Random random(seed ^ 0x5bd1e995u);
    if (!random.chance(0.3f)) return nullptr;
    const auto attack = promo_support::kAttacks[random.below(static_cast<int>(promo_support::kAttacks.size()))];
    Log::info("the promotion server attacks: {}", promo_support::nameOf(attack));
    auto server = std::make_unique<promo_support::HostileServer>(attack);
    core::overrideSetting("promotion.url", server->url());
    return server;
}

/// Whatever a server sent, the player's own files are still what they were made as.
void expectThePlayersFilesInPlace(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const char* name : {"Game.dat", "preferences.txt", "zephyrnook.conf"}) {
        const fs::path path = fs::path(folder) / name;
        EXPECT_TRUE(!fs::exists(fs::symlink_status(path)) || fs::is_regular_file(fs::symlink_status(path))) << name;
    }
    const fs::path standin = fs::path(folder) / "standin";
    EXPECT_TRUE(!fs::exists(fs::symlink_status(standin)) || fs::is_directory(fs::symlink_status(standin)));
}

/// As if logged in and back from playing on another device: whatever the cloud holds counts as newer.
void logInAnew(const TempFolder& folder) {
    ASSERT_TRUE(file::makeFolder(folder / "standin"));
    platform::desktop::LocalState state(folder / "standin/state.txt");
    state.clear();
    state.set("login", 1);
}

/// As a save edited by hand, or written by a faulty version, would be.
void spoilSomeValues(Random& random) {
    constexpr const char* kValues[] = {"", "-1", "0", "7", "99", "2147483647", "-2147483648", "1e38", "x#-5#999"};
    for (const auto& [name, value] : core::parseRecords(store().Seriasize()).entries) {
        if (name == core::kEndMarker || name == key::kCoins.name || !random.chance(0.25f)) continue;
        store().SetStringForKey(name, random.pick(kValues));
        Log::info("{} is now \"{}\"", name, store().GetStringForKey(name));
    }
}

/// The identity check and the tracking notice insist on an answer. The next three count on an opener that they lack
/// here: the hub's game-over is shown without the host's answers to its buttons. The free gift's boxes are shown only
/// in the gallery, with no entry in the open-layer list.
bool hasAWayOut(const drive::Screen& screen) {
    constexpr std::string_view kDeadEnds[] = {"dialogs-identity",  "dialogs-tracking",  "dialogs-ranking",
                                              "rewards-video-tip", "rewards-free-gift", "hub-game-over"};
    const auto isIt = [&](std::string_view name) { return screen.name.starts_with(name); };
    return !screen.beforeHome && std::ranges::none_of(kDeadEnds, isIt);
}

bool succeedsAlone(const std::function<void()>& work) {
    drive::ChildProcess child([&]() -> bool {
        Log::setSink([](Log::Level level, std::string_view line) {
            if (kReplayed) fmt::print(stderr, "{}\n", line);
            if (level == Log::Level::Error) ADD_FAILURE() << "logged: " << line;
        });
        work();
        // The ordinary way out, on which the sanitizer looks for leaks.
        std::exit(hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    return child.succeeded();
}

/// Several runs on one save, hours or days apart. The seed decides everything.
bool playerSurvives(unsigned seed, const char* silent = nullptr) {
    Random random(seed);
    const TempFolder folder;
    drive::Options options{.dataDir = folder.path()};
    options.date += random.below(365) * kDay;
    if (random.chance(0.25f)) options.pixels = drive::kTallScreen;

    const SharedMemory<int> eventsLeft;
    *eventsLeft = kEventsPerPlayer;
    while (*eventsLeft > 0) {
        options.seed = random.next();
        // Every other player begins on one of the gallery's screens, which count on the usual services.
        const drive::Screen& screen = drive::allScreens()[seed / 2 % drive::allScreens().size()];
        // Not with a silent service, which those screens do not expect.
        const bool onScreen = !silent && *eventsLeft == kEventsPerPlayer && seed % 2 == 1 && hasAWayOut(screen);
        const bool survived = succeedsAlone([&] {
            std::unique_ptr<promo_support::HostileServer> promotion;
            if (!onScreen) promotion = hostilePromotion(options.seed);
            if (!onScreen) chooseServices(random, silent);
            if (!onScreen && random.chance(0.3f)) logInAnew(folder);
            if (seed % 4 == 2) options.prepare = [&] { spoilSomeValues(random); };
            {
                MonkeyRun run(options, *eventsLeft);
                if (onScreen) run.startOn(screen);
                run.play();
            }
            expectThePlayersFilesInPlace(folder.path());
        });
        if (!survived) return false;
        options.date += kDay / 4 + random.below(2 * kDay);
    }
    return true;
}

/// In shares, so that the work spreads over the cores.
class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, BreaksNothingAndLeavesAWayHome) {
    const int players = longTests() && !kReplayed ? kLongPlayersPerShare : 1;
    std::vector<unsigned> failed;
    for (int i = 0; i < players; ++i) {
        const unsigned seed = kReplayed ? std::atoi(kReplayed) : kFirstSeed + i * kShares + GetParam();
        if (!playerSurvives(seed)) failed.push_back(seed);
    }
    EXPECT_THAT(failed, testing::IsEmpty()) << "replay one of these with ZEPHYRNOOK_MONKEY_SEED";
    fmt::print("{} events survived\n", (players - std::ssize(failed)) * kEventsPerPlayer);
}

INSTANTIATE_TEST_SUITE_P(Share, Monkey, testing::Range(0, kShares));

/// One service never answers, in every run of the player.
class SilentService : public testing::TestWithParam<int> {};

TEST_P(SilentService, LeavesAWayHomeAsARefusingOneDoes) {
    const char* service = kServices[GetParam()];
    const int players = longTests() && !kReplayed ? kLongSilentPlayers : 1;
    std::vector<unsigned> failed;
    for (int i = 0; i < players; ++i) {
        const unsigned seed = kReplayed ? std::atoi(kReplayed) : 1000 + i * std::ssize(kServices) + GetParam();
        if (!playerSurvives(seed, service)) failed.push_back(seed);
    }
    EXPECT_THAT(failed, testing::IsEmpty()) << "replay one of these with ZEPHYRNOOK_MONKEY_SEED and --gtest_filter";
    fmt::print("{} events survived with the {} silent\n", (players - std::ssize(failed)) * kEventsPerPlayer, service);
}

INSTANTIATE_TEST_SUITE_P(Each, SilentService, testing::Range(0, static_cast<int>(std::size(kServices))),
                         [](const auto& test) { return std::string(kServices[test.param]); });

}  // namespace
