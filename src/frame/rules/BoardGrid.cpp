#include "frame/rules/BoardGrid.h"

namespace frame {

std::optional<int> BoardGrid::lineAt(float offset, int count) const {
    const float place = offset / pitch();
    // Tested before the cast, which would take a point just left of or below the board to its first column or row.
    if (place < 0 || place >= static_cast<float>(count)) return std::nullopt;
    const int line = static_cast<int>(place);
    if (gap > 0 && offset - static_cast<float>(line) * pitch() > cell) return std::nullopt;
    return line;
}

std::optional<int> BoardGrid::cellAt(Vec2 point) const {
    const std::optional<int> column = columnAt(point.x);
    const std::optional<int> row = rowAt(point.y);
    if (!column || !row) return std::nullopt;
    return *row * columns + *column;
}

}  // namespace frame
