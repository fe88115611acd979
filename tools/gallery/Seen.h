#pragma once

#include "engine/graphics/Label.h"

namespace gallery {

/// Words or a hand fainter than this are coming or going: such words may pass the screen's edge, such a hand words.
constexpr float kFaintest = 0.3f;

/// The size at which a label's text is seen, in design units.
float seenSize(const engine::Label& label);
/// How much of a node shows through the fading of its ancestors, from 0 to 1.
float seenOpacity(const engine::Node& node);

}  // namespace gallery
