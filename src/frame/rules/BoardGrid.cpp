#include "frame/rules/BoardGrid.h"

namespace frame {

std::optional<int> BoardGrid::cellAt(Vec2 point) const {
    const Vec2 place = (point - origin) / cell;
    // Tested before the cast, which would take a point just left of or below the board to its first column or row.
    if (place.x < 0 || place.y < 0 || place.x >= static_cast<float>(columns) || place.y >= static_cast<float>(rows)) {
        return std::nullopt;
    }
    return static_cast<int>(place.y) * columns + static_cast<int>(place.x);
}

}  // namespace frame
