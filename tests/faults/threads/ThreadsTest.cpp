#include <atomic>
#include <thread>

#include "base/FileIO.h"
#include "core/config/Setting.h"
#include "core/state/GoodsData.h"
#include "core/store/UserFileData.h"
#include "engine/net/HttpClient.h"
#include "frame/IGameBase.h"
#include "platform/wire/Natives.h"
#include "support/game/GameTest.h"

// These make the threads meet. It is the thread sanitizer that fails them for a race.

namespace {

using core::store;
using platform::sdk::Native;

constexpr int kThreads = 3;
constexpr int kRounds = 20;

class Threads : public GameTest {
protected:
    /// Runs the game's frames while several threads each do `work` over and over.
    void playWhile(const std::function<void()>& work) {
        std::atomic<int> busy = kThreads;
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                for (int round = 0; round < kRounds; ++round) work();
                --busy;
            });
        }
        while (busy > 0) {
            store().add(kFrames, 1);
            core::overrideSetting("frame", "on");
            game().host().tick();
        }
        game().wait(1);
    }

    static constexpr Key<int> kFrames{"frames"};
};

TEST_F(Threads, SavesAndChangesFromAnyThreadLoseNothing) {
    static constexpr Key<int> kCount{"count"};
    ASSERT_TRUE(game().home());
    playWhile([] {
        store().add(kCount, 1);
        EXPECT_TRUE(store().saveNow());
    });

    UserFileData reread;
    reread.load();
    EXPECT_EQ(reread.get(kCount), kThreads * kRounds);
}

TEST_F(Threads, EachReportFromAForeignThreadIsHandledOnce) {
    constexpr Key<int> kPurchases{"id_7"};
    ASSERT_TRUE(game().home());
    playWhile([] {
        const std::string product = game_ui::goods::kCoins110;
        platform::sdk::report(Native::nativeGetProductPrice, {product, std::string("Coins"), std::string("$1"), true});
        platform::sdk::report(Native::nativePurchaseID, {product, true, false});
        std::this_thread::yield();
    });
    EXPECT_EQ(store().get(kPurchases), kThreads * kRounds);
}

TEST_F(Threads, AnHttpClientAnswersInOrderAndMayGoWhileItIsBusy) {
    for (int wanted = 0; wanted < kRounds; ++wanted) {
        int answers = 0;
        {
            engine::HttpClient client;
            for (int i = 0; i < kRounds; ++i) {
                client.send({"nowhere://"}, [&answers, i](const engine::HttpResponse&) { EXPECT_EQ(answers++, i); });
            }
            while (answers < wanted) game().host().tick();
        }
        const int answersAtTheEnd = answers;
        game().host().tick();
        EXPECT_EQ(answers, answersAtTheEnd);
    }
}

/// Asks for a hint on a level that `open` shows, and closes the game while its solver works on a thread of its own.
/// The next start finds the level again and solves it by touches.
class QuitWhileSolving : public Threads, public testing::WithParamInterface<const char*> {
protected:
    static bool openLevel(drive::Driver& driver) {
        // The largest room of the last Sokoban package takes its solver a while from a few moves in; an escape's
        // solver works from any board.
        if (std::string_view(GetParam()) == "SOKOBAN") return driver.level("SOKOBAN", 0, 4, 49);
        return driver.level("UNBLOCK", 0, 4, 49);
    }
};

TEST_P(QuitWhileSolving, LeavesNoThreadBehindAndTheNextStartPlaysOn) {
    earlierRun([](drive::Driver& driver) {
        ASSERT_TRUE(openLevel(driver));
        IGameBase& board = *driver.puzzle();
        const std::vector<frame::ProbeStroke> strokes = board.solvingStrokes();
        ASSERT_GE(strokes.size(), 3U);
        for (int i = 0; i < 3; ++i) driver.play(strokes[i]);
        ASSERT_EQ(board.showHint(), IGameBase::kHintApplied);
        EXPECT_EQ(board.marksShown("solving"), 1) << "the solver is still at work when the game closes";
    });
    // Opened again, the level would go on with the hint that was paid for, which guides where the probe plans none.
    ASSERT_TRUE(file::write(folder / "lastpath.txt", "1"));
    ASSERT_TRUE(openLevel(game()));
    EXPECT_TRUE(game().solve());
}

INSTANTIATE_TEST_SUITE_P(Solvers, QuitWhileSolving, testing::Values("SOKOBAN", "UNBLOCK"));

}  // namespace
