/*
 * Holds the pixel work of an image: pasting, shrinking, flipping, and turning colours between
 * straight and premultiplied alpha. The alpha conversions share lookup tables indexed by alpha and
 * then channel value, built on first use. Reading back drawn pixels does the conversion and the
 * vertical flip in one call, skipping pairs of pixels that need no change.
 */
#include "engine/graphics/Image.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

static_assert(sizeof(Color) == 4, "pixels are handed to the PNG codec and to the device as plain bytes");

Image::Image(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

// Overwrites without blending, and clips to this image: 10 columns pasted at x = -3 into a width
// of 8 fill columns 0 to 6 from the other's columns 3 to 9.
void Image::paste(const Image& other, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + other.m_width, m_width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + other.m_height, m_height); ++row) {
        std::copy_n(&other.at(left - x, row - y), right - left, &at(left, row));
    }
}

// Colours are weighted by alpha, so clear pixels don't darken an edge: at factor 2, one opaque red
// and three clear pixels give full red with alpha 63. Columns and rows left over after dividing by
// the factor are dropped. The sums fit an int up to factor 181.
Image Image::shrunk(int factor) const {
    Image small(m_width / factor, m_height / factor);
    for (int y = 0; y < small.m_height; ++y) {
        for (int x = 0; x < small.m_width; ++x) {
            int red = 0, green = 0, blue = 0, alpha = 0;
            for (int i = 0; i < factor * factor; ++i) {
                const Color pixel = at(x * factor + i % factor, y * factor + i / factor);
                red += pixel.r * pixel.a;
                green += pixel.g * pixel.a;
                blue += pixel.b * pixel.a;
                alpha += pixel.a;
            }
            // A wholly clear block has no colour to divide by, and keeps the new image's fill.
            if (alpha > 0)
                small.at(x, y) = Color::rgb(red / alpha, green / alpha, blue / alpha, alpha / factor / factor);
        }
    }
    return small;
}

void Image::flipVertically() {
    for (int y = 0; y < m_height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + m_width, &at(0, m_height - 1 - y));
}

namespace {

/// A channel's value for each alpha and straight value, or the other way; a picture's every pixel is looked up, so
/// that the division is done once for each pair and not once for each pixel.
using ChannelTable = std::array<std::array<std::uint8_t, 256>, 256>;

const ChannelTable& premultipliedChannels() {
    static const ChannelTable table = [] {
        ChannelTable made{};
        for (int alpha = 0; alpha < 256; ++alpha) {
            for (int value = 0; value < 256; ++value) {
                // Adding 127 rounds to the nearest. Alpha 0 gives 0 for any value, and alpha 255
                // gives the value back.
                made[alpha][value] = static_cast<std::uint8_t>((value * alpha + 127) / 255);
            }
        }
        return made;
    }();
    return table;
}

const ChannelTable& straightChannels() {
    static const ChannelTable table = [] {
        ChannelTable made{};
        // Alpha 0 can't be divided by, so its row stays zero, and callers must pass over clear
        // pixels to keep their colour. Light added beyond the alpha is cut off: value 200 at alpha
        // 100 would be 510 and becomes 255.
        for (int alpha = 1; alpha < 256; ++alpha) {
            for (int value = 0; value < 256; ++value)
                made[alpha][value] = static_cast<std::uint8_t>(std::min(value * 255 / alpha, 255));
        }
        return made;
    }();
    return table;
}

/// The straight value premultiplied again, as the two passes would give it.
const ChannelTable& roundTripChannels() {
    // Not the same as leaving the value alone: 200 at alpha 100 comes down to 100, and as the
    // division cuts, 253 at alpha 254 comes back as 252.
    static const ChannelTable table = [] {
        ChannelTable made{};
        for (int alpha = 1; alpha < 256; ++alpha) {
            for (int value = 0; value < 256; ++value) {
                made[alpha][value] = premultipliedChannels()[alpha][straightChannels()[alpha][value]];
            }
        }
        return made;
    }();
    return table;
}

/// Each pixel's colour looked up in `table` by its alpha; opaque pixels, and clear ones where `table` has no row for
/// them, keep theirs.
void lookUpChannels(std::vector<Color>& pixels, const ChannelTable& table, bool clearKept) {
    for (Color& pixel : pixels) {
        if (pixel.a == 255 || (clearKept && pixel.a == 0)) continue;
        const auto& to = table[pixel.a];
        pixel.r = to[pixel.r];
        pixel.g = to[pixel.g];
        pixel.b = to[pixel.b];
    }
}

}  // namespace

void Image::premultiply() {
    lookUpChannels(m_pixels, premultipliedChannels(), false);
}

void Image::unpremultiply() {
    lookUpChannels(m_pixels, straightChannels(), true);
}

// Takes premultiplied pixels with the rows upside down, and leaves them straight or premultiplied
// as asked, with the rows turned over.
void Image::takeDrawnPixels(Alpha alpha) {
    const bool straight = alpha == Alpha::Straight;
    const ChannelTable& table = straight ? straightChannels() : roundTripChannels();
    const auto turn = [&](Color& pixel) {
        if (pixel.a == 255) return;
        if (pixel.a == 0) {
            // Premultiplying again would leave nothing of a clear pixel's colour, so it's zeroed
            // here too; the straight result keeps it, as `unpremultiply` does.
            if (!straight) pixel = {0, 0, 0, 0};
            return;
        }
        const auto& to = table[pixel.a];
        pixel.r = to[pixel.r];
        pixel.g = to[pixel.g];
        pixel.b = to[pixel.b];
    };
    // Two pixels at a time: most pairs are both opaque or both clear, and need no look-up.
    static_assert(std::endian::native == std::endian::little, "a pixel's alpha is the high byte of its word");
    constexpr std::uint64_t kAlphas = 0xff000000ff000000;
    const std::size_t count = m_pixels.size();
    Color* pixels = m_pixels.data();
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        std::uint64_t pair = 0;
        // Copied rather than read through a cast pointer, as pixels need not be aligned for a
        // 64-bit word.
        std::memcpy(&pair, pixels + i, sizeof pair);
        const std::uint64_t alphas = pair & kAlphas;
        if (alphas == kAlphas) continue;
        if (alphas == 0) {
            if (!straight) pixels[i] = pixels[i + 1] = {0, 0, 0, 0};
            continue;
        }
        turn(pixels[i]);
        turn(pixels[i + 1]);
    }
    // The loop stops short of the last pixel when the count is odd.
    if (count % 2 == 1) turn(pixels[count - 1]);
    std::vector<Color> row(static_cast<std::size_t>(m_width));
    const std::size_t rowBytes = row.size() * sizeof(Color);
    // Swaps rows from the outside in; with an odd height the middle row stays.
    for (int y = 0; y < m_height / 2; ++y) {
        Color* top = &at(0, y);
        Color* bottom = &at(0, m_height - 1 - y);
        std::memcpy(row.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, row.data(), rowBytes);
    }
}

}  // namespace engine
