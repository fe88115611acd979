#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Shrinks a picture that comes a band of rows at a time to half its width and height, rounded up, and hands it on in
/// bands the same way. Each new pixel is the average of the part of the old picture that it covers, so that a point at
/// the same fraction of either picture's width and height shows the same there: a frame within a sheet keeps its
/// texture coordinates, and reads nothing beyond the border repeated around it. Only a few rows are ever held.
class HalvedBands {
public:
    /// `take` gets the new picture's rows, premultiplied as the old picture's were.
    HalvedBands(int width, int height, Texture::Band take);

    static int halved(int size) { return (size + 1) / 2; }

    /// The old picture's rows `first` to `first + count`, in order from the top.
    void add(int first, int count, const Color* pixels);

private:
    /// How much of an old pixel falls into a new one, at most two of them along each side.
    struct Share {
        int to = 0;
        float weight = 0;
    };
    using Shares = std::array<Share, 2>;

    static std::vector<Shares> sharesOf(int size);
    void addRow(int row, const Color* pixels);
    /// Of a picture with even sides, where each new pixel is the plain mean of four old ones.
    void addEvenRow(int row, const Color* pixels);
    void finishRow();
    /// Counts the new row just put in the band, and hands the band on when it is full or the picture ends.
    void rowMade();

    int m_width = 0;
    int m_height = 0;
    Texture::Band m_take;
    std::vector<Shares> m_columns;
    std::vector<Shares> m_rows;
    /// The old row whose last share closes each new row.
    std::vector<int> m_closedBy;
    /// The sums of the next two new rows, four channels a pixel.
    std::array<std::vector<float>, 2> m_sums;
    std::vector<float> m_shrunk;
    /// Of even sides: the old row above, summed in pairs, four channels a new pixel.
    std::vector<std::uint16_t> m_pairs;
    bool m_even = false;
    int m_nextRow = 0;
    /// New rows not yet handed on, and the first of them.
    std::vector<Color> m_band;
    int m_bandFirst = 0;
};

}  // namespace engine
