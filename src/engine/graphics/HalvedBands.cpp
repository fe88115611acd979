/*
 * Averages a picture's rows into half as many, half as wide, and passes them to a callback in
 * bands. With both sides even, pairs of rows are summed as integers; otherwise weights worked out
 * in the constructor spread an old pixel over one or two new ones in float sums. Both paths append
 * to the same band and end in the same counting step. Old rows must come once and in order, since
 * only the new rows in progress have sums.
 */
#include "engine/graphics/HalvedBands.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// New rows handed on together.
constexpr int kBandRows = 16;

}  // namespace

HalvedBands::HalvedBands(int width, int height, Texture::Band take)
    : m_width(width),
      m_height(height),
      m_take(std::move(take)),
      m_columns(sharesOf(width)),
      m_rows(sharesOf(height)),
      m_closedBy(static_cast<size_t>(halved(height)), 0),
      m_shrunk(static_cast<size_t>(4 * halved(width))),
      m_even(width % 2 == 0 && height % 2 == 0) {
    if (m_even) {
        // The shares are all a half: the sum of four pixels, rounded, over four is what they give, and in integers.
        m_pairs.assign(m_shrunk.size(), 0);
        m_nextRow = 0;
        return;
    }
    // Rows ascend, so the last write wins: of 5 old rows, rows 1, 3 and 4 close new rows 0, 1 and
    // 2.
    for (int row = 0; row < height; ++row) {
        for (const Share& share : m_rows[static_cast<size_t>(row)]) {
            if (share.weight > 0) m_closedBy[static_cast<size_t>(share.to)] = row;
        }
    }
    for (std::vector<float>& sums : m_sums) sums.assign(m_shrunk.size(), 0);
}

// For 5 pixels into 3 the step is 5/3: old pixel 1 gives 0.4 to new pixel 0 and 0.2 to new pixel
// 1, and the weights into one new pixel add up to 1.
std::vector<HalvedBands::Shares> HalvedBands::sharesOf(int size) {
    // Old pixel i covers [i, i + 1) and new pixel j covers [j * step, (j + 1) * step), both in old pixels.
    const int into = halved(size);
    const double step = static_cast<double>(size) / into;
    std::vector<Shares> shares(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        const int first = std::min(static_cast<int>(i / step), into - 1);
        const double end = std::min((first + 1) * step, i + 1.0);
        const double inFirst = end - i;
        Shares& share = shares[static_cast<size_t>(i)];
        share[0] = {first, static_cast<float>(inFirst / step)};
        // The tolerance keeps rounding errors from making a sliver of a share where an old pixel
        // ends on a border; the other test keeps the index within the new size.
        const bool second = inFirst < 1 - 1e-9 && first + 1 < into;
        share[1] = {second ? first + 1 : first, second ? static_cast<float>((1 - inFirst) / step) : 0.f};
    }
    return shares;
}

void HalvedBands::add(int first, int count, const Color* pixels) {
    for (int row = 0; row < count; ++row) {
        const Color* line = pixels + static_cast<size_t>(row) * m_width;
        if (m_even) {
            addEvenRow(first + row, line);
        } else {
            addRow(first + row, line);
        }
    }
}

void HalvedBands::addEvenRow(int row, const Color* pixels) {
    const int width = halved(m_width);
    std::uint16_t* pairs = m_pairs.data();
    // An even row only leaves its pair sums, at most 510 a channel; the odd row after it completes
    // the new row.
    if (row % 2 == 0) {
        for (int x = 0; x < width; ++x, pairs += 4) {
            const Color& left = pixels[2 * x];
            const Color& right = pixels[2 * x + 1];
            pairs[0] = static_cast<std::uint16_t>(left.r + right.r);
            pairs[1] = static_cast<std::uint16_t>(left.g + right.g);
            pairs[2] = static_cast<std::uint16_t>(left.b + right.b);
            pairs[3] = static_cast<std::uint16_t>(left.a + right.a);
        }
        return;
    }
    // Adding 2 before the shift rounds a half up: a sum of 2 gives 1, and 1020 still gives 255.
    const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) >> 2); };
    for (int x = 0; x < width; ++x, pairs += 4) {
        const Color& left = pixels[2 * x];
        const Color& right = pixels[2 * x + 1];
        m_band.push_back({mean(pairs[0] + left.r + right.r), mean(pairs[1] + left.g + right.g),
                          mean(pairs[2] + left.b + right.b), mean(pairs[3] + left.a + right.a)});
    }
    rowMade();
}

void HalvedBands::addRow(int row, const Color* pixels) {
    std::ranges::fill(m_shrunk, 0.f);
    for (int x = 0; x < m_width; ++x) {
        const Color& pixel = pixels[x];
        for (const Share& share : m_columns[static_cast<size_t>(x)]) {
            float* sum = &m_shrunk[4 * static_cast<size_t>(share.to)];
            sum[0] += share.weight * pixel.r;
            sum[1] += share.weight * pixel.g;
            sum[2] += share.weight * pixel.b;
            sum[3] += share.weight * pixel.a;
        }
    }
    for (const Share& share : m_rows[static_cast<size_t>(row)]) {
        if (share.weight == 0) continue;
        // Closing earlier rows has moved `m_nextRow` up to this row's first share, so the index is
        // 0, or 1 for the far side of a border.
        std::vector<float>& sums = m_sums[static_cast<size_t>(share.to - m_nextRow)];
        for (size_t i = 0; i < sums.size(); ++i) sums[i] += share.weight * m_shrunk[i];
    }
    while (m_nextRow < halved(m_height) && m_closedBy[static_cast<size_t>(m_nextRow)] <= row) finishRow();
}

void HalvedBands::finishRow() {
    // The sums are never below nought: adding a half and cutting rounds a half up, as rounding does.
    const auto channel = [](float sum) { return static_cast<std::uint8_t>(std::min(sum + 0.5f, 255.f)); };
    const std::vector<float>& sums = m_sums[0];
    for (size_t i = 0; i < sums.size(); i += 4)
        m_band.push_back({channel(sums[i]), channel(sums[i + 1]), channel(sums[i + 2]), channel(sums[i + 3])});
    // The second sums may already hold part of the next new row, from an old row across the
    // border, so they move to the front.
    std::swap(m_sums[0], m_sums[1]);
    std::ranges::fill(m_sums[1], 0.f);
    rowMade();
}

void HalvedBands::rowMade() {
    ++m_nextRow;
    const int rows = m_nextRow - m_bandFirst;
    if (rows == kBandRows || m_nextRow == halved(m_height)) {
        // The band is emptied right after the call, so the pointer is good only during it. 20 new
        // rows go out as 16 and then 4.
        m_take(m_bandFirst, rows, m_band.data());
        m_band.clear();
        m_bandFirst = m_nextRow;
    }
}

}  // namespace engine
