#include "engine/graphics/TextureCache.h"

#include "base/Log.h"
#include "engine/files/Files.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    if (const auto known = m_textures.find(name); known != m_textures.end()) return known->second;
    const auto texture = Texture::fromFile(name.starts_with('/') ? name : files::assetPath(name), m_format);
    if (!texture) {
        Log::error("no picture \"{}\": {}", name, texture.error());
        return nullptr;
    }
    return m_textures[name] = *texture;
}

void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

TextureCache& textures() {
    static TextureCache instance;
    return instance;
}

}  // namespace engine
