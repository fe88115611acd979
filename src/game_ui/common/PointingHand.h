#pragma once

#include "engine/graphics/Sprite.h"

namespace game_ui {

/// The hand, hovering and pressing. Its fingertip is near the top left corner, at `kFingertip`.
inline constexpr char kHandPicture[] = "animation/hand1.png";
inline constexpr char kPressingHandPicture[] = "animation/hand2.png";
inline constexpr Vec2 kFingertip{0.045f, 0.95f};

/// A hand that keeps tapping, to invite a tap. Its position is its fingertip; at scale 1 it is some 300 across.
engine::Ref<engine::Sprite> createPointingHand(float scale);

}  // namespace game_ui
