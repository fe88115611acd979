#pragma once

#include <string_view>

#include "base/Result.h"

namespace bench {

/// The flag on which `bench` calls `startInWindowAndTime` instead of measuring.
inline constexpr const char* kHomeInWindowFlag = "--home-in-window";

/// The real game in the real window, under the display that DISPLAY names, measured beside a bare window of the
/// same settings in the same run: processor time at rest on every screen and during fast drags, memory, and the
/// times to the home screen and into a level. Without a display it says that it skipped them.
Status measureWindow();

/// Starts the game in its window in `dataDir`, and writes to `outFile` how many milliseconds after `startNs` (on the
/// steady clock) the home screen took touches, and how long a level then took to take them. Ends the process.
[[noreturn]] void startInWindowAndTime(std::string_view arguments);

}  // namespace bench
