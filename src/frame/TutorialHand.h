#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace frame {

/// The hand that shows a move over and over. Its position is its fingertip, and it is hidden until it has a move.
class TutorialHand : public engine::Node {
public:
    bool init();

    /// Presses on the first point, slides through the others and lets go.
    void trace(const std::vector<Vec2>& points, float secondsPerStep = 0.25f);
    /// Presses on `from`, slides to `to` and lets go.
    void drag(Vec2 from, Vec2 to, float seconds) { trace({from, to}, seconds); }
    /// Taps one point.
    void tap(Vec2 point, int times = 1);
    /// Appears at `start`, does `gesture` and vanishes. For moves made of `press`, `release` and other actions.
    void perform(Vec2 start, std::vector<engine::Action> gesture);
    /// Hides the hand until the next move.
    void stop();

    /// Each includes the short rest that follows it.
    engine::Action press();
    engine::Action release();

private:
    void setPressed(bool pressed);

    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_ripple = nullptr;
};

}  // namespace frame
