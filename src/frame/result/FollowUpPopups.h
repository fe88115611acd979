#pragma once

#include "frame/rules/FollowUp.h"

namespace engine {
class Node;
}

namespace frame {

/// Opens the one popup that is due after a level, if any, over the level-complete `panel`, and notes it as shown.
FollowUp showPopLayer(engine::Node& panel);

/// A trial has ended: offers the game at a discount, if one is due.
void ifShowUnlockGameOffTips();

}  // namespace frame
