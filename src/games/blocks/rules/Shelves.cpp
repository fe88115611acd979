#include "games/blocks/rules/Shelves.h"

#include <algorithm>
#include <numeric>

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

Shelving inRows(std::size_t rowCount, const std::vector<std::size_t>& rowOf, const std::vector<Size>& sizes,
                const Rect& room, float largestScale) {
    std::vector<Row> rows(rowCount);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        Row& row = rows[rowOf[i]];
        row = {row.width + sizes[i].width, std::max(row.height, sizes[i].height), row.count + 1};
    }
    // Half a gap lies on each side of each thing, so the outer halves may jut out of the room.
    const Size space{room.width + kLeastGap.x, room.height + kLeastGap.y};
    float scale = largestScale;
    float height = 0;
    for (const Row& row : rows) {
        if (row.count == 0) return {0, {}};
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
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (rowOf[i] != r) continue;
            const float width = sizes[i].width * scale + gap;
            shelving.centres[i] = {left + width / 2, top - band / 2};
            left += width;
        }
        top -= band;
    }
    return shelving;
}

/// By turns.
std::vector<std::size_t> takingTurns(std::size_t count, std::size_t rowCount) {
    std::vector<std::size_t> rowOf(count);
    for (std::size_t i = 0; i < count; ++i) rowOf[i] = i % rowCount;
    return rowOf;
}

/// The tallest together, so that only one row need be tall, and the rows about as wide as each other. Each row keeps
/// its things in their order.
std::vector<std::size_t> tallestTogether(const std::vector<Size>& sizes, std::size_t rowCount) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return sizes[i].height; });
    float total = 0;
    for (const Size& size : sizes) total += size.width;
    std::vector<std::size_t> rowOf(sizes.size());
    std::size_t row = 0;
    float filled = 0;
    for (const std::size_t i : order) {
        if (row + 1 < rowCount && filled + sizes[i].width / 2 > total * static_cast<float>(row + 1) / rowCount) ++row;
        rowOf[i] = row;
        filled += sizes[i].width;
    }
    return rowOf;
}

}  // namespace

Shelving shelve(const std::vector<Size>& sizes, const Rect& room, float largestScale) {
    Shelving best = inRows(1, takingTurns(sizes.size(), 1), sizes, room, largestScale);
    for (std::size_t rows = 2; rows <= std::min(sizes.size(), kMostRows); ++rows) {
        for (const auto& rowOf : {takingTurns(sizes.size(), rows), tallestTogether(sizes, rows)}) {
            Shelving more = inRows(rows, rowOf, sizes, room, largestScale);
            if (more.scale > best.scale) best = std::move(more);
        }
    }
    return best;
}

}  // namespace blocks
