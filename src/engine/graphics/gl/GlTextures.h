#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <GLES2/gl2.h>

namespace engine {

class Texture;
struct DrawList;

/// The GL copies of textures: made on first use, and dropped when their texture is gone, when memory is short, or,
/// for a texture that can be read again from its file and is not kept, when no frame has drawn it for some seconds of
/// the game's clock, which runs with the frames also where it is not the system's. A glyph page's copy is the only one
/// of its pixels, and stays while the page lives.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Frees the copies whose textures are gone and marks those that this frame draws, which are never dropped.
    void beginFrame(const DrawList& list);
    /// Frees the copies whose textures are gone or have waited too long. A screen at rest draws no frames, so this is
    /// asked for between them too.
    void letGoOfUnused();
    /// Between these, the device draws a picture of its own: a copy held at half its size that the picture reads at
    /// a larger scale is read whole from another, which goes once no picture has drawn it for a while.
    void beginPicture();
    void endPicture();
    /// What the copies take in the driver.
    size_t bytes() const;
    /// Binds `texture` to the active unit, for a target that shows `pixelsPerUnit` of its pixels to a design unit (0
    /// when unknown). A picture from a file shown at half its pixels or fewer is held at half its size until it is
    /// drawn larger.
    void bind(const std::shared_ptr<Texture>& texture, float pixelsPerUnit = 0);

    /// A new GL texture, bound, that is sampled smoothly and not repeated.
    static GLuint create();

private:
    struct Copy {
        std::weak_ptr<Texture> texture;
        GLuint name = 0;
        size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        /// Milliseconds on the game's clock.
        std::int64_t lastDrawn = 0;
        /// Whether the copy holds half the texture's width and height.
        bool halved = false;
        /// Of a halved copy, the whole pixels that pictures drawn at a larger scale read (0 when none), kept as long
        /// as such pictures go on drawing it: a board that takes its pieces' pictures as it is built reads it again.
        GLuint whole = 0;
        size_t wholeBytes = 0;
        std::int64_t wholeLastDrawn = 0;
    };

    Copy* find(const std::shared_ptr<Texture>& texture);
    void makeRoom(size_t bytes);

    std::vector<Copy> m_copies;
    bool m_inPicture = false;
    std::uint64_t m_frame = 0;
};

}  // namespace engine
