#include "engine/graphics/Texture.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"

namespace engine {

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
    std::shared_ptr<Texture> texture(new Texture);
    texture->m_pixels = image.empty() ? Image(1, 1) : std::move(image);
    texture->m_pixels.premultiply();
    texture->m_header = {texture->m_pixels.width(), texture->m_pixels.height(), scale};
    return texture;
}

void Texture::paste(const Image& patch, int x, int y) {
    m_pixels.paste(patch, x, y);
    const Rows rows{std::max(y, 0), std::min(y + patch.height(), m_pixels.height())};
    const bool unchanged = m_changed.first >= m_changed.end;
    m_changed = unchanged ? rows : Rows{std::min(m_changed.first, rows.first), std::max(m_changed.end, rows.end)};
}

Image Texture::decode() const {
    Result<Image> image = Image::loadPng(m_path);
    if (!image) {
        Log::error("{}", image.error());
        return Image(1, 1);
    }
    image->premultiply();
    return *std::move(image);
}

Texture::Rows Texture::takeChangedRows() {
    return std::exchange(m_changed, {});
}

}  // namespace engine
