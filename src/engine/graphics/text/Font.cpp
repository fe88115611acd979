/*
 * Reads one typeface through FreeType and turns its glyphs into advances and premultiplied white
 * bitmaps. `open` makes the font, opens its face and measures its figures once; those trims are
 * kept outside the face, so closing the face does not lose them. The glyph methods reach the face
 * through `face()`, which opens it again after `closeIfUnused` has let it go, so any of them may
 * read the disk. Advances are given at a font size of 1, while `rasterize` works in pixels, and
 * both apply the same trims so that ink and pen agree.
 */
#include "engine/graphics/text/Font.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <freetype/ftsystem.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"

namespace engine {
namespace {

/// Lives as long as the process, since fonts are held by other statics.
FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return instance;
}

/// A figure's side wider than this many times the usual one is set as the usual one. Such a side, like the open
/// sides of some fonts' "4", reads as a space inside a number.
constexpr float kWidestFigureSide = 1.5f;

// FreeType's 26.6 fixed point, in 64ths of a pixel: 1.5 pixels become 96.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Emboldening adds the whole thickness to the right and top, so the outline is moved back by half
// of it to stay centred on its old place.
void thicken(FT_Glyph glyph, float pixels) {
    if (glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    FT_Outline_Embolden(&outline, toFixed(pixels));
    FT_Outline_Translate(&outline, -toFixed(pixels / 2), -toFixed(pixels / 2));
}

// The stroker replaces the glyph by its outer border and frees the old one, hence the reference.
// Without a stroker the glyph stays as it was.
void grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker)) return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Bitmap toBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    Bitmap bitmap{Image(static_cast<int>(coverage.width), static_cast<int>(coverage.rows)), glyph.left, glyph.top};
    for (int y = 0; y < bitmap.image.height(); ++y) {
        for (int x = 0; x < bitmap.image.width(); ++x) {
            // Rows are stepped by the pitch, which can be larger than the width.
            const std::uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
            bitmap.image.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return bitmap;
}

/// Reads `count` bytes at `offset`; a count of 0 only asks whether the offset is inside the file.
unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    // Here the result is an error code, 0 for success, and not a number of bytes as below.
    if (count == 0) return offset <= stream->size ? 0 : 1;
    unsigned long done = 0;
    while (done < count) {
        const ssize_t read = pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                                   static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) continue;
        // At the end of the file or on an error the bytes read so far are returned, and FreeType
        // sees the short count as a failure.
        if (read <= 0) break;
        done += static_cast<unsigned long>(read);
    }
    return done;
}

void closeFile(FT_Stream stream) {
    ::close(static_cast<int>(stream->descriptor.value));
    stream->descriptor.value = -1;
}

}  // namespace

Result<std::unique_ptr<Font>> Font::open(const std::string& path, int faceIndex) {
    std::unique_ptr<Font> font(new Font);
    font->m_path = path;
    font->m_faceIndex = faceIndex;
    font->m_stream = std::make_unique<FT_StreamRec>();
    if (const Status opened = font->openFace(); !opened) return opened.failure();
    // The measuring and the advances divide by the units of the em, which only a scalable face
    // has.
    if (!FT_IS_SCALABLE(font->m_face)) return fail("the font {} has no outlines", path);
    if (font->m_face->family_name) font->m_family = font->m_face->family_name;
    font->measureFigures();
    return font;
}

Status Font::openFace() const {
    const int file = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) {
        if (file >= 0) ::close(file);
        return fail("cannot read the font {}", m_path);
    }
    FT_StreamRec& stream = *m_stream;
    // The record is used again at each opening, so what the last face left in it is cleared first.
    stream = {};
    stream.size = static_cast<unsigned long>(status.st_size);
    stream.descriptor.value = file;
    stream.read = readAt;
    stream.close = closeFile;

    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream;
    // The face closes the stream, and with it the file, also when it cannot be opened.
    if (FT_Open_Face(library(), &arguments, m_faceIndex, &m_face)) {
        m_face = nullptr;
        return fail("cannot read the font {}", m_path);
    }
    return {};
}

