#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

namespace frame {

/// The hand that shows a move over and over, in its parent's space: the fingertip goes through the points given, and
/// a slide leaves a faint trail behind it. It is hidden until it has a move. After a few rounds it rests where the move
/// starts, and a touch on the screen sets it going again.
class TutorialHand : public engine::Node {
public:
    bool init();

    /// Presses on the first point, slides through each of the others in turn and lets go.
    void trace(const std::vector<Vec2>& points, float secondsPerStep = 0.25f);
    /// The colour of the trail, such as that of the path being shown.
    void setTrailColor(Color color) { m_trailColor = color; }
    /// Presses on `from`, slides to `to` and lets go.
    void drag(Vec2 from, Vec2 to, float seconds) { trace({from, to}, seconds); }
    /// Taps one point.
    void tap(Vec2 point, int times = 1);
    /// Appears at `start`, does `gesture` and vanishes. For moves made of `press`, `release` and other actions.
    void perform(Vec2 start, std::vector<engine::Action> gesture);
    /// Turns the hand a quarter to the left, so that it reaches down to the fingertip from the upper right rather than
    /// up to it from below: for moves that have words just under them.
    void reachFromAbove(bool above);
    /// Hides the hand until the next move, or until `showAgain`.
    void stop();
    /// Shows the last move again from its start, at once, even after `stop`: as when a lesson refuses a move.
    void showAgain();

    /// Each includes the short rest that follows it.
    engine::Action press();
    engine::Action release();

    /// Where the fingertip is on the screen.
    Vec2 fingertip() const;

    /// Whether it waits, still, where the move starts.
    bool isResting() const { return m_resting; }

private:
    /// Puts the fingertip on a point, the hand mirrored where it would reach past the screen's right edge.
    void placeFinger(Vec2 point);
    void demonstrate();
    void setPressed(bool pressed);

    engine::Node* m_finger = nullptr;
    engine::Canvas* m_trail = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_ripple = nullptr;
    Color m_trailColor = Color::rgb(111, 116, 146, 110);
    std::vector<Vec2> m_trailPoints;
    Vec2 m_start{0, 0};
    std::optional<engine::Action> m_round;
    /// The last move, kept while the hand is stopped.
    std::optional<engine::Action> m_lastRound;
    bool m_resting = false;
};

}  // namespace frame
