#pragma once

#include <optional>

namespace engine {

/// The software rasteriser starts a thread for each core, and every painted frame wakes all of them, for a few
/// thousand pixels as for a whole window. Fewer threads paint a drag's frames for less of the processor at the same
/// rate; a larger window keeps a few more, so that a whole new picture still comes in time. Gives how many suit a
/// window of `width` by `height` pixels on `cores` cores, or none where the player has chosen (`chosen` is what
/// LP_NUM_THREADS holds, null when unset). A driver on a graphics chip reads none of it.
std::optional<int> rasteriserThreads(int width, int height, int cores, const char* chosen);

}  // namespace engine
