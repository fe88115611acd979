#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// Decoded effects beyond this, the longest unplayed first, are let go once they have stopped, and decoded again when
/// next played: a few seconds of sound, where the whole bank would take megabytes more than any screen needs.
inline constexpr std::size_t kKeptEffectBytes = 4u << 20;

/// Audio on the sound device, which is opened for the first sound. Without a device it says so once and stays silent.
std::unique_ptr<Audio> createSdlAudio(std::size_t keptEffectBytes = kKeptEffectBytes);

}  // namespace engine
