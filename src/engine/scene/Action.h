#pragma once

#include <functional>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/scene/Ease.h"

namespace engine {

class Node;

/// A change over time, as a plain value: it can be kept, copied and run on many nodes.
///
///     node->run(act::sequence({act::scaleTo(0.2f, 1, Ease::BackOut), act::call([this] { close(); })}));
struct Action {
    /// One running of an action.
    struct Run {
        Node& node;
        bool stopped = false;
    };
    /// Brings the node to its state this many seconds after the start. Time only grows.
    using Step = std::function<void(double elapsed)>;

    /// Seconds; infinite for `forever`.
    double duration = 0;
    /// Reads the node's starting state.
    std::function<Step(Run&)> start;
};

namespace act {

/// Calls `apply` with the progress, ending on exactly 1.
Action tween(float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);

/// Moves add up with each other and with positions set meanwhile.
Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease = Ease::Linear);
/// Moves by `offset` in `jumps` hops of `height`.
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
/// Degrees, clockwise.
Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
/// Opacity from 0 to 255.
Action fadeTo(float seconds, int opacity, Ease ease = Ease::Linear);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color, Ease ease = Ease::Linear);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// One after another; time left over from one goes to the next.
Action sequence(std::vector<Action> actions);
/// All at once, until the longest ends.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
/// Repeats it, but like every loop it rests at the end of a round once it has played for `kLoopRestSeconds`, so that
/// a screen left alone stops drawing. A move that must wait for the player starts again when the player acts.
Action forever(Action action);
/// Fades to `lowest` and back to full, `seconds` each way, over and over: a mark that asks to be looked at.
Action blink(float seconds, int lowest = 0);

/// How long an endless motion plays before it rests.
inline constexpr double kLoopRestSeconds = 4;
/// The rounds of a motion that fill that time, and at least one.
int roundsBeforeRest(const Action& round);

}  // namespace act
}  // namespace engine
