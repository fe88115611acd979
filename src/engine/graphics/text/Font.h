#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/Result.h"
#include "engine/graphics/Image.h"

struct FT_FaceRec_;
struct FT_StreamRec_;

namespace engine {

/// A shape as premultiplied white pixels, and where its top left corner lies from its origin (y up).
struct Bitmap {
    Image image;
    int left = 0;
    int top = 0;
};

/// One typeface from a font file.
///
/// A font that may close lets its face, the tables read from its file, go when `closeIfUnused` finds no text set in
/// it, and opens it again for the next glyph asked of it; what it says of its glyphs stays the same.
class Font {
public:
    /// `faceIndex` picks a face of a collection.
    static Result<std::unique_ptr<Font>> open(const std::string& path, int faceIndex = 0);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    std::string_view family() const { return m_family; }
    bool isOpen() const { return m_face != nullptr; }
    void setMayClose(bool mayClose) { m_mayClose = mayClose; }
    /// Closes the face of a font that may close and that no text holds.
    void closeIfUnused() const;
    /// Thickens every stroke by this share of the font size. Advances stay as they are.
    void setExtraWeight(float share) { m_extraWeight = share; }

    /// The font's number for a character; 0, its placeholder glyph, when it lacks it.
    unsigned glyphOf(char32_t character) const;
    /// How far the pen moves after a glyph, at a font size of 1. A figure whose side is far wider than the usual
    /// figure's is set with the usual side there, so that a number does not fall apart at it.
    float advance(unsigned glyph) const;
    /// A glyph at a font size of `pixels`, grown all round by `outline` pixels.
    Bitmap rasterize(unsigned glyph, float pixels, float outline) const;

private:
    friend class FontInUse;

    /// What is taken off each side of a figure, at a font size of 1.
    struct Trim {
        float left = 0;
        float right = 0;
    };

    Font() = default;
    Status openFace() const;
    /// The open face, opened again if it was closed; null only if its file cannot be read any more.
    FT_FaceRec_* face() const;
    void measureFigures();

    std::string m_path;
    int m_faceIndex = 0;
    std::string m_family;
    /// The file is read through this as the glyphs need it, rather than mapped whole: a large collection, such as the
    /// face for Chinese, Japanese and Korean, would otherwise count most of its megabytes against the process.
    std::unique_ptr<FT_StreamRec_> m_stream;
    mutable FT_FaceRec_* m_face = nullptr;
    bool m_mayClose = false;
    /// The texts set in this font that live.
    mutable int m_users = 0;
    float m_extraWeight = 0;
    std::unordered_map<unsigned, Trim> m_figureTrims;
};

/// Holds a font for a text set in it, so that its face stays open while the text lives.
class FontInUse {
public:
    explicit FontInUse(const Font* font) : m_font(font) {
        if (m_font) ++m_font->m_users;
    }
    FontInUse(const FontInUse& other) : FontInUse(other.m_font) {}
    FontInUse(FontInUse&& other) noexcept : m_font(std::exchange(other.m_font, nullptr)) {}
    FontInUse& operator=(FontInUse other) noexcept {
        std::swap(m_font, other.m_font);
        return *this;
    }
    ~FontInUse() {
        if (m_font) --m_font->m_users;
    }

    const Font* font() const { return m_font; }

private:
    const Font* m_font = nullptr;
};

}  // namespace engine
