#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "base/FileIO.h"
#include "base/Random.h"
#include "core/cipher/DataCipher.h"
#include "core/state/UIGlobalData.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/SaveRecords.h"
#include "core/store/UserFileData.h"
#include "drive/driver/ChildProcess.h"
#include "engine/scene/Stage.h"
#include "game_ui/shop/rules/ShopItems.h"
#include "platform/MySdkTool.h"
#include "platform/desktop/CloudFile.h"
#include "platform/desktop/LocalState.h"
#include "platform/gateway/Accounts.h"
#include "platform/wire/Natives.h"
#include "support/LongTests.h"
#include "support/SharedMemory.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

namespace {

using core::store;
using drive::ChildProcess;
using drive::Driver;

constexpr int kShares = 4;
constexpr int kShortKillsPerShare = 4;
constexpr int kLongKillsPerShare = 250;
/// So large that the coins won by playing between two kills never add up to one.
constexpr auto kPack = platform::Product::Coins6k;
constexpr Key<int> kPurchases{"id_7"};
/// The real time of the last frame played, by `nowMillis`.
constexpr Key<double> kPlayedUntil{"playedUntil"};

/// What the stand-in's store has on disk: how many purchases it was paid for, and how many wait to be consumed.
struct StoreBooks {
    std::int64_t paid;
    std::size_t unconsumed;
};

StoreBooks storeBooks(const std::string& folder) {
    const platform::desktop::LocalState state(folder + "/standin/state.txt");
    return {state.get("orders"), state.withPrefix("unconsumed.").size()};
}

double nowMillis() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Notes {
    // By the run that is killed.
    std::atomic<bool> playing;
    std::atomic<int> confirmed;  ///< Purchases that the player has said yes to.
    std::atomic<int> delivered;  ///< Those of them whose result the game has handled.
    std::atomic<double> savedUntil;
    // By the start after it.
    std::atomic<int> purchases;
    std::atomic<int> coins;
    std::atomic<double> playedUntil;
    std::atomic<int> paid;        ///< By the stand-in's books after that start.
    std::atomic<int> unconsumed;  ///< The same.
};

enum class Victim { Starting, Buying, OnlyPlaying };

class Kill : public GameTest, public testing::WithParamInterface<int> {
protected:
    void logIn() {
        earlierRun([](Driver& game) {
            ASSERT_TRUE(game.home());
            sdkTool().myLoginFB(platform::LoginPlace::Home);
            standin::answer(game.host(), standin::kLoginPanel, "ok");
            game.wait(10);
        });
        lookAtNextStart();
    }

    void killOne(Victim victim) {
        const int purchasesBefore = m_notes.confirmed = m_notes.delivered = m_notes.purchases.load();
        const int coinsBefore = m_notes.coins;
        m_notes.playing = false;
        const unsigned seed = m_random.next();
        ChildProcess child([&] { return playUntilKilled(victim, seed); });
        while (victim != Victim::Starting && !m_notes.playing && child.isRunning()) sleep(1);
        sleep(m_random.real(0, victim == Victim::OnlyPlaying ? 5000 : victim == Victim::Buying ? 300 : 150));
        const double killedAt = nowMillis();
        ASSERT_TRUE(child.isRunning()) << "the game failed by itself";
        child.kill();

        expectWholeFiles();
        lookAtNextStart();
        EXPECT_GE(m_notes.purchases, m_notes.delivered);
        EXPECT_LE(m_notes.purchases, m_notes.confirmed);
        // Every purchase that the store was paid for is credited once, and then consumed.
        EXPECT_EQ(m_notes.purchases, m_notes.paid);
        EXPECT_EQ(m_notes.unconsumed, 0);
        const int gained = m_notes.coins - coinsBefore;
        EXPECT_GE(gained, 0);
        EXPECT_EQ(gained / game_ui::shop::coinsOf(kPack), m_notes.purchases - purchasesBefore);
        EXPECT_GE(m_notes.playedUntil + 1, m_notes.savedUntil) << "something that was saved is lost";

        if (victim == Victim::Starting) return;
        m_worstLoss = std::max(m_worstLoss, killedAt - m_notes.playedUntil);
        m_killsInFlight += m_notes.confirmed > m_notes.delivered;
    }

