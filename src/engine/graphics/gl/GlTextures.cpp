#include "engine/graphics/gl/GlTextures.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/Clock.h"
#include "base/Memory.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/HalvedBands.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// Beyond this, the textures drawn longest ago make way. They are decoded again when they are next drawn.
constexpr size_t kBudgetBytes = 32u << 20;
/// A texture from a file that no frame has drawn for this long belongs to a screen that has gone, and makes way too.
constexpr std::int64_t kUnusedMillis = 3000;
/// A picture from a file drawn at this many of its pixels to one of the target's, or more, is held at half its size:
/// a quarter of the memory, and the same look, since smooth sampling at half the size reads the same four texels.
constexpr float kHalvedFrom = 1.95f;
/// The texture parameters of OpenGL ES 3 that choose what each channel reads.
constexpr GLenum kSwizzleRed = 0x8E42, kSwizzleGreen = 0x8E43, kSwizzleBlue = 0x8E44;

std::vector<std::uint16_t> packTo4444(const Color* pixels, size_t count) {
    const auto nibble = [](int channel) { return (channel + 8) / 17; };
    std::vector<std::uint16_t> packed;
    packed.reserve(count);
    for (const Color* pixel = pixels; pixel != pixels + count; ++pixel) {
        packed.push_back(nibble(pixel->r) << 12 | nibble(pixel->g) << 8 | nibble(pixel->b) << 4 | nibble(pixel->a));
    }
    return packed;
}

/// Whether the driver can read a texture of one byte a pixel as premultiplied white, spreading the alpha over every
/// channel (OpenGL ES 3 and later). Elsewhere a glyph page keeps luminance and alpha, the same byte twice.
bool spreadsAlpha() {
    static const bool spreads = [] {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        int major = 0;
        return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
    }();
    return spreads;
}

/// The alpha of premultiplied white, once or, as luminance and alpha, twice a pixel: the sampler reads it as white.
std::vector<std::uint8_t> packCoverage(const Color* pixels, size_t count) {
    const size_t copies = spreadsAlpha() ? 1 : 2;
    std::vector<std::uint8_t> packed;
    packed.reserve(copies * count);
    for (const Color* pixel = pixels; pixel != pixels + count; ++pixel) packed.insert(packed.end(), copies, pixel->a);
    return packed;
}

GLenum layoutOf(Texture::Format format) {
    if (format != Texture::Format::Coverage) return GL_RGBA;
    return spreadsAlpha() ? GL_ALPHA : GL_LUMINANCE_ALPHA;
}

GLenum typeOf(Texture::Format format) {
    return format == Texture::Format::Rgba4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
}

/// Overwrites rows of the bound texture.
Texture::Band sendRows(int width, Texture::Format format) {
    return [width, format](int first, int count, const Color* pixels) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, format == Texture::Format::Coverage ? 1 : 2);
        if (format == Texture::Format::Coverage) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, layoutOf(format), GL_UNSIGNED_BYTE,
                            packCoverage(pixels, static_cast<size_t>(width) * count).data());
        } else if (format == Texture::Format::Rgba4444) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4,
                            packTo4444(pixels, static_cast<size_t>(width) * count).data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        }
    };
}

/// Overwrites the parts of the bound coverage texture that were pasted over since it was last brought up to date.
void sendPatches(Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const size_t copies = spreadsAlpha() ? 1 : 2;
    std::vector<std::uint8_t> packed;
    for (const Texture::Patch& patch : texture.takePatches()) {
        const std::uint8_t* alpha = patch.alpha.data();
        if (copies > 1) {
            packed.clear();
            for (const std::uint8_t value : patch.alpha) packed.insert(packed.end(), copies, value);
            alpha = packed.data();
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, layoutOf(texture.format()),
                        GL_UNSIGNED_BYTE, alpha);
    }
}

int widthOf(const Texture& texture, bool halved) {
    return halved ? HalvedBands::halved(texture.pixelWidth()) : texture.pixelWidth();
}

