#include "games/blocks/rules/Shelves.h"

#include <algorithm>

namespace blocks {
namespace {

constexpr Vec2 kLeastGap{10, 20};
constexpr std::size_t kMostRows = 3;

/// The widths of its things together, and the height of the tallest.
struct Row {
    float width = 0;
    float height = 0;
    float count = 0;
};

Shelving inRows(std::size_t rowCount, const std::vector<Size>& sizes, const Rect& room, float largestScale) {
    std::vector<Row> rows(rowCount);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        Row& row = rows[i % rowCount];
        row = {row.width + sizes[i].width, std::max(row.height, sizes[i].height), row.count + 1};
    }

    // Half a gap lies on each side of each thing, so the outer halves may jut out of the room.
    const Size space{room.width + kLeastGap.x, room.height + kLeastGap.y};
    float scale = largestScale;
    float height = 0;
    for (const Row& row : rows) {
        scale = std::min(scale, (space.width - row.count * kLeastGap.x) / row.width);
        height += row.height;
    }
    scale = std::min(scale, (space.height - static_cast<float>(rowCount) * kLeastGap.y) / height);

    Shelving shelving{scale, std::vector<Vec2>(sizes.size())};
    float top = room.top() + kLeastGap.y / 2;
    for (std::size_t r = 0; r < rowCount; ++r) {
        const float band = rows[r].height * scale + (space.height - height * scale) / static_cast<float>(rowCount);
        const float gap = (space.width - rows[r].width * scale) / rows[r].count;
        float left = room.x - kLeastGap.x / 2;
        for (std::size_t i = r; i < sizes.size(); i += rowCount) {
            const float width = sizes[i].width * scale + gap;
            shelving.centres[i] = {left + width / 2, top - band / 2};
            left += width;
        }
        top -= band;
    }
    return shelving;
}

}  // namespace

Shelving shelve(const std::vector<Size>& sizes, const Rect& room, float largestScale) {
    Shelving best = inRows(1, sizes, room, largestScale);
    for (std::size_t rows = 2; rows <= std::min(sizes.size(), kMostRows); ++rows) {
        Shelving more = inRows(rows, sizes, room, largestScale);
        if (more.scale > best.scale) best = std::move(more);
    }
    return best;
}

}  // namespace blocks