    /// How much play is lost depends on the disk, so it is shown and not judged.
    void report(int kills) const {
        fmt::print("{} kills, {} of them during a purchase; {} purchases; at worst {:.0f} ms of play lost\n", kills,
                   m_killsInFlight, m_notes.purchases.load(), m_worstLoss);
    }

private:
    static void sleep(float millis) { std::this_thread::sleep_for(std::chrono::duration<float, std::milli>(millis)); }

    bool playUntilKilled(Victim victim, unsigned seed) {
        Random random(seed);
        // After a kill in mid-upload the cloud's copy is the newer one, and an online start would ask which to keep.
        core::overrideSetting("standin.online", "off");
        Driver& driver = game();
        driver.home();
        driver.mainLayer().every(0, "stamp", [] { store().set(kPlayedUntil, nowMillis()); });
        driver.wait(1);
        core::overrideSetting("standin.online", "on");
        save();
        m_notes.playing = true;
        while (!HasFailure()) {
            if (victim == Victim::OnlyPlaying || random.chance(0.2f)) {
                if (driver.level("FLOW", 0, 0, random.between(1, 3))) driver.solve();
            } else {
                random.chance(0.6f) ? buy(driver) : upload();
            }
        }
        return false;
    }

    void save() {
        if (store().saveNow()) m_notes.savedUntil = store().get(kPlayedUntil);
    }

    void buy(Driver& driver) {
        sdkTool().myPurchase(kPack);
        ++m_notes.confirmed;
        standin::answer(driver.host(), standin::kStorePanel, "ok");
        ++m_notes.delivered;
    }

    void upload() {
        sdkTool().setCanUpLoad(true);
        sdkTool().forceUpLoadAndReset();
        save();
    }

    void expectWholeFiles() const {
        const auto isWhole = [](const std::string& bytes) { return core::parseRecords(core::decipher(bytes)).whole; };
        const Result<std::string> save = file::read(folder / core::kSaveFileName);
        EXPECT_TRUE(save && isWhole(*save));
        const auto cloud = platform::desktop::CloudFile::locate(folder / "standin/cloud",
                                                                platform::account::kCloudFolder, core::kSaveFileName);
        const auto copy = cloud->read();
        EXPECT_TRUE(copy && isWhole(copy->save)) << copy.error();
    }

    /// On a copy of the folder, so that the next victim too starts on what the kill has left.
    void lookAtNextStart() {
        const TempFolder copy;
        std::filesystem::copy(folder.path(), copy.path(), std::filesystem::copy_options::recursive);
        options.dataDir = copy.path();
        earlierKilledRun([&](Driver& game) {
            ASSERT_TRUE(game.waitUntil("the main scene", [] { return game_ui::globalData().getCanKeyBack(); }));
            // Purchases that the store still holds come in at the start.
            game.wait(1);
            m_notes.purchases = store().get(kPurchases);
            const StoreBooks books = storeBooks(copy.path());
            m_notes.paid = static_cast<int>(books.paid);
            m_notes.unconsumed = static_cast<int>(books.unconsumed);
            m_notes.coins = game.coins();
            m_notes.playedUntil = store().get(kPlayedUntil);
        });
        options.dataDir = folder.path();
    }

    SharedMemory<Notes> m_memory;
    Notes& m_notes = *m_memory;
    Random m_random{static_cast<unsigned>(GetParam())};
    double m_worstLoss = 0;
    int m_killsInFlight = 0;
};

TEST_P(Kill, AtAnyMomentLeavesWholeFilesAndEachPurchaseOnce) {
    logIn();
    const int kills = longTests() ? kLongKillsPerShare : kShortKillsPerShare;
    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE(fmt::format("kill {}", i));
        const int turn = i + GetParam() * kShortKillsPerShare;
        killOne(turn % 10 == 9 ? Victim::OnlyPlaying : turn % 5 == 2 ? Victim::Starting : Victim::Buying);
        ASSERT_FALSE(HasFailure());
    }
    report(kills);
}

INSTANTIATE_TEST_SUITE_P(Share, Kill, testing::Range(0, kShares));

