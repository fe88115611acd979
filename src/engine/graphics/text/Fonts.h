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
/// whichever font of the system has it. The fonts of the game stay open for the life of the process; one that the
/// system lends for characters of another script, such as the face for Chinese, Japanese and Korean under a language
/// of Latin letters, is let go once no text uses it, and opened again for the next that does.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// The font of an asset. An empty name gives the default font, and so does a missing file, which is logged.
    const Font* get(const std::string& name);
    Glyph glyph(const Font* preferred, char32_t character);

    /// Chinese, Japanese and Korean draw shared characters differently. Takes "ja", "ko", "zh-cn", "zh-tw" and the
    /// like, and holds for texts set from now on; under any other language the shared characters are set as in
    /// Simplified Chinese. Under these four, whose texts need the system's face, the faces found for them stay open
    /// until the language changes.
    void setLanguage(const std::string& language);

    /// Lets go of the faces lent by the system that no text uses and the language does not need. Called between
    /// frames, so that a text being set keeps the faces that it looked in.
    void letGoOfUnused();

private:
    const Font* open(const std::string& path, int faceIndex);
    const Font* bundled(const char* asset, const char* family);
    const Font* fromSystem(const char* family, char32_t character);
    const Font* substituteFor(char32_t character);

    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> m_files;
    std::unordered_map<std::string, const Font*> m_named;
    std::unordered_map<char32_t, const Font*> m_substitutes;
    std::vector<const Font*> m_systemFonts;
    /// Every font lent by the system, whichever language it was found for.
    std::vector<Font*> m_lent;
    std::string m_language;
};

Fonts& fonts();

}  // namespace engine
