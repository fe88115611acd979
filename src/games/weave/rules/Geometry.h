#pragma once

#include <optional>

namespace weave {

/// A grid point as column and row, row 0 at the bottom.
struct GridPoint {
    int x = 0;
    int y = 0;

    bool operator==(const GridPoint&) const = default;
};

/// A place between grid points, in grid steps, for marks that need not lie on one.
struct GridSpot {
    float x = 0;
    float y = 0;
};

/// The id of a grid point is row × size + column.
inline GridPoint pointOf(int id, int size) {
    return {id % size, id / size};
}
inline int idOf(GridPoint point, int size) {
    return point.y * size + point.x;
}
inline bool onBoard(int id, int size) {
    return id >= 0 && id < size * size;
}

/// The id of the grid point reflected across the middle row.
inline int reflected(int id, int size) {
    const GridPoint point = pointOf(id, size);
    return idOf({point.x, size - 1 - point.y}, size);
}

/// The cross product of b − a and c − b: positive for a left turn, 0 when the three lie on one line.
inline long orientation(GridPoint a, GridPoint b, GridPoint c) {
    return static_cast<long>(b.x - a.x) * (c.y - b.y) - static_cast<long>(b.y - a.y) * (c.x - b.x);
}

/// Whether p lies in the upright box of a and b, edges included.
bool inBox(GridPoint p, GridPoint a, GridPoint b);

/// Where a new segment p1–p2 conflicts with an existing one p3–p4, if it does: the middle of p1–p2 where they lie on
/// one line and overlap without only sharing an end, or their crossing point where each has the other's ends strictly
/// on both sides. Touching is no conflict.
std::optional<GridSpot> conflict(GridPoint p1, GridPoint p2, GridPoint p3, GridPoint p4);

/// Where pulling a–b over p would fold the rope back over itself: the middle of p and the nearer end, when p lies on
/// the line beyond an end. Nothing when p lies off the line or between the ends.
std::optional<GridSpot> foldBack(GridPoint a, GridPoint b, GridPoint p);

}  // namespace weave
