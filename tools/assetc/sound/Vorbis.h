#pragma once

#include <string>

#include "assetc/sound/Synth.h"

namespace assetc::sound {

/// The bytes of an Ogg Vorbis file that holds exactly these samples; the same bytes every time.
std::string encodeVorbis(const Samples& samples);

}  // namespace assetc::sound
