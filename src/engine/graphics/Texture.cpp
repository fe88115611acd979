/*
 * Makes textures that hold a file's path and header, a whole image, or one alpha byte for each
 * pixel. The device gets the pixels through decode for the first and through heldRows for the
 * others. A paste changes the held pixels and widens the range of rows that the device collects.
 * Once leavePixelsToDevice has dropped the alpha bytes, pastes queue as patches instead.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"

namespace engine {
namespace {

/// Rows handed to the device at a time: a few hundred kilobytes of the widest pictures.
constexpr int kBandRows = 64;

}  // namespace

Result<std::shared_ptr<Texture>> Texture::fromFile(const std::string& path, Format format) {
    const Result<Image::Header> header = Image::readHeader(path);
    if (!header) return header.failure();
    std::shared_ptr<Texture> texture(new Texture);
    texture->m_header = *header;
    texture->m_format = format;
    texture->m_path = path;
    return texture;
}

std::shared_ptr<Texture> Texture::fromImage(Image image, float scale) {
    image.premultiply();
    return fromPremultiplied(std::move(image), scale);
}

std::shared_ptr<Texture> Texture::fromPremultiplied(Image image, float scale) {
    std::shared_ptr<Texture> texture(new Texture);
    // An empty image becomes one of a single pixel, so that holdsPixels is true and the size is
    // not zero. The header is then filled from m_pixels, since image may have been moved from.
    texture->m_pixels = image.empty() ? Image(1, 1) : std::move(image);
    texture->m_header = {texture->m_pixels.width(), texture->m_pixels.height(), scale};
    return texture;
}

bool Texture::holdsSamePixelsAs(const Texture& other) const {
    // Two textures of the same file compare as different, as neither holds pixels; so do coverage
    // textures left to the device.
    return holdsPixels() && other.holdsPixels() && m_format == other.m_format &&
           m_header.width == other.m_header.width && m_header.height == other.m_header.height &&
           m_header.scale == other.m_header.scale && m_pixels.pixels() == other.m_pixels.pixels() &&
           m_coverage == other.m_coverage;
}

std::shared_ptr<Texture> Texture::coverage(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->m_header = {std::max(width, 1), std::max(height, 1), 1};
    texture->m_format = Format::Coverage;
    texture->m_coverage.assign(static_cast<size_t>(texture->m_header.width) * texture->m_header.height, 0);
    return texture;
}

void Texture::paste(const Image& patch, int x, int y) {
    const int width = m_header.width;
    // This must be tested first: m_coverage is empty here too, and the paste would otherwise go to
    // m_pixels, which a coverage texture does not use.
    if (m_leftToDevice) {
        // The patch is clipped to the texture: one 10 wide at x = -3 gives part.x 0 and, where the
        // texture is wide enough, width 7, read from the patch's column 3 on.
        Patch part{.x = std::max(x, 0), .y = std::max(y, 0)};
        part.width = std::min(x + patch.width(), width) - part.x;
        part.height = std::min(y + patch.height(), m_header.height) - part.y;
        if (part.width <= 0 || part.height <= 0) return;
        part.alpha.reserve(static_cast<size_t>(part.width) * part.height);
        for (int row = part.y; row < part.y + part.height; ++row) {
            for (int column = part.x; column < part.x + part.width; ++column)
                part.alpha.push_back(patch.at(column - x, row - y).a);
        }
        m_patches.push_back(std::move(part));
    } else if (m_coverage.empty()) {
        m_pixels.paste(patch, x, y);
    } else {
        const int left = std::max(x, 0);
        const int right = std::min(x + patch.width(), width);
        for (int row = std::max(y, 0); row < std::min(y + patch.height(), m_header.height); ++row) {
            for (int column = left; column < right; ++column) {
                m_coverage[static_cast<size_t>(row) * width + column] = patch.at(column - x, row - y).a;
            }
        }
    }
    const Rows rows{std::max(y, 0), std::min(y + patch.height(), m_header.height)};
    // One range covers all pastes since the last take: rows 0 to 10 and then 50 to 60 give 0 to
    // 60, with the untouched rows between.
    const bool unchanged = m_changed.first >= m_changed.end;
    m_changed = unchanged ? rows : Rows{std::min(m_changed.first, rows.first), std::max(m_changed.end, rows.end)};
}

void Texture::leavePixelsToDevice() {
    if (m_format != Format::Coverage || m_leftToDevice) return;
    m_leftToDevice = true;
    // Swapping with a temporary frees the storage, which clear would keep.
    std::vector<std::uint8_t>().swap(m_coverage);
}

void Texture::heldRows(Rows rows, const Band& take) const {
    rows = {std::max(rows.first, 0), std::min(rows.end, m_header.height)};
    if (rows.first >= rows.end || m_leftToDevice) return;
    if (m_coverage.empty()) {
        take(rows.first, rows.end - rows.first, &m_pixels.at(0, rows.first));
        return;
    }
    const int width = m_header.width;
    std::vector<Color> band;
    // Rows 10 to 150 go out as 64 from 10, 64 from 74 and 12 from 138. The buffer is reused, so
    // take must not keep the pointer.
    for (int first = rows.first; first < rows.end; first += kBandRows) {
        const int count = std::min(kBandRows, rows.end - first);
        band.resize(static_cast<size_t>(count) * width);
        const std::uint8_t* alpha = &m_coverage[static_cast<size_t>(first) * width];
        for (Color& pixel : band) {
            const std::uint8_t value = *alpha++;
            pixel = {value, value, value, value};
        }
        take(first, count, band.data());
    }
}

bool Texture::decode(const Band& take) const {
    const Status read = Image::readPngInBands(m_path, kBandRows, [&](int first, Image& band) {
        band.premultiply();
        take(first, band.height(), band.pixels().data());
    });
    if (!read) Log::error("{}", read.error());
    return static_cast<bool>(read);
}

Texture::Rows Texture::takeChangedRows() {
    return std::exchange(m_changed, {});
}

}  // namespace engine
