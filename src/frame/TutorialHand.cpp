/*
 * Builds a looping demonstration of a move out of engine actions. The gesture comes from trace,
 * tap or the caller, and perform wraps it with the hand's appearing and fading into one round,
 * which demonstrate repeats a limited number of times before the hand rests. A touch while it
 * rests, or showAgain, starts the stored round over. Calling stop clears the current round but
 * keeps the last one, which showAgain falls back on.
 */
#include "frame/TutorialHand.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Stage.h"
#include "game_ui/common/PointingHand.h"

namespace frame {
namespace {

namespace act = engine::act;

constexpr float kBeat = 0.25f;
constexpr float kFade = 0.12f;
constexpr float kHandScale = 0.66f;
constexpr float kTrailRadius = 14;
/// Clockwise, about the fingertip.
constexpr float kFromAboveTurn = -90;

}  // namespace

bool TutorialHand::init() {
    m_trail = addChild(engine::Canvas::create());
    m_finger = addChild(engine::make<engine::Node>());
    m_ripple = m_finger->addChild(engine::Sprite::create("kit/ring.png"));
    m_ripple->setOpacity(0);
    m_picture = m_finger->addChild(engine::Sprite::create(game_ui::kHandPicture));
    m_picture->setAnchor(game_ui::kFingertip);
    m_picture->setScale(kHandScale);
    setVisible(false);
    // A hand that rests shows its move again as soon as the player touches the screen.
    listenForTouches({.began = [this](const engine::Touch&) {
        // Touches during a running round are ignored, so tapping about does not keep restarting
        // it.
        if (m_resting) demonstrate();
        return false;
    }});
    return true;
}

void TutorialHand::placeFinger(Vec2 point) {
    m_finger->setPosition(point);
    // The hand reaches to the right of its fingertip; by the screen's right edge it reaches to the left instead.
    const float reach = m_picture->size().width * kHandScale * (1 - game_ui::kFingertip.x);
    // The reach is the scaled part of the picture to the right of its anchor: a width of 100 with
    // the anchor at 0.25 gives 100 * 0.66 * 0.75 = 49.5. The flip turns about the anchor, so the
    // fingertip stays on the point.
    const bool mirrored = toWorld(point).x + reach > engine::Stage::get().size().width;
    m_picture->setScale({mirrored ? -kHandScale : kHandScale, kHandScale});
}

void TutorialHand::trace(const std::vector<Vec2>& points, float secondsPerStep) {
    if (points.empty()) return stop();
    // The trail's points are reset inside the gesture because the gesture is played anew in every
    // round.
    std::vector<engine::Action> gesture{press(),
                                        act::call([this, start = points.front()] { m_trailPoints = {start}; })};
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The finger moves from cell to cell and never cuts a corner; the trail follows it a step at a time.
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        // Both ends are captured by value, since the tween runs after this loop has ended.
        gesture.push_back(
            act::tween(secondsPerStep, [this, from, to](float t) { placeFinger(from + (to - from) * t); }));
        gesture.push_back(act::call([this, to] {
            m_trailPoints.push_back(to);
            m_trail->clear();
            m_trail->drawPolyline(m_trailPoints, kTrailRadius, m_trailColor);
        }));
    }
    gesture.push_back(act::delay(kBeat));
    gesture.push_back(release());
    perform(points.front(), std::move(gesture));
}

void TutorialHand::tap(Vec2 point, int times) {
    perform(point, {act::repeat(act::sequence({press(), release()}), times)});
}

void TutorialHand::perform(Vec2 start, std::vector<engine::Action> gesture) {
    // This comes first, as it drops m_round, which is set again below.
    stop();
    m_start = start;
    const auto appear = [this] {
        setPressed(false);
        m_trail->clear();
        placeFinger(m_start);
        setOpacity(0);
        setVisible(true);
    };
    // The gesture starts 0.5 s into a round: 0.25 of waiting, 0.12 of fading in and 0.13 of
    // standing still. The closing 0.12 and 0.13 add one more beat before the next round. The hand
    // is reset on appearing because the round before left it hidden at the last point.
    m_round =
        act::sequence({act::delay(kBeat), act::call(appear), act::fadeIn(kFade), act::delay(kBeat - kFade),
                       act::sequence(std::move(gesture)), act::fadeOut(kFade), act::hide(), act::delay(kBeat - kFade)});
    m_lastRound = m_round;
    demonstrate();
}

void TutorialHand::demonstrate() {
    if (!m_round) return;
    stopAllActions();
    m_resting = false;
    // Shown for as long as any loop plays, then the hand rests where the move starts until the player acts.
    const auto rest = [this] {
        m_resting = true;
        setPressed(false);
        m_trail->clear();
        placeFinger(m_start);
        setOpacity(255);
        setVisible(true);
    };
    run(act::sequence({act::repeat(*m_round, act::roundsBeforeRest(*m_round)), act::call(rest)}));
}

void TutorialHand::reachFromAbove(bool above) {
    m_picture->setRotation(above ? kFromAboveTurn : 0);
}

void TutorialHand::showAgain() {
    // With nothing performed yet both are empty, and demonstrate returns at once.
    if (!m_round) m_round = m_lastRound;
    demonstrate();
}

void TutorialHand::stop() {
    stopAllActions();
    m_finger->stopAllActions();
    m_trail->clear();
    m_round.reset();
    m_resting = false;
    setVisible(false);
}

Vec2 TutorialHand::fingertip() const {
    return toWorld(m_finger->position());
}

engine::Action TutorialHand::press() {
    return act::sequence({act::call([this] { setPressed(true); }), act::delay(kBeat)});
}

engine::Action TutorialHand::release() {
    return act::sequence({act::call([this] { setPressed(false); }), act::delay(kBeat)});
}

void TutorialHand::setPressed(bool pressed) {
    m_picture->setPicture(pressed ? game_ui::kPressingHandPicture : game_ui::kHandPicture);
    // Letting go leaves the ripple alone; its fade takes kBeat, the same time that a press lasts.
    if (!pressed) return;
    m_ripple->setScale(0.3f);
    m_ripple->setOpacity(255);
    m_ripple->run(act::together({act::scaleTo(kBeat, 1.1f, engine::Ease::QuadOut), act::fadeOut(kBeat)}));
}

}  // namespace frame
