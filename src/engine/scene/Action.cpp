/*
 * Builds actions out of closures in two stages: `start` reads the node and yields a step, and the
 * step holds the state of that one run, so the same action can run many times. Gradual changes go
 * through `timed`, which turns elapsed seconds into eased progress, and single effects through
 * `instant`. `sequence` and `repeat` share `chain`, while `together` plays its steps side by side.
 * Steps keep references to the node or the run, which must outlive them.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine::act {
namespace {

using Apply = std::function<void(float)>;

/// `begin` reads the node's starting state and gives the function that applies a progress.
Action timed(float seconds, Ease ease, std::function<Apply(Node&)> begin) {
    // A negative length counts as 0, and so does NaN, because the comparison inside max fails and
    // leaves the first argument.
    const double duration = std::max(0.f, seconds);
    return {duration, [=](Action::Run& run) -> Action::Step {
                // `begin` runs as the action starts, not as it is built, so a move later in a
                // sequence sets out from where the one before it ended.
                return [=, apply = begin(run.node)](double elapsed) {
                    apply(hasPassed(elapsed, duration) ? 1 : eased(ease, static_cast<float>(elapsed / duration)));
                };
            }};
}

// The step ignores the time and acts whenever it is called. `chain` and `together` drop a step
// once its length has passed, so the effect is not repeated.
Action instant(std::function<void(Node&)> effect) {
    return {0, [=](Action::Run& run) -> Action::Step { return [=, &run](double) { effect(run.node); }; }};
}

/// Follows `path`, shifted by whatever else moves the node meanwhile.
Apply follow(Node& node, std::function<Vec2(float)> path) {
    // Whatever moved the node since the last step is added to `shift`. On a path from 0 to 100, if
    // the node was left at 50 and something sets it to 55, the shift becomes 5: the step for 60
    // puts it at 65, and the path ends at 105.
    return [&node, path, last = node.position(), shift = Vec2()](float t) mutable {
        shift += node.position() - last;
        last = path(t) + shift;
        node.setPosition(last);
    };
}

template <class T>
T between(T from, T to, float t) {
    // The sum can miss `to` by rounding: in float, going from 100000000 to 1 would end on 0.
    return t == 1 ? to : from + (to - from) * t;
}

/// Plays `count` actions in turn, going round the list.
Action chain(std::vector<Action> list, double count, double duration) {
    // Shared and constant, so copies of the action and its running steps use one list.
    auto actions = std::make_shared<const std::vector<Action>>(std::move(list));
    return {duration, [=](Action::Run& run) -> Action::Step {
                return [=, &run, index = std::size_t{0}, began = 0.0, step = Action::Step()](double elapsed) mutable {
                    // Once the whole time has passed, all that is left is finished, even if
                    // rounding in `began` says otherwise.
                    const bool ending = hasPassed(elapsed, duration);
                    // With actions of 1 s and 0.5 s, a call at 1.2 finishes the first with 1, then
                    // starts the second and gives it 0.2. An empty list comes with a count of 0,
                    // so the modulo below is not reached. A step may stop the run, hence the test
                    // on each round.
                    while (index < count && !run.stopped) {
                        const Action& action = (*actions)[index % actions->size()];
                        // Started only when its turn comes, to read the state that the previous
                        // action left.
                        if (!step) step = action.start(run);
                        const bool done = ending || hasPassed(elapsed - began, action.duration);
                        step(done ? action.duration : elapsed - began);
                        if (!done) return;
                        began += action.duration;
                        step = nullptr;
                        ++index;
                    }
                };
            }};
}

}  // namespace

Action tween(float seconds, std::function<void(float)> apply, Ease ease) {
    return timed(seconds, ease, [=](Node&) { return apply; });
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        return follow(node, [=, from = node.position()](float t) { return between(from, position, t); });
    });
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        return follow(node, [=, from = node.position()](float t) { return from + offset * t; });
    });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        return follow(node, [=, from = node.position()](float t) {
            // The weights at t = 0.5 are 1/8, 3/8, 3/8 and 1/8. At t = 1, `u` is 0 and only `end`
            // remains.
            const float u = 1 - t;
            return u * u * u * from + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
        });
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return timed(seconds, Ease::Linear, [=](Node& node) {
        return follow(node, [=, from = node.position()](float t) {
            // How far the current hop has come. With 2 jumps, t = 0.25 gives 0.5, the top, where 4
            // * 0.5 * 0.5 makes the full height. At t = 1 it is 0, so the node lands.
            const float hop = std::fmod(t * jumps, 1.f);
            return from + offset * t + Vec2(0, 4 * height * hop * (1 - hop));
        });
    });
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2(scale), ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        // Set outright, without `follow`: of two scalings that run together, the last to step
        // wins. Rotation, opacity and color work likewise.
        return [=, &node, from = node.scale()](float t) { node.setScale(between(from, scale, t)); };
    });
}

Action rotateTo(float seconds, float degrees, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) { node.setRotation(between(from, degrees, t)); };
    });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) {
            // Rounded, not cut: halfway from 255 to 0 is 127.5, which becomes 128.
            node.setOpacity(static_cast<int>(std::lround(between<float>(from, opacity, t))));
        };
    });
}

Action blink(float seconds, int lowest) {
    // The first fade sets out from the node's present opacity. Each round ends on 255, so the mark
    // rests fully visible.
    return forever(sequence({fadeTo(seconds, lowest), fadeTo(seconds, 255)}));
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        return [=, &node, from = node.color()](float t) { node.setColor(from.mixed(color, t)); };
    });
}

Action delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action call(std::function<void()> callback) {
    return instant([=](Node&) {
        if (callback) callback();
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.duration;
    // Read before the list is moved, as the order in which arguments are evaluated is not fixed.
    const auto count = static_cast<double>(actions.size());
    return chain(std::move(actions), count, duration);
}

Action together(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.duration);
    return {duration, [actions = std::move(actions)](Action::Run& run) -> Action::Step {
                std::vector<std::pair<Action::Step, double>> steps;
                // All are started before any takes a step, so they read the same starting state.
                for (const Action& action : actions) steps.emplace_back(action.start(run), action.duration);
                return [&run, steps = std::move(steps)](double elapsed) mutable {
                    for (auto& [step, length] : steps) {
                        // A finished step is null and is not called again. An earlier step in this
                        // same pass may have stopped the run.
                        if (!step || run.stopped) continue;
                        step(std::min(elapsed, length));
                        if (hasPassed(elapsed, length)) step = nullptr;
                    }
                };
            }};
}

Action repeat(Action action, int times) {
    // The test also keeps an infinite duration from being multiplied by 0, which would give NaN.
    const double duration = times > 0 ? action.duration * times : 0;
    return chain({std::move(action)}, times, duration);
}

Action forever(Action action) {
    // An action that takes no time would never let the tick end.
    if (action.duration <= 0) action = sequence({action, delay(kTickSeconds)});
    // Counted before the move empties `action`. A round of 1.5 s is played 3 times, 4.5 s in all.
    const int rounds = roundsBeforeRest(action);
    return repeat(std::move(action), rounds);
}

int roundsBeforeRest(const Action& round) {
    // Written as a negation so that NaN is caught too.
    if (!(round.duration > 0) || std::isinf(round.duration)) return 1;
    // The small subtraction keeps a rounding error from adding a round: 5.0000000001 gives 5, not
    // 6. A round of 10 s gives 1.
    return std::max(1, static_cast<int>(std::ceil(kLoopRestSeconds / round.duration - 1e-9)));
}

}  // namespace engine::act