FT_FaceRec_* Font::face() const {
    if (!m_face) {
        if (const Status opened = openFace(); !opened) Log::error("{}", opened.error());
    }
    return m_face;
}

void Font::closeIfUnused() const {
    // Ending the face also closes the file through `closeFile`; the stream record itself stays for
    // the next opening.
    if (!m_mayClose || m_users > 0 || !m_face) return;
    FT_Done_Face(m_face);
    m_face = nullptr;
}

void Font::measureFigures() {
    struct Sides {
        unsigned glyph = 0;
        FT_Pos left = 0;
        FT_Pos right = 0;
    };
    std::vector<Sides> figures;
    std::vector<FT_Pos> sides;
    for (char32_t figure = U'0'; figure <= U'9'; ++figure) {
        const unsigned glyph = glyphOf(figure);
        // Unscaled, the metrics are in font units and do not depend on any size set on the face.
        if (glyph == 0 || FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING)) continue;
        const FT_Glyph_Metrics& metrics = m_face->glyph->metrics;
        if (metrics.width <= 0) continue;
        const Sides each{glyph, metrics.horiBearingX, metrics.horiAdvance - metrics.horiBearingX - metrics.width};
        figures.push_back(each);
        sides.insert(sides.end(), {each.left, each.right});
    }
    // With a figure missing or blank, nothing is trimmed.
    if (figures.size() < 10) return;
    std::ranges::nth_element(sides, sides.begin() + sides.size() / 2);
    // The middle one of the twenty sides, left and right pooled, so that a few wide ones do not
    // shift it. A negative middle counts as 0.
    const FT_Pos usual = std::max<FT_Pos>(sides[sides.size() / 2], 0);
    const auto trim = [&](FT_Pos side) {
        // With a usual side of 100 in an em of 1000, a side of 180 is above 150 and loses 0.08,
        // while one of 140 is left alone.
        return side > kWidestFigureSide * usual ? static_cast<float>(side - usual) / m_face->units_per_EM : 0.0f;
    };
    for (const Sides& each : figures) {
        const Trim cut{trim(each.left), trim(each.right)};
        if (cut.left > 0 || cut.right > 0) m_figureTrims[each.glyph] = cut;
    }
}

Font::~Font() {
    // The face still uses the stream, so it must end here, before the members are destroyed.
    if (m_face) FT_Done_Face(m_face);
}

unsigned Font::glyphOf(char32_t character) const {
    FT_Face opened = face();
    return opened ? FT_Get_Char_Index(opened, character) : 0;
}

float Font::advance(unsigned glyph) const {
    FT_Face opened = face();
    FT_Fixed units = 0;
    if (!opened || FT_Get_Advance(opened, glyph, FT_LOAD_NO_SCALE, &units)) return 0;
    const auto trimmed = m_figureTrims.find(glyph);
    const float cut = trimmed == m_figureTrims.end() ? 0 : trimmed->second.left + trimmed->second.right;
    return static_cast<float>(units) / opened->units_per_EM - cut;
}

Bitmap Font::rasterize(unsigned glyph, float pixels, float outline) const {
    FT_Face opened = face();
    FT_Glyph shape = nullptr;
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, at which a
    // point is a pixel.
    if (!opened || FT_Set_Char_Size(opened, 0, toFixed(pixels), 0, 0) ||
        FT_Load_Glyph(opened, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(opened->glyph, &shape)) {
        return {};
    }
    if (const auto trimmed = m_figureTrims.find(glyph);
        trimmed != m_figureTrims.end() && shape->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Only the left cut moves the shape: 0.08 at 50 pixels is 4 pixels to the left. The right
        // cut shows in the advance alone.
        FT_Outline_Translate(&reinterpret_cast<FT_OutlineGlyph>(shape)->outline,
                             -toFixed(trimmed->second.left * pixels), 0);
    }
    if (m_extraWeight > 0) thicken(shape, m_extraWeight * pixels);
    // Grown after thickening, so that the border surrounds the heavier strokes.
    if (outline > 0) grow(shape, outline);
    Bitmap bitmap;
    // On success the outline is freed and `shape` becomes the bitmap glyph; on failure it stays
    // the outline and the result is empty. Either way one glyph is left to free below.
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        bitmap = toBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace engine
