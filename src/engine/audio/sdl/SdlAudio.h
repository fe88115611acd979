#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// Audio on the sound device, which is opened for the first sound. Without a device it says so once and stays silent.
std::unique_ptr<Audio> createSdlAudio();

}  // namespace engine
