#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/graphics/HalvedBands.h"

namespace engine {
namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    const Color& at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

/// Premultiplied pixels that all differ, some of them see-through.
Picture sample(int width, int height) {
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = (37 * x + 91 * y + 11) % 256;
            const auto part = [&](int value) { return static_cast<std::uint8_t>(value % (alpha + 1)); };
            picture.pixels.push_back(
                {part(13 * x + 5), part(29 * y + 3), part(7 * x * y), static_cast<std::uint8_t>(alpha)});
        }
    }
    return picture;
}

Picture halve(const Picture& picture, int bandRows) {
    Picture halved{HalvedBands::halved(picture.width), HalvedBands::halved(picture.height), {}};
    HalvedBands shrink(picture.width, picture.height, [&](int first, int count, const Color* pixels) {
        EXPECT_EQ(first * halved.width, static_cast<int>(halved.pixels.size())) << "bands come in order";
        halved.pixels.insert(halved.pixels.end(), pixels, pixels + static_cast<size_t>(count) * halved.width);
    });
    for (int first = 0; first < picture.height; first += bandRows) {
        const int count = std::min(bandRows, picture.height - first);
        shrink.add(first, count, &picture.pixels[static_cast<size_t>(first * picture.width)]);
    }
    return halved;
}

/// How much of old pixel `i`, [i, i + 1), lies in new pixel `j`, [j * step, (j + 1) * step), as a part of the new one.
double overlap(int i, int j, double step) {
    return std::max(0.0, std::min(i + 1.0, (j + 1) * step) - std::max(double(i), j * step)) / step;
}

/// The average over the area that a new pixel covers, over every old pixel.
double expected(const Picture& picture, int x, int y, int channel) {
    const double stepX = double(picture.width) / HalvedBands::halved(picture.width);
    const double stepY = double(picture.height) / HalvedBands::halved(picture.height);
    double sum = 0;
    for (int v = 0; v < picture.height; ++v) {
        for (int u = 0; u < picture.width; ++u) {
            const Color& pixel = picture.at(u, v);
            const int value = channel == 0 ? pixel.r : channel == 1 ? pixel.g : channel == 2 ? pixel.b : pixel.a;
            sum += overlap(u, x, stepX) * overlap(v, y, stepY) * value;
        }
    }
    return sum;
}

// Even sides halve into exact averages of four pixels; odd ones into averages over the area each new pixel covers,
// so that a point at the same fraction of both pictures reads the same. Bands of any height give the same picture.
TEST(HalvedBandsTest, EachPixelIsTheAverageOfTheAreaItCovers) {
    for (const auto& [width, height] : {std::pair{8, 6}, {7, 5}, {1, 1}, {1, 4}, {9, 2}, {97, 3}}) {
        SCOPED_TRACE(testing::Message() << width << " by " << height);
        const Picture picture = sample(width, height);
        const Picture halved = halve(picture, height);
        ASSERT_EQ(halved.pixels.size(), size_t(HalvedBands::halved(width) * HalvedBands::halved(height)));
        for (int y = 0; y < halved.height; ++y) {
            for (int x = 0; x < halved.width; ++x) {
                const Color& pixel = halved.at(x, y);
                const std::uint8_t channels[] = {pixel.r, pixel.g, pixel.b, pixel.a};
                for (int channel = 0; channel < 4; ++channel)
                    ASSERT_NEAR(channels[channel], expected(picture, x, y, channel), 0.5) << x << " " << y;
                ASSERT_LE(std::max({pixel.r, pixel.g, pixel.b}), pixel.a) << "still premultiplied";
            }
        }
        for (const int rows : {1, 2, 3})
            EXPECT_EQ(halve(picture, rows).pixels, halved.pixels) << rows << " rows a band";
    }
    const Picture even = halve(sample(4, 2), 2);
    const Picture source = sample(4, 2);
    EXPECT_EQ(even.at(1, 0).a, (source.at(2, 0).a + source.at(3, 0).a + source.at(2, 1).a + source.at(3, 1).a + 2) / 4);
}

// A frame in a sheet, with its edge repeated for two pixels around it, at even and odd places, drawn at half its size
// on whole pixels of the target: each pixel's centre reads two new pixels each way, and they hold only the frame's
// colour, never its neighbour's.
TEST(HalvedBandsTest, AFrameWithItsBorderReadsNothingOfItsNeighbours) {
    constexpr Color kFrame{200, 40, 10, 255}, kNeighbour{0, 0, 255, 255};
    constexpr int kBorder = 2;
    for (const int sheetWidth : {40, 41, 717}) {
        for (const int left : {5, 6, 7, 600, 601}) {
            for (const int width : {6, 7, 40}) {
                if (left + width + kBorder > sheetWidth) continue;
                Picture sheet{sheetWidth, 1, std::vector<Color>(static_cast<size_t>(sheetWidth), kNeighbour)};
                for (int x = left - kBorder; x < left + width + kBorder; ++x)
                    sheet.pixels[static_cast<size_t>(x)] = kFrame;
                const Picture halved = halve(sheet, 1);
                const double scale = double(halved.width) / sheetWidth;
                for (int centre = left + 1; centre < left + width; centre += 2) {
                    const int read = static_cast<int>(std::floor(centre * scale - 0.5));
                    for (const int x : {read, read + 1})
                        EXPECT_EQ(halved.at(x, 0), kFrame) << sheetWidth << " " << left << " " << width << " at " << x;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
