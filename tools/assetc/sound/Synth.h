#pragma once

#include <vector>

#include "assetc/sound/Recipe.h"

namespace assetc::sound {

inline constexpr int kSampleRate = 44100;

/// Mono samples between -1 and 1.
using Samples = std::vector<float>;

/// Plays the recipe. The result peaks at the recipe's level and, unless it loops, starts and ends in silence.
Samples render(const Recipe& recipe);

}  // namespace assetc::sound