int heightOf(const Texture& texture, bool halved) {
    return halved ? HalvedBands::halved(texture.pixelHeight()) : texture.pixelHeight();
}

/// Gives the bound texture its pixels, a band at a time, so that only the driver's copy is ever whole; `halved` only
/// for a texture that comes from a file.
void upload(Texture& texture, bool halved) {
    const GLenum layout = layoutOf(texture.format());
    const int width = widthOf(texture, halved);
    const int height = heightOf(texture, halved);
    glTexImage2D(GL_TEXTURE_2D, 0, layout, width, height, 0, layout, typeOf(texture.format()), nullptr);
    if (layout == GL_ALPHA) {
        for (const GLenum channel : {kSwizzleRed, kSwizzleGreen, kSwizzleBlue})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ALPHA);
    }
    if (texture.pixelsLeftToDevice()) {
        // Another device holds the only copy: what was drawn on this texture must be drawn again on another.
        texture.markLost();
        const Color clear{0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
    } else if (texture.holdsPixels()) {
        texture.heldRows({0, height}, sendRows(width, texture.format()));
        // A glyph page is pasted over, a glyph at a time, and never read back: its pixels need be whole only here.
        texture.leavePixelsToDevice();
    } else if (halved) {
        HalvedBands shrink(texture.pixelWidth(), texture.pixelHeight(), sendRows(width, texture.format()));
        if (!texture.decode([&](int first, int count, const Color* pixels) { shrink.add(first, count, pixels); })) {
            const Color clear{0, 0, 0, 0};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
        }
    } else if (!texture.decode(sendRows(width, texture.format()))) {
        // A damaged file shows as a clear pixel.
        const Color clear{0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
    }
}

size_t bytesOf(const Texture& texture, bool halved) {
    const size_t bytesPerPixel = texture.format() == Texture::Format::Rgba8888 ? 4
                                 : layoutOf(texture.format()) == GL_ALPHA      ? 1
                                                                               : 2;
    return bytesPerPixel * widthOf(texture, halved) * heightOf(texture, halved);
}

/// Gives up the whole pixels that pictures read of a halved copy.
template <typename Copy>
void dropWhole(Copy& copy) {
    if (copy.whole) glDeleteTextures(1, &copy.whole);
    copy.whole = 0;
    copy.wholeBytes = 0;
}

/// Whether a target of `pixelsPerUnit` may draw `texture` from a copy of half its size.
bool mayHalve(const Texture& texture, float pixelsPerUnit) {
    return texture.fromFile() && !texture.holdsPixels() && pixelsPerUnit > 0 &&
           texture.pixelsPerUnit() >= kHalvedFrom * pixelsPerUnit;
}

}  // namespace

GlTextures::~GlTextures() {
    for (const Copy& copy : m_copies) {
        if (const std::shared_ptr<Texture> texture = copy.texture.lock(); texture && texture->pixelsLeftToDevice())
            texture->markLost();
        glDeleteTextures(1, &copy.name);
        if (copy.whole) glDeleteTextures(1, &copy.whole);
    }
}

GLuint GlTextures::create() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void GlTextures::beginFrame(const DrawList& list) {
    ++m_frame;
    const std::int64_t now = Clock::nowMillis();
    for (const Batch& batch : list.batches) {
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            if (Copy* copy = find(batch.textures[slot])) {
                copy->lastFrame = m_frame;
                copy->lastDrawn = now;
            }
        }
    }
    letGoOfUnused();
}

void GlTextures::letGoOfUnused() {
    const std::int64_t now = Clock::nowMillis();
    const size_t before = m_copies.size();
    bool gave = false;
    std::erase_if(m_copies, [&](Copy& copy) {
        const std::shared_ptr<Texture> texture = copy.texture.lock();
        if (const std::int64_t waited = now - copy.wholeLastDrawn;
            copy.whole && (waited > kUnusedMillis || waited < 0 || !texture)) {
            dropWhole(copy);
            gave = true;
        }
        // Only a texture that can be decoded again from its file may go while it lives.
        // A clock set back counts as a long wait: the copy is made again when next drawn.
        const std::int64_t waited = now - copy.lastDrawn;
        const bool unused = texture && texture->fromFile() && !texture->isKept() && copy.lastFrame != m_frame &&
                            (waited > kUnusedMillis || waited < 0);
        if (texture && !unused) return false;
        glDeleteTextures(1, &copy.name);
        dropWhole(copy);
        return true;
    });
    // A screen that has gone gives its pictures' memory back to the system.
    if (gave || m_copies.size() < before) releaseFreeMemory();
}

