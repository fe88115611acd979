#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/Texture.h"

namespace engine {

/// One texture for each picture file. Entries are cheap; the device decides which pixels stay in memory.
class TextureCache {
public:
    /// The texture of an asset, or of a file given by its absolute path. Logs and gives null when it cannot be read.
    std::shared_ptr<Texture> get(const std::string& name);
    bool contains(const std::string& name) const { return m_textures.contains(name); }
    /// For a picture from outside, such as one in the writable folder, given by its absolute path: the whole file is
    /// read and decoded now, and one that is missing, cut short or damaged gives the reason. Once loaded, `get` and
    /// the sprites find it by that path.
    Result<std::shared_ptr<Texture>> load(const std::string& path);

    /// Forgets a texture. Its memory is released once no node draws it.
    void remove(const std::string& name) { m_textures.erase(name); }
    void clear() { m_textures.clear(); }

    /// The format of textures loaded from now on. Rgba4444 halves their memory.
    void setFormat(Texture::Format format) { m_format = format; }
    Texture::Format format() const { return m_format; }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> m_textures;
    Texture::Format m_format = Texture::Format::Rgba8888;
};

TextureCache& textures();

}  // namespace engine
