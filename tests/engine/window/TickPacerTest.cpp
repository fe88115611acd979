#include <set>

#include <gmock/gmock.h>

#include "engine/window/TickPacer.h"

namespace engine {
namespace {

using Time = TickPacer::Time;
constexpr auto kTick = TickPacer::kTick;

/// A loop that ticks at the pacer's word, on a clock of its own.
struct Loop {
    Time::time_point now{};
    TickPacer pacer{now};
    int ticks = 0;
    /// The tick after which something changes, counted from the start.
    int changeAt = -1;
    /// More such ticks.
    std::set<int> changesAt;
    /// The tick in which a timer runs, as the stage foretells it.
    int timerAt = -1;
    int wakes = 0;

    /// One pass: the due ticks, then a picture if one of them changed something.
    int pass() {
        const int before = ticks;
        bool changed = false;
        pacer.runDue(now, [&] {
            ++ticks;
            changed = changed || ticks == changeAt || changesAt.contains(ticks);
            return changed;
        });
        if (changed) pacer.drew();
        return ticks - before;
    }
    /// Waits as the loop would with no event, then passes.
    int wakeAndPass() {
        const std::optional<int> ticksUntilTimer =
            timerAt > ticks ? std::optional(timerAt - ticks) : std::optional<int>();
        now = std::max(now, pacer.wakeAt(ticksUntilTimer));
        ++wakes;
        return pass();
    }
    /// The tick whose time it is, counted from the start.
    int tickOfNow() const { return static_cast<int>((now - Time::time_point{}) / kTick) + 1; }
};

TEST(TickPacer, AScreenThatDrawsNothingRestsAndStillKeepsItsTicks) {
    Loop loop;
    for (int i = 0; i < TickPacer::kTicksBeforeRest; ++i) EXPECT_EQ(loop.wakeAndPass(), 1) << "tick " << i;
    ASSERT_TRUE(loop.pacer.resting());
    const Time::time_point rested = loop.now;
    EXPECT_EQ(loop.pacer.wakeAt() - rested, (TickPacer::kRestTicks - 1) * kTick + kTick);
    for (int wake = 0; wake < 5; ++wake) EXPECT_EQ(loop.wakeAndPass(), TickPacer::kRestTicks) << "wake " << wake;
    EXPECT_EQ(loop.ticks, (loop.now - Time::time_point{}) / kTick + 1) << "no time lost while at rest";
}

TEST(TickPacer, TheTickThatBringsAChangeEndsTheRestAndIsDrawnAtOnce) {
    Loop loop;
    while (!loop.pacer.resting()) loop.wakeAndPass();
    loop.changeAt = loop.ticks + 3;
    EXPECT_EQ(loop.wakeAndPass(), 3) << "the ticks after the change wait for its picture";
    EXPECT_FALSE(loop.pacer.resting());
    EXPECT_EQ(loop.pacer.wakeAt() - loop.now, kTick) << "motion goes on at the usual pace";
    EXPECT_EQ(loop.wakeAndPass(), 1);
}

TEST(TickPacer, ALoneChangeIsFollowedByRestSoonAndAMotionByItsUsualPace) {
    struct Case {
        const char* what;
        int stepTicks;   // between the steps that follow the change that ends the rest; 0: none follow
        int awakeTicks;  // after the last step, before the screen rests again
    };
    for (const Case& test : {
             Case{"a clock's digit", 0, TickPacer::kTicksAfterLoneChange},
             Case{"a motion in close steps", 1, TickPacer::kTicksBeforeRest},
             Case{"a motion in steps a little apart", TickPacer::kTicksAfterLoneChange, TickPacer::kTicksBeforeRest},
         }) {
        Loop loop;
        while (!loop.pacer.resting()) loop.wakeAndPass();
        loop.changeAt = loop.ticks + 3;
        const int steps = test.stepTicks == 0 ? 0 : 6;
        for (int step = 1; step <= steps; ++step) loop.changesAt.insert(loop.changeAt + step * test.stepTicks);
        const int lastChange = loop.changeAt + steps * test.stepTicks;
        loop.wakeAndPass();
        while (loop.ticks < lastChange) {
            ASSERT_EQ(loop.wakeAndPass(), 1) << test.what << ": every step on its own tick";
            ASSERT_FALSE(loop.pacer.resting()) << test.what;
        }
        int awake = 0;
        while (!loop.pacer.resting()) awake += loop.wakeAndPass();
        EXPECT_EQ(awake, test.awakeTicks) << test.what;
    }
}

TEST(TickPacer, AnEventAtRestIsAnsweredInTheNextTick) {
    Loop loop;
    while (!loop.pacer.resting()) loop.wakeAndPass();
    loop.now += 2 * kTick;  // a touch wakes the loop early; its handler asked for a picture
    loop.changeAt = loop.ticks + 1;
    EXPECT_EQ(loop.pass(), 1);
    EXPECT_EQ(loop.pacer.wakeAt() - loop.now, kTick);
}

TEST(TickPacer, WorkHandedOverAtRestRunsInTheNextTickAndLosesNoTime) {
    Loop loop;
    while (!loop.pacer.resting()) loop.wakeAndPass();
    loop.now += kTick / 2;
    loop.pacer.woken();
    EXPECT_EQ(loop.pass(), 0) << "no tick is due yet";
    EXPECT_LT(loop.pacer.wakeAt() - loop.now, kTick) << "but the next one comes at its usual time";
    loop.now += 3 * kTick;
    loop.pacer.woken();
    EXPECT_EQ(loop.pass(), 3);
    EXPECT_TRUE(loop.pacer.resting()) << "nothing changed";
    EXPECT_GT(loop.pacer.wakeAt() - loop.now, 2 * kTick);
    EXPECT_EQ(loop.ticks, (loop.now - Time::time_point{}) / kTick + 1);
}

TEST(TickPacer, AtRestTheLoopWakesForATimerSoThatItsChangeComesOnTheTickItIsDue) {
    for (const int ticksAway :
         {1, 2, 5, TickPacer::kRestTicks, TickPacer::kRestTicks + 3, 4 * TickPacer::kRestTicks - 1}) {
        Loop loop;
        while (!loop.pacer.resting()) loop.wakeAndPass();
        loop.wakes = 0;
        loop.timerAt = loop.changeAt = loop.ticks + ticksAway;
        while (loop.ticks < loop.changeAt) loop.wakeAndPass();
        EXPECT_EQ(loop.tickOfNow(), loop.changeAt) << ticksAway << " ticks away";
        EXPECT_EQ(loop.ticks, loop.changeAt) << "drawn at once";
        EXPECT_LE(loop.wakes, ticksAway / TickPacer::kRestTicks + 1) << "and no more wakes than at rest";
    }
}

TEST(TickPacer, AfterAStallWhileDrawingOnlyTheLastFewTicksAreMadeUp) {
    Loop loop;
    loop.changeAt = 1;
    loop.pass();
    loop.now += std::chrono::seconds(2);
    EXPECT_EQ(loop.pass(), TickPacer::kMostTicksPerFrame);
    EXPECT_EQ(loop.wakeAndPass(), 1);
}

}  // namespace
}  // namespace engine
