#pragma once

#include <vector>

#include "base/Geometry.h"
#include "base/Result.h"
#include "games/connect/rules/Gesture.h"

class FlowLayer;
class IGameBase;

namespace drive {

class Driver;

/// Where a cell or a warp cell lies on the screen.
Vec2 pointOf(const FlowLayer& screen, flow::Target target);

/// Draws a path as a player would, with one stroke more for each warp.
void drawPath(Driver& driver, const FlowLayer& screen, const flow::Path& path);

/// Draws every path of the answer, in the order of the lessons.
Status playConnect(Driver& driver, IGameBase& puzzle);

}  // namespace drive
