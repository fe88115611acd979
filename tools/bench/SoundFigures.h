#pragma once

#include "base/Result.h"

namespace bench {

/// How long a sound takes to start on the sound device, from rest and while it is open: `sound_start_ms` and
/// `sound_start_awake_ms`.
Status measureSoundStart();

}  // namespace bench
