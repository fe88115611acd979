#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "games/raycast/rules/Level.h"

namespace raycast {

/// A face of a block; 0 stands for none, at an emitter.
enum Face : int { kNoFace = 0, kTop = 1, kBottom = 2, kLeftFace = 3, kRightFace = 4 };

/// One straight piece of a ray.
struct RayLineParam {
    Point start;
    Point end;
    Direction direction = kLeftUp;
    /// How many blocks the ray met before it, for telling how deep in the answer it lies.
    int depth = 0;
};

/// Where a ray leaves an emitter or bounces off a block.
struct Halo {
    Point point;
    Face face = kNoFace;
};

struct Trace {
    std::vector<RayLineParam> segments;
    std::vector<Halo> halos;
    /// By target.
    std::vector<bool> lit;

    int litCount() const;
    bool allLit() const { return litCount() == static_cast<int>(lit.size()); }
};

/// Runs every ray over the board with each block on the given cell, in the order of the level's blocks.
Trace trace(const Level& level, const std::vector<int>& blockCells);

/// Whether a ray from `start` in a diagonal `direction` meets a block with this lower left corner, and where.
std::optional<std::pair<Point, Face>> hitOf(Point start, Direction direction, Point corner);

/// Whether the segment from a to b comes within `radius` of the centre, in the way the targets are tested.
bool touchesCircle(Point a, Point b, Point centre, double radius);

}  // namespace raycast
