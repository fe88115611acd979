#include "frame/TutorialHand.h"

#include "game_ui/common/PointingHand.h"

namespace frame {
namespace {

namespace act = engine::act;

constexpr float kBeat = 0.25f;
constexpr float kFade = 0.12f;
constexpr float kHandScale = 0.66f;

}  // namespace

bool TutorialHand::init() {
    m_ripple = addChild(engine::Sprite::create("kit/ring.png"));
    m_ripple->setOpacity(0);
    m_picture = addChild(engine::Sprite::create(game_ui::kHandPicture));
    m_picture->setAnchor(game_ui::kFingertip);
    m_picture->setScale(kHandScale);
    setVisible(false);
    return true;
}

void TutorialHand::trace(const std::vector<Vec2>& points, float secondsPerStep) {
    if (points.empty()) return stop();
    std::vector<engine::Action> gesture{press()};
    for (auto point = points.begin() + 1; point != points.end(); ++point) {
        gesture.push_back(act::moveTo(secondsPerStep, *point));
    }
    gesture.push_back(act::delay(kBeat));
    gesture.push_back(release());
    perform(points.front(), std::move(gesture));
}

void TutorialHand::tap(Vec2 point, int times) {
    perform(point, {act::repeat(act::sequence({press(), release()}), times)});
}

void TutorialHand::perform(Vec2 start, std::vector<engine::Action> gesture) {
    stop();
    const auto appear = [this, start] {
        setPressed(false);
        setPosition(start);
        setOpacity(0);
        setVisible(true);
    };
    run(act::forever(act::sequence({act::delay(kBeat), act::call(appear), act::fadeIn(kFade), act::delay(kBeat - kFade),
                                    act::sequence(std::move(gesture)), act::fadeOut(kFade), act::hide(),
                                    act::delay(kBeat - kFade)})));
}

void TutorialHand::stop() {
    stopAllActions();
    setVisible(false);
}

engine::Action TutorialHand::press() {
    return act::sequence({act::call([this] { setPressed(true); }), act::delay(kBeat)});
}

engine::Action TutorialHand::release() {
    return act::sequence({act::call([this] { setPressed(false); }), act::delay(kBeat)});
}

void TutorialHand::setPressed(bool pressed) {
    m_picture->setPicture(pressed ? game_ui::kPressingHandPicture : game_ui::kHandPicture);
    if (!pressed) return;
    m_ripple->setScale(0.3f);
    m_ripple->setOpacity(255);
    m_ripple->run(act::together({act::scaleTo(kBeat, 1.1f, engine::Ease::QuadOut), act::fadeOut(kBeat)}));
}

}  // namespace frame
