/*
 * Builds a hand sprite that swaps between two pictures without end, 0.3 s each.
 */
#include "game_ui/common/PointingHand.h"

namespace game_ui {

engine::Ref<engine::Sprite> createPointingHand(float scale) {
    namespace act = engine::act;
    constexpr float kBeat = 0.3f;
    const engine::Ref<engine::Sprite> hand = engine::Sprite::create(kHandPicture);
    hand->setAnchor(kFingertip);
    hand->setScale(scale);
    // The lambda holds a plain pointer, since a Ref inside the sprite's own endless action would
    // keep the sprite alive.
    const auto show = [sprite = hand.get()](const char* picture) {
        return act::call([sprite, picture] { sprite->setPicture(picture); });
    };
    hand->run(act::forever(
        act::sequence({act::delay(kBeat), show(kPressingHandPicture), act::delay(kBeat), show(kHandPicture)})));
    return hand;
}

}  // namespace game_ui
