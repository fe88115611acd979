#include "engine/graphics/Image.h"

#include <algorithm>

namespace engine {

static_assert(sizeof(Color) == 4, "pixels are handed to the PNG codec and to the device as plain bytes");

Image::Image(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

void Image::paste(const Image& other, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + other.m_width, m_width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + other.m_height, m_height); ++row) {
        std::copy_n(&other.at(left - x, row - y), right - left, &at(left, row));
    }
}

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
            if (alpha > 0)
                small.at(x, y) = Color::rgb(red / alpha, green / alpha, blue / alpha, alpha / factor / factor);
        }
    }
    return small;
}

void Image::flipVertically() {
    for (int y = 0; y < m_height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + m_width, &at(0, m_height - 1 - y));
}

void Image::premultiply() {
    for (Color& pixel : m_pixels) {
        if (pixel.a == 255) continue;
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
}

void Image::unpremultiply() {
    for (Color& pixel : m_pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        pixel = Color::rgb(pixel.r * 255 / pixel.a, pixel.g * 255 / pixel.a, pixel.b * 255 / pixel.a, pixel.a);
    }
}

}  // namespace engine
