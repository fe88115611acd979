#pragma once

#include "engine/scene/Action.h"

namespace engine::act {

/// Moves a loading bar evenly from the percent that it has at the start. It does nothing to any other node.
Action sliderTo(float seconds, float percent);

}  // namespace engine::act
