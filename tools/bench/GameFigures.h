#pragma once

#include <string_view>

#include "base/Result.h"

namespace bench {

/// The flag on which `bench` calls `drawFirstFrameAndExit` instead of measuring.
inline constexpr const char* kFirstFrameFlag = "--first-frame-in";

/// Starts the game in `dataDir`, draws one frame and ends the process on the spot.
[[noreturn]] void drawFirstFrameAndExit(std::string_view dataDir);

/// From starting a process to its first picture: the median of five.
Status measureStart();
/// Building the play screen for levels of every package, in an order that keeps reloading the tables.
Status measureLevelOpening();
/// Solving the last levels of every package at a cell a frame, and fast scrolls of the lists. The worst of them counts.
/// Our own work is measured in a run that only records the frames, the whole frame in one that paints them.
Status measureFrames();
/// The processor time that each family's largest board takes untouched, drawn off screen on the virtual clock.
Status measureIdling();
/// The peak memory and the most draw calls over every screen in every theme.
Status measureScreens();
/// The growth of memory from the 50th to the 500th level played.
Status measureLongPlay();

}  // namespace bench
