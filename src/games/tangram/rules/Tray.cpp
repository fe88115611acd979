/*
 * Works out where pieces wait in the tray and which waiting place a point belongs to. One layout
 * gives scaled boxes in one or two rows, the other gives centres for pieces that need room to
 * turn. Results keep the order of the input, so an index means the same piece throughout, and the
 * lookup expects its flags in the order of the boxes.
 */
#include "games/tangram/rules/Tray.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tangram {

TrayLayout layTray(const std::vector<float>& widths, const std::vector<float>& heights, float screenWidth) {
    TrayLayout tray;
    const int count = static_cast<int>(widths.size());
    if (count == 0) return tray;
    const float widest = *std::ranges::max_element(widths);
    const float tallest = *std::ranges::max_element(heights);
    if (count <= kOneRowMost) {
        const float total = std::accumulate(widths.begin(), widths.end(), 0.f);
        // The first limit leaves room for a gap at both ends as well as between pieces: three
        // pieces need four gaps. When the height limit is the smaller, the row is centred with
        // wider ends.
        const float scale = std::min(screenWidth / (total + (count + 1) * kTrayGap), kTrayHeight * 0.75f / tallest);
        tray.scale = scale;
        float x = (screenWidth - (kTrayGap * scale * (count - 1) + total * scale)) / 2;
        for (int k = 0; k < count; ++k) {
            const float y = kTrayBottom + kTrayHeight / 2 - heights[k] * scale / 2;
            tray.places.push_back({x, y, widths[k] * scale, heights[k] * scale});
            x += widths[k] * scale + kTrayGap * scale;
        }
        return tray;
    }
    // Two rows take turns from the left, each piece in the middle of a slot as wide as the widest and a gap, the
    // lower row half a slot on; the rows are kept apart by the height of the tallest.
    const int perRow = (count + 1) / 2;
    // The extra half makes room for the shifted lower row. Nine pieces give 5 a row and 5.5 slots;
    // piece 3 starts 1 + 0.5 slots from the left.
    const float slots = static_cast<float>(perRow) + 0.5f;
    const float scale = std::min(1000 / ((widest + kTrayGap) * slots), kTwoRowTallest / tallest);
    const float slot = (widest + kTrayGap) * scale;
    const float left = (screenWidth - slot * slots) / 2;
    const float top = kTrayBottom + kTrayHeight - 10;
    tray.scale = scale;
    for (int k = 0; k < count; ++k) {
        const float x =
            left + slot * (static_cast<float>(k / 2) + (k % 2 == 0 ? 0.f : 0.5f)) + (slot - widths[k] * scale) / 2;
        float y = k % 2 == 0 ? 530.f : 370.f;
        // Tall pieces are pushed down so that their upper edge stays 10 below the top of the tray.
        if (y + heights[k] * scale >= top) y = top - heights[k] * scale;
        tray.places.push_back({x, y, widths[k] * scale, heights[k] * scale});
    }
    return tray;
}

std::vector<Vec2> layTurningTray(const std::vector<float>& reaches, float left, float right, float bottom) {
    std::vector<int> order(reaches.size());
    std::iota(order.begin(), order.end(), 0);
    // Going from large to small puts pieces of similar reach in one row; equal ones keep their
    // order.
    std::ranges::stable_sort(order, [&](int a, int b) { return reaches[a] > reaches[b]; });
    std::vector<Vec2> centres(reaches.size());
    float rowBottom = bottom;
    for (std::size_t first = 0; first < order.size();) {
        // As many as fit across, with a gap before, between and after them; always at least one.
        std::size_t end = first + 1;
        float wide = 2 * reaches[order[first]];
        // Adding a third piece to two needs four gaps, hence the + 2.
        while (end < order.size() &&
               wide + 2 * reaches[order[end]] + kTurningTrayGap * static_cast<float>(end - first + 2) <= right - left) {
            wide += 2 * reaches[order[end++]];
        }
        // Shares out the space left over. A lone piece too wide for the row gets a negative gap
        // and stays centred: reach 60 between 0 and 100 gives -10 and the centre 50.
        const float gap = (right - left - wide) / static_cast<float>(end - first + 1);
        float x = left + gap;
        float tallest = 0;
        for (std::size_t k = first; k < end; ++k) {
            const float reach = reaches[order[k]];
            centres[order[k]] = {x + reach, rowBottom + reach};
            x += 2 * reach + gap;
            tallest = std::max(tallest, 2 * reach);
        }
        rowBottom += tallest + kTurningTrayGap;
        first = end;
    }
    return centres;
}

std::optional<int> trayPlaceAt(const TrayLayout& tray, const std::vector<bool>& free, float x, float y) {
    // A direct hit wins before any padding is tried, so a neighbour's padding cannot take a point
    // inside a free box.
    for (int k = 0; k < std::ssize(tray.places); ++k) {
        if (free[k] && tray.places[k].contains(x, y)) return k;
    }
    std::optional<int> best;
    float bestDistance = 0;
    for (int k = 0; k < std::ssize(tray.places); ++k) {
        if (!free[k]) continue;
        const TrayBox& box = tray.places[k];
        const TrayBox padded{box.x - kTrayPadSide * tray.scale, box.y - kTrayPadVertical * tray.scale,
                             box.width + 2 * kTrayPadSide * tray.scale, box.height + 2 * kTrayPadVertical * tray.scale};
        if (!padded.contains(x, y)) continue;
        const float distance = std::hypot(x - (box.x + box.width / 2), y - (box.y + box.height / 2));
        // On equal distances the earlier place stays.
        if (!best || distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace tangram
