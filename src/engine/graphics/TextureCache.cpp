/*
 * Keeps textures under the name or path exactly as the caller gave it, so an asset asked for by
 * name and by absolute path has two entries. For a new entry, get reads just the header, while
 * load decodes the whole file.
 */
#include "engine/graphics/TextureCache.h"

#include "base/FileIO.h"
#include "base/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

/// A picture file from outside that is longer is refused unread.
constexpr std::size_t kLargestPictureFile = 64u << 20;

}  // namespace

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    if (const auto known = m_textures.find(name); known != m_textures.end()) return known->second;
    const auto texture = Texture::fromFile(name.starts_with('/') ? name : files::assetPath(name), m_format);
    if (!texture) {
        // A failure stores nothing, so the next call tries the file again.
        Log::error("no picture \"{}\": {}", name, texture.error());
        return nullptr;
    }
    return m_textures[name] = *texture;
}

Result<std::shared_ptr<Texture>> TextureCache::load(const std::string& path) {
    // A file replaced on disk is not read again here until remove or clear has dropped its entry.
    if (const auto known = m_textures.find(path); known != m_textures.end()) return known->second;
    const Result<std::string> bytes = file::read(path, kLargestPictureFile);
    if (!bytes) return bytes.failure();
    Image::Header header;
    Result<Image> image = Image::decodePng(*bytes, path, &header);
    if (!image) return image.failure();
    return m_textures[path] = Texture::fromImage(std::move(*image), header.scale);
}

TextureCache& textures() {
    static TextureCache instance;
    return instance;
}

}  // namespace engine
