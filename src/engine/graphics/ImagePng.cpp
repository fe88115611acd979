#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include <png.h>

#include "base/FileIO.h"
#include "engine/graphics/Image.h"

namespace engine {
namespace {

constexpr std::uint32_t kLargestSide = 8192;

/// Enough for the chunks that come before the pixels.
constexpr size_t kHeaderBytes = 1024;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kScaleChunk{"tEXtscale\0", 10};
constexpr size_t kChunkTypeBytes = 4;
constexpr size_t kWidthOffset = 16;
constexpr size_t kHeightOffset = 20;

std::uint32_t numberAt(std::string_view bytes, size_t offset) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + offset));
}

bool plausible(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

float scaleIn(std::string_view header) {
    float scale = 1;
    const size_t chunk = header.find(kScaleChunk, kHeightOffset);
    if (chunk == std::string_view::npos) return scale;
    const size_t length = numberAt(header, chunk - sizeof(std::uint32_t));
    const std::string_view text =
        header.substr(chunk + kScaleChunk.size(), length + kChunkTypeBytes - kScaleChunk.size());
    std::from_chars(text.data(), text.data() + text.size(), scale);
    return scale > 0 ? scale : 1;
}

/// The codec's state, released on every way out.
struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~Png() { png_image_free(this); }
};

/// What the first bytes of a file say of its picture.
Result<Image::Header> headerOf(std::string_view header, std::string_view name) {
    if (header.size() < kHeightOffset + sizeof(std::uint32_t) || !header.starts_with(kSignature)) {
        return fail("{} is not a PNG picture", name);
    }
    const std::uint32_t width = numberAt(header, kWidthOffset);
    const std::uint32_t height = numberAt(header, kHeightOffset);
    if (!plausible(width, height)) return fail("{} claims to be {} by {} pixels", name, width, height);
    return Image::Header{static_cast<int>(width), static_cast<int>(height), scaleIn(header)};
}

}  // namespace

Result<Image::Header> Image::readHeader(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return fail("cannot open {}: {}", path, std::strerror(errno));
    char buffer[kHeaderBytes];
    const std::string_view header(buffer, std::fread(buffer, 1, sizeof buffer, file));
    std::fclose(file);
    return headerOf(header, path);
}

Result<Image> Image::decodePng(std::string_view bytes, std::string_view name, Header* header) {
    const Result<Header> said = headerOf(bytes.substr(0, kHeaderBytes), name);
    if (!said) return said.failure();
    if (header) *header = *said;
    Png png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return fail("cannot read {}: {}", name, png.message);
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.m_pixels.data(), 0, nullptr)) {
        return fail("cannot read {}: {}", name, png.message);
    }
    return image;
}

Result<Image> Image::loadPng(const std::string& path) {
    Png png;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return fail("cannot read {}: {}", path, png.message);
    if (!plausible(png.width, png.height)) return fail("{} claims to be {} by {} pixels", path, png.width, png.height);
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.m_pixels.data(), 0, nullptr)) {
        return fail("cannot read {}: {}", path, png.message);
    }
    return image;
}

Status Image::savePng(const std::string& path) const {
    if (empty()) return fail("cannot write {}: the picture is empty", path);
    Png png;
    png.width = m_width;
    png.height = m_height;
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, m_pixels.data(), 0, nullptr)) {
        return fail("cannot write {}: {}", path, png.message);
    }
    bytes.resize(size);
    return file::replace(path, bytes, file::Sync::No);
}

}  // namespace engine
