/*
 * Checks that a task does its work on a thread of its own and hands the result to a callback on
 * the engine's thread during a tick. Tests wait in two ways: by ticking until a condition holds,
 * or by letting the worker finish with no tick, which leaves its answer posted but not delivered.
 * The second way goes with tasks started to hold the clock. Flags that a worker writes are atomic,
 * while those written by answers are plain, as answers run on the test's own thread.
 */
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/scene/Task.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Tasks : public testing::Test {
protected:
    ~Tasks() override { Stage::get().clear(); }

    /// Ticks until `condition` holds, for at most a few seconds on the wall clock.
    static bool tickUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!condition()) {
            // A lost answer fails the test after five seconds instead of hanging it.
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
            Stage::get().tick();
        }
        return true;
    }

    /// Waits on the wall clock, with no tick, until the worker has posted its answer and ended.
    static void awaitWorkersEnd() {
        Task::waitWhileClockHeld(std::chrono::steady_clock::now() + 5s);
        // A fatal failure here leaves this helper only; the calling test goes on.
        ASSERT_FALSE(Task::clockHeld());
    }
};

TEST_F(Tasks, WorkRunsOnItsOwnThreadAndItsResultArrivesOnTheEnginesAtATick) {
    const std::thread::id engineThread = std::this_thread::get_id();
    std::optional<std::thread::id> workedOn;
    std::optional<std::thread::id> answeredOn;
    Task task = Task::start([](std::stop_token) { return std::this_thread::get_id(); },
                            [&](std::thread::id worker) {
                                workedOn = worker;
                                answeredOn = std::this_thread::get_id();
                            },
                            {.holdsClock = true});
    EXPECT_TRUE(task.running());
    awaitWorkersEnd();
    // The worker has ended by now, so its answer is missing for want of a tick and not for want of
    // time.
    EXPECT_FALSE(answeredOn) << "answered outside a tick";
    Stage::get().tick();
    ASSERT_TRUE(answeredOn);
    EXPECT_EQ(*answeredOn, engineThread);
    EXPECT_NE(*workedOn, engineThread);
    EXPECT_FALSE(task.running());
}

TEST_F(Tasks, DestroyingTheTaskStopsItsWorkAndNothingIsAnswered) {
    std::atomic<bool> started = false;
    std::atomic<bool> sawStop = false;
    bool answered = false;
    {
        const Task task = Task::start(
            [&](const std::stop_token& stop) {
                // The test waits for this flag before it lets go of the task, so the stop meets
                // work that is already running.
                started = true;
                while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
                sawStop = true;
                return 0;
            },
            [&](int) { answered = true; });
        while (!started) std::this_thread::yield();
    }
    // Read with no further wait: destroying the task must have waited for the worker to end.
    EXPECT_TRUE(sawStop);
    // The stopped work still returned a value, and these ticks would deliver it if it had been
    // kept.
    for (int i = 0; i < 4; ++i) Stage::get().tick();
    EXPECT_FALSE(answered);
}

TEST_F(Tasks, AnAnswerAlreadyPostedIsDroppedOnceItsOwnerIsGone) {
    bool answered = false;
    std::optional<Task> task =
        Task::start([](std::stop_token) { return 1; }, [&](int) { answered = true; }, {.holdsClock = true});
    // Makes sure the answer is posted before the cancel, so that the cancel has to drop it and not
    // just stop the work.
    awaitWorkersEnd();
    task->cancel();
    EXPECT_FALSE(task->running());
    Stage::get().tick();
    EXPECT_FALSE(answered);
}

TEST_F(Tasks, TheAnswerMayDestroyItsOwnTaskOrStartTheNext) {
    std::optional<Task> task;
    std::vector<int> answers;
    const auto next = [&](int value) {
        return Task::start([value](std::stop_token) { return value; },
                           [&](int answer) {
                               answers.push_back(answer);
                               if (answer < 3) {
                                   // Assigning here destroys the task whose answer is running. The
                                   // work copies the number, because it runs on another thread and
                                   // may outlast this call.
                                   task = Task::start([answer](std::stop_token) { return answer + 1; },
                                                      [&](int last) {
                                                          answers.push_back(last);
                                                          task.reset();
                                                      });
                               }
                           });
    };
    task = next(2);
    ASSERT_TRUE(tickUntil([&] { return !task; }));
    // The first task answers 2, which is below 3, so a second one answers 2 + 1 and then clears
    // the task from inside its own callback.
    EXPECT_EQ(answers, (std::vector{2, 3}));
}

TEST_F(Tasks, MovingATaskKeepsItsAnswerAndReplacingOneCancelsIt) {
    int answer = 0;
    // The answers are 1, 10 and 100 and are summed, so the total tells which of them arrived.
    Task first = Task::start([](std::stop_token) { return 1; }, [&](int value) { answer += value; });
    Task moved = std::move(first);
    EXPECT_FALSE(first.running());  // NOLINT(bugprone-use-after-move): the moved-from task is what is checked
    ASSERT_TRUE(tickUntil([&] { return answer != 0; }));
    EXPECT_EQ(answer, 1);

    Task replaced = Task::start(
        [](const std::stop_token& stop) {
            while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
            return 10;
        },
        [&](int value) { answer += value; });
    // Replacing the task must stop the old work, which otherwise loops for ever. Its 10 must not
    // arrive: 1 + 100 gives 101.
    replaced = Task::start([](std::stop_token) { return 100; }, [&](int value) { answer += value; });
    ASSERT_TRUE(tickUntil([&] { return answer != 1; }));
    EXPECT_EQ(answer, 101);
}

}  // namespace
}  // namespace engine
