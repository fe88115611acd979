#pragma once

#include "engine/scene/Node.h"

namespace frame {

inline constexpr int kShareDesigns = 4;

/// A card with the board just solved, the game and package in play and the highest level passed in it. `forButton`
/// invites the player to share it; otherwise it invites whoever receives it to play.
engine::Ref<engine::Node> createSharePng(int design, bool forButton);

/// The board in play drawn small from its position now, `side` units across at most; or the family's own picture
/// when there is no board to draw.
engine::Ref<engine::Node> boardPicture(float side);

/// The medal for a completed package of that mode, which arrives by itself.
engine::Ref<engine::Node> getMedalAnim(int mode);

}  // namespace frame
