#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// Decoded effects beyond this, the longest unplayed first, are let go once they have stopped, and decoded again when
/// next played: a few seconds of sound, where the whole bank would take megabytes more than any screen needs.
inline constexpr std::size_t kKeptEffectBytes = 4u << 20;

/// Once no effect has played and no music has been heard for this long, the sound device is closed, so that its
/// thread no longer wakes to mix silence; the next sound opens it again.
inline constexpr std::chrono::milliseconds kSoundRestsAfter{2000};

/// Audio on the sound device, which is opened for the first sound. Without a device it says so once and stays silent.
std::unique_ptr<Audio> createSdlAudio(std::size_t keptEffectBytes = kKeptEffectBytes,
                                      std::chrono::milliseconds restsAfter = kSoundRestsAfter);

}  // namespace engine
