/*
 * Plays the rope game from a plan worked out against the current board: first the undos, then one
 * drag for each move, after switching to the rope it needs. The waits keep double taps and drags
 * apart.
 */
#include "drive/driver/players/WeavePlayer.h"

#include "drive/driver/Driver.h"
#include "games/weave/WeaveLayer.h"

namespace drive {
namespace {

/// A second touch within a second of the first changes ropes, so the touches of two ropes keep further apart.
constexpr float kTapWindow = 1.1f;
constexpr float kBetweenTaps = 0.1f;
constexpr int kSwitchTries = 4;

}  // namespace

Status playWeave(Driver& driver, IGameBase& puzzle) {
    auto* screen = dynamic_cast<WeaveLayer*>(&puzzle);
    if (!screen) return fail("the open puzzle is not the rope game");
    const auto plan = weave::planAnswer(screen->puzzle());
    if (!plan) return fail("the rope has left the answer beyond undoing");
    for (int undo = 0; undo < plan->undos; ++undo) driver.tap(screen->toWorld(screen->undoButtonCentre()));
    const weave::Layout& layout = screen->layout();
    for (const weave::Plan::Move& move : plan->moves) {
        // The active rope is read again after each double tap. Four double taps that do not bring
        // up the right rope end the run with a failure instead of looping forever.
        for (int tries = 0; screen->puzzle().activeRope() != move.rope; ++tries) {
            if (tries == kSwitchTries) return fail("the ropes do not change");
            driver.tap(screen->toWorld(screen->clearSpot()));
            driver.wait(kBetweenTaps);
            driver.tap(screen->toWorld(screen->clearSpot()));
            driver.wait(kTapWindow);
        }
        if (screen->puzzle().level().variant == weave::Variant::Two) driver.wait(kTapWindow);
        // The rope is gripped halfway along its segment: with ends at (0, 0) and (4, 0) the drag
        // starts at (2, 0).
        const Vec2 middle = (layout.board(move.step.a) + layout.board(move.step.b)) / 2.f;
        driver.drag({screen->toWorld(middle), screen->toWorld(layout.board(move.step.peg))});
    }
    return {};
}

}  // namespace drive
