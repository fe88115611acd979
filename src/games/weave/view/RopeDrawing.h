#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace engine {
class Canvas;
class Texture;
}  // namespace engine

namespace weave {

/// How one rope is drawn: a plain line of a colour, or in the wood theme a picture of a rope.
struct RopeLook {
    Color color;
    /// A picture of a short piece of rope, its top seventh the far end and its bottom seventh the near one.
    std::shared_ptr<engine::Texture> texture;
    float radius = 0;
};

/// The look of a rope by its number, and whether it answers: 1 for the plain rope and the answering first rope, 2 for
/// the waiting first rope, 3 for the mirror rope and the answering second, 4 for the waiting second.
int ropePicture(int rope, bool answering, bool mirror);

/// Draws a straight piece from `from` to `to`, reaching `radius` beyond both ends.
void drawPiece(engine::Canvas& canvas, Vec2 from, Vec2 to, const RopeLook& look);

/// Draws a bent rope through the points, with a finished end beyond the first and the last.
void drawCurve(engine::Canvas& canvas, std::span<const Vec2> points, const RopeLook& look);

/// The quadratic curve from `start` to `end` pulled towards `control`, in 200 steps.
std::vector<Vec2> bezierPoints(Vec2 start, Vec2 control, Vec2 end);

/// How far the swing of a released rope bends it at a share of its second, from 0.81 through smaller and smaller
/// swings to each side down to 0, where it lies straight.
float swingFactor(float progress);

}  // namespace weave
