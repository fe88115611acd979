/*
 * Renders a Drawing through librsvg and cairo into an array of pixels, and offers the cropping,
 * pasting and PNG writing that sheets and loose pictures need. Cairo works directly on the array,
 * through surfaces that borrow it for the length of a call. Density matters at both ends: it sets
 * the size of the bitmap, and it is recorded in the PNG.
 */
#include "assetc/art/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>
#include <zlib.h>

namespace assetc {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// The signature and the header chunk, which nothing may come before.
constexpr std::size_t kPngHeaderSize = 33;

// The surface does not own the pixels, so the vector must neither be resized nor destroyed while
// it lives. The const_cast only satisfies cairo's signature; `png` merely reads through it.
Surface surfaceOver(const std::vector<std::uint32_t>& pixels, int width, int height) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

std::string bigEndian(std::uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

// In a PNG chunk the length counts the data alone, while the checksum covers the type as well. For
// "scale" and "2" the data is 5 + 1 + 1 = 7 bytes and the whole chunk 4 + 4 + 7 + 4 = 19.
std::string textChunk(const std::string& key, const std::string& value) {
    const std::string data = key + '\0' + value;
    const std::string body = "tEXt" + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

cairo_status_t appendTo(void* bytes, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : m_width(width), m_height(height), m_pixels(std::size_t(width) * height) {}

Bitmap Bitmap::render(const Drawing& drawing) {
    const auto pixels = [&](float units) {
        // Rounds to the nearest pixel but never to none: 15 units at density 1.5 are 22.5 and
        // become 23, and a sliver of 0.3 still gets one pixel.
        return std::max(1, static_cast<int>(std::lround(units * drawing.density)));
    };
    Bitmap bitmap(pixels(drawing.size.width), pixels(drawing.size.height));

    g_autoptr(GError) error = nullptr;
    RsvgHandle* svg =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error);
    if (svg) {
        const Surface surface = surfaceOver(bitmap.m_pixels, bitmap.m_width, bitmap.m_height);
        cairo_t* canvas = cairo_create(surface.get());
        const RsvgRectangle viewport{0, 0, double(bitmap.m_width), double(bitmap.m_height)};
        rsvg_handle_render_document(svg, canvas, &viewport, &error);
        cairo_destroy(canvas);
        g_object_unref(svg);
    }
    // Covers both failures, a document that does not parse and one that does not render; the cairo
    // and rsvg objects are already released.
    if (error) throw Fault(drawing.where, "{}", error->message);
    return bitmap;
}

Bitmap::Box Bitmap::paintedBox() const {
    int left = m_width, right = -1, top = m_height, bottom = -1;
    for (int row = 0; row < m_height; ++row) {
        for (int column = 0; column < m_width; ++column) {
            // Premultiplied: a clear pixel is all zero.
            if (m_pixels[std::size_t(row) * m_width + column] == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    // `right` is still -1 only if no pixel was painted.
    if (right < 0) return {0, 0, m_width, m_height};
    // Paint in columns 3 to 5 of a bitmap 10 wide gives left 2 and right 6, so a width of 5. Paint
    // in column 0 leaves left at 0, as there is no pixel beyond it.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, m_width - 1);
    bottom = std::min(bottom + 1, m_height - 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

// The box must lie within the bitmap, as one from paintedBox does; nothing is checked here.
Bitmap Bitmap::cropped(const Box& box) const {
    Bitmap part(box.width, box.height);
    for (int row = 0; row < box.height; ++row) {
        const auto from = m_pixels.begin() + std::ptrdiff_t(box.y + row) * m_width + box.x;
        std::copy_n(from, box.width, part.m_pixels.begin() + std::ptrdiff_t(row) * box.width);
    }
    return part;
}

// The caller must leave `border` pixels free on all sides of (x, y), since nothing is clipped.
// Rows above and below are clamped to the first and last, so the corners repeat the corner pixels.
void Bitmap::paste(const Bitmap& picture, int x, int y, int border) {
    for (int row = -border; row < picture.m_height + border; ++row) {
        const std::uint32_t* from = &picture.m_pixels[std::clamp(row, 0, picture.m_height - 1) * picture.m_width];
        std::uint32_t* to = &m_pixels[(y + row) * m_width + x];
        std::fill_n(to - border, border, from[0]);
        std::copy_n(from, picture.m_width, to);
        std::fill_n(to + picture.m_width, border, from[picture.m_width - 1]);
    }
}

std::string Bitmap::png(float density) const {
    std::string bytes;
    cairo_surface_write_to_png_stream(surfaceOver(m_pixels, m_width, m_height).get(), appendTo, &bytes);
    // The chunk goes right behind the header, which has to stay the first chunk of a PNG.
    if (density != 1) bytes.insert(kPngHeaderSize, textChunk("scale", fmt::format("{}", density)));
    return bytes;
}

}  // namespace assetc
