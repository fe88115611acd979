/*
 * Finds the glyph for a character by asking fonts in a fixed order. `glyph` tries the preferred
 * font, then `substituteFor`, which goes from the default font over the fallback and the system
 * faces already found to a fontconfig query, and remembers the outcome. Every font is opened
 * through `open`, whose map `m_files` owns it; the other containers hold bare pointers into that
 * map, so its entries are not erased, not even when the language changes. A lent face may be
 * closed by `letGoOfUnused`, but its object stays.
 */
#include "engine/graphics/text/Fonts.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>

#include "base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/text/Font.h"

namespace engine {
namespace {

constexpr const char* kDefaultAsset = "fonts/default.ttf";
constexpr const char* kDefaultFamily = "Quicksand";
/// As round as the default font, and it has Cyrillic and Greek.
constexpr const char* kFallbackAsset = "fonts/fallback.ttf";
constexpr const char* kFallbackFamily = "Comfortaa";
/// Even its bold is lighter than the default font, next to whose digits it stands.
constexpr float kFallbackExtraWeight = 0.022f;

bool needsSystemFace(const std::string& language) {
    return language == "ja" || language == "ko" || language.starts_with("zh");
}

// An unknown or empty language falls through to the Simplified Chinese family. The name is only a
// wish, as fontconfig answers with the nearest installed font.
const char* familyFor(const std::string& language) {
    if (language == "ja") return "Noto Sans CJK JP";
    if (language == "ko") return "Noto Sans CJK KR";
    if (language == "zh-tw") return "Noto Sans CJK TC";
    return "Noto Sans CJK SC";
}

bool covers(const Font* font, char32_t character) {
    return font && font->glyphOf(character) != 0;
}

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

/// The installed bold font nearest to `family` that has `character`.
FontFile matchSystemFont(const char* family, char32_t character) {
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPattern* wanted =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, FC_CHARSET,
                       FcTypeCharSet, characters, FC_OUTLINE, FcTypeBool, FcTrue, nullptr);
    // Fontconfig expects both substitutions, the configured rules and then the defaults, before
    // `FcFontMatch`.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);

    FontFile found;
    FcResult result{};
    if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
        FcChar8* path = nullptr;
        // The path belongs to `match`, so it is copied into `found` before the pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) found.path = reinterpret_cast<char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.faceIndex);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcCharSetDestroy(characters);
    return found;
}

}  // namespace

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

const Font* Fonts::get(const std::string& name) {
    if (name.empty()) return bundled(kDefaultAsset, kDefaultFamily);
    if (const auto known = m_named.find(name); known != m_named.end()) return known->second;
    const Font* font = open(files::assetPath(name), 0);
    // A name that fails to open is stored with the default font, so later calls neither try nor
    // log it again.
    return m_named[name] = font ? font : get("");
}

Glyph Fonts::glyph(const Font* preferred, char32_t character) {
    const Font* font = covers(preferred, character) ? preferred : substituteFor(character);
    // When no font has the character, the preferred one is used after all, with index 0, which
    // `covers` takes as missing.
    if (!font) font = preferred;
    if (!font) return {};
    const unsigned index = font->glyphOf(character);
    return {font, index, font->advance(index)};
}

void Fonts::setLanguage(const std::string& language) {
    if (language == m_language) return;
    m_language = language;
    // `m_lent` is not cleared, since `letGoOfUnused` must still reach the faces of the earlier
    // language. `substituteFor` forbids closing again for those that the new language needs.
    m_substitutes.clear();
    m_systemFonts.clear();
    // A face found for the language before may not be the one that this language asks for.
    for (Font* font : m_lent) font->setMayClose(true);
}

void Fonts::letGoOfUnused() {
    for (const Font* font : m_lent) font->closeIfUnused();
}

const Font* Fonts::open(const std::string& path, int faceIndex) {
    // The entry is made before the file is opened, so a failure stays behind as null and is not
    // tried twice. The face index is part of the key because one collection file can hold several
    // faces.
    const auto [entry, isNew] = m_files.try_emplace({path, faceIndex});
    if (isNew) {
        Result<std::unique_ptr<Font>> font = Font::open(path, faceIndex);
        if (font) {
            entry->second = std::move(*font);
            if (entry->second->family() == kFallbackFamily) entry->second->setExtraWeight(kFallbackExtraWeight);
        } else {
            Log::error("{}", font.error());
        }
    }
    return entry->second.get();
}

const Font* Fonts::bundled(const char* asset, const char* family) {
    if (const auto known = m_named.find(asset); known != m_named.end()) return known->second;
    const Font* font = files::hasAsset(asset) ? open(files::assetPath(asset), 0) : nullptr;
    // Without the asset, an installed font near `family` stands in, asked for with a plain Latin
    // letter. The result is remembered even when it is null.
    return m_named[asset] = font ? font : fromSystem(family, U'a');
}

const Font* Fonts::fromSystem(const char* family, char32_t character) {
    const FontFile file = matchSystemFont(family, character);
    return file.path.empty() ? nullptr : open(file.path, file.faceIndex);
}

const Font* Fonts::substituteFor(char32_t character) {
    const auto [entry, isNew] = m_substitutes.try_emplace(character);
    // A reference into the map, so each assignment below is also what later calls get. A character
    // that no font has ends as null and is logged once until the language changes.
    const Font*& substitute = entry->second;
    if (!isNew) return substitute;

    if (covers(substitute = get(""), character)) return substitute;
    if (covers(substitute = bundled(kFallbackAsset, kFallbackFamily), character)) return substitute;
    // Faces found earlier are asked first: a hundred kanji from one face cost one fontconfig
    // query, not a hundred.
    for (const Font* font : m_systemFonts) {
        if (covers(font, character)) return substitute = font;
    }
    const FontFile file = matchSystemFont(familyFor(m_language), character);
    if (!file.path.empty()) substitute = open(file.path, file.faceIndex);
    // Fontconfig returns its nearest match even if that lacks the character, hence the check.
    if (covers(substitute, character)) {
        m_systemFonts.push_back(substitute);
        Font* lent = m_files.at({file.path, file.faceIndex}).get();
        // The face may be listed from an earlier language, as `setLanguage` empties
        // `m_systemFonts` but not this list.
        if (std::ranges::find(m_lent, lent) == m_lent.end()) m_lent.push_back(lent);
        lent->setMayClose(!needsSystemFace(m_language));
        return substitute;
    }
    Log::warning("no font has the character U+{:04X}", static_cast<unsigned>(character));
    return substitute = nullptr;
}

Fonts& fonts() {
    // Never destroyed: texts held by other statics let go of their fonts as they go, after the end of `main`.
    static Fonts& instance = *new Fonts;
    return instance;
}

}  // namespace engine
