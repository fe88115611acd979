#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

/// A character as one font draws it.
struct Glyph {
    /// Null only on a machine without any font.
    const Font* font = nullptr;
    unsigned index = 0;
    /// At a font size of 1.
    float advance = 0;
};

/// Finds a glyph for every character: in the font asked for, then in the default and the fallback font, and last in
/// whichever font of the system has it. Fonts stay open for the life of the process.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// The font of an asset. An empty name gives the default font, and so does a missing file, which is logged.
    const Font* get(const std::string& name);
    Glyph glyph(const Font* preferred, char32_t character);

    /// Chinese, Japanese and Korean draw shared characters differently. Takes "ja", "ko", "zh-cn", "zh-tw" and the
    /// like, and holds for texts set from now on.
    void setLanguage(const std::string& language);

private:
    const Font* open(const std::string& path, int faceIndex);
    const Font* bundled(const char* asset, const char* family);
    const Font* fromSystem(const char* family, char32_t character);
    const Font* substituteFor(char32_t character);

    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> m_files;
    std::unordered_map<std::string, const Font*> m_named;
    std::unordered_map<char32_t, const Font*> m_substitutes;
    std::vector<const Font*> m_systemFonts;
    std::string m_language;
};

Fonts& fonts();

}  // namespace engine