void GlTextures::bind(const std::shared_ptr<Texture>& texture, float pixelsPerUnit) {
    const Texture::Rows changed = texture->takeChangedRows();
    const bool halve = mayHalve(*texture, pixelsPerUnit);
    if (Copy* copy = find(texture)) {
        copy->lastFrame = m_frame;
        copy->lastDrawn = Clock::nowMillis();
        glBindTexture(GL_TEXTURE_2D, copy->name);
        if (copy->halved && !halve && m_inPicture) {
            // A picture taken at a larger scale than the window's reads the whole pixels from a copy of their own.
            copy->wholeLastDrawn = copy->lastDrawn;
            if (copy->whole) {
                glBindTexture(GL_TEXTURE_2D, copy->whole);
            } else {
                copy->whole = create();
                copy->wholeBytes = bytesOf(*texture, false);
                upload(*texture, false);
            }
        } else if (copy->halved && !halve) {
            // A window drawn larger than before reads the whole pixels from now on.
            copy->halved = false;
            copy->bytes = bytesOf(*texture, false);
            if (copy->whole) {
                // The pictures' whole copy becomes the copy: the file is not read again.
                glDeleteTextures(1, &copy->name);
                copy->name = std::exchange(copy->whole, 0);
                copy->wholeBytes = 0;
                glBindTexture(GL_TEXTURE_2D, copy->name);
            } else {
                upload(*texture, false);
            }
        } else if (texture->pixelsLeftToDevice()) {
            sendPatches(*texture);
        } else {
            texture->heldRows(changed, sendRows(texture->pixelWidth(), texture->format()));
        }
        return;
    }
    makeRoom(bytesOf(*texture, halve));
    m_copies.push_back({texture, create(), bytesOf(*texture, halve), m_frame, Clock::nowMillis(), halve});
    upload(*texture, halve);
}

void GlTextures::beginPicture() {
    m_inPicture = true;
}

void GlTextures::endPicture() {
    m_inPicture = false;
}

size_t GlTextures::bytes() const {
    size_t total = 0;
    for (const Copy& copy : m_copies) total += copy.bytes + copy.wholeBytes;
    return total;
}

GlTextures::Copy* GlTextures::find(const std::shared_ptr<Texture>& texture) {
    const auto copy = std::ranges::find_if(m_copies, [&](const Copy& each) { return each.texture.lock() == texture; });
    return copy == m_copies.end() ? nullptr : &*copy;
}

void GlTextures::makeRoom(size_t bytes) {
    for (const Copy& copy : m_copies) bytes += copy.bytes + copy.wholeBytes;
    // A copy that is the only one of its pixels stays while its texture lives.
    const auto mayGo = [](const Copy& copy) {
        const std::shared_ptr<Texture> texture = copy.texture.lock();
        return !texture || !texture->pixelsLeftToDevice();
    };
    while (bytes > kBudgetBytes) {
        auto oldest = m_copies.end();
        for (auto copy = m_copies.begin(); copy != m_copies.end(); ++copy) {
            if (mayGo(*copy) && (oldest == m_copies.end() || copy->lastFrame < oldest->lastFrame)) oldest = copy;
        }
        if (oldest == m_copies.end() || oldest->lastFrame == m_frame) return;
        bytes -= oldest->bytes + oldest->wholeBytes;
        glDeleteTextures(1, &oldest->name);
        dropWhole(*oldest);
        m_copies.erase(oldest);
    }
}

}  // namespace engine
