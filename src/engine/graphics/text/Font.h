#pragma once

#include <memory>
#include <string>
#include <unordered_map>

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
class Font {
public:
    /// `faceIndex` picks a face of a collection.
    static Result<std::unique_ptr<Font>> open(const std::string& path, int faceIndex = 0);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    std::string_view family() const;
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
    /// What is taken off each side of a figure, at a font size of 1.
    struct Trim {
        float left = 0;
        float right = 0;
    };

    Font() = default;
    void measureFigures();

    /// The file is read through this as the glyphs need it, rather than mapped whole: a large collection, such as the
    /// face for Chinese, Japanese and Korean, would otherwise count most of its megabytes against the process.
    std::unique_ptr<FT_StreamRec_> m_stream;
    FT_FaceRec_* m_face = nullptr;
    float m_extraWeight = 0;
    std::unordered_map<unsigned, Trim> m_figureTrims;
};

}  // namespace engine