using KillAtThePaidAnswer = GameTest;

constexpr int kCoinsBefore = 500;

/// Buys the pack with `kCoinsBefore` coins saved, up to the tap that pays for it.
void buyThePack(Driver& game) {
    ASSERT_TRUE(game.home());
    store().set(key::kCoins, kCoinsBefore);
    ASSERT_TRUE(store().saveNow());
    sdkTool().myPurchase(kPack);
    ASSERT_TRUE(game.host().waitUntil([] { return standin::shows(standin::kStorePanel); }));
    game.wait(1);
    const engine::Node* ok = engine::Stage::get().overlay().find(fmt::format("{}/ok", standin::kStorePanel));
    ASSERT_TRUE(ok);
    game.host().tap(ok->worldBounds().center());
}

TEST_F(KillAtThePaidAnswer, LosesNothingAndTheNextStartCreditsThePurchaseOnce) {
    earlierKilledRun([&](Driver& game) {
        // The store's answers go no further than here: the process dies just after the store has booked the
        // purchase and told the game, and before the game has seen the answer.
        bool told = false;
        platform::sdk::setReportSink([&](platform::sdk::Report report) {
            told = told || report.method == platform::sdk::Native::nativeUnconsumedPurchase;
        });
        buyThePack(game);
        for (int frame = 0; frame < 400 && !told; ++frame) game.host().tick();
        ASSERT_TRUE(told);
        EXPECT_EQ(storeBooks(folder.path()).unconsumed, 1u);
        EXPECT_EQ(store().get(kPurchases), 0);
        EXPECT_EQ(game.coins(), kCoinsBefore);
    });
    const int paid = kCoinsBefore + game_ui::shop::coinsOf(kPack);
    earlierRun([&](Driver& game) {
        ASSERT_TRUE(game.home());
        game.wait(1);
        EXPECT_EQ(game.coins(), paid);
        EXPECT_EQ(store().get(kPurchases), 1);
    });
    EXPECT_EQ(storeBooks(folder.path()).unconsumed, 0u);
    ASSERT_TRUE(game().home());
    game().wait(1);
    EXPECT_EQ(game().coins(), paid);
    EXPECT_EQ(store().get(kPurchases), 1);
}

TEST_F(KillAtThePaidAnswer, AfterTheCreditIsSavedButBeforeItIsConsumedCreditsNothingTwice) {
    earlierRun([&](Driver& game) {
        buyThePack(game);
        game.wait(2);
    });
    ASSERT_EQ(storeBooks(folder.path()).paid, 1);
    ASSERT_EQ(storeBooks(folder.path()).unconsumed, 0u);
    // As if the process had died between the save and the consumption: the store holds the purchase again.
    const Result<std::string> save = file::read(folder / core::kSaveFileName);
    ASSERT_TRUE(save);
    std::string token = core::parseRecords(core::decipher(*save)).entries["credited_purchases"];
    ASSERT_TRUE(token.ends_with(','));
    token.pop_back();
    {
        platform::desktop::LocalState state(folder / "standin/state.txt");
        state.set("unconsumed." + token, static_cast<int>(kPack) + 1);
    }
    ASSERT_TRUE(game().home());
    game().wait(1);
    EXPECT_EQ(game().coins(), kCoinsBefore + game_ui::shop::coinsOf(kPack));
    EXPECT_EQ(store().get(kPurchases), 1);
    EXPECT_EQ(storeBooks(folder.path()).unconsumed, 0u);
}

TEST_F(KillAtThePaidAnswer, APurchaseAfterTheStoresBooksWereClearedIsStillCredited) {
    earlierRun([](Driver& game) {
        buyThePack(game);
        game.wait(2);
        EXPECT_EQ(store().get(kPurchases), 1);
    });
    // The store starts its books afresh, as after a login on another account.
    platform::desktop::LocalState(folder / "standin/state.txt").clear();
    buyThePack(game());
    game().wait(2);
    EXPECT_EQ(store().get(kPurchases), 2);
    EXPECT_EQ(game().coins(), kCoinsBefore + game_ui::shop::coinsOf(kPack));
    EXPECT_TRUE(game_ui::globalData().m_ifClick);
}

}  // namespace
