#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Texture;

/// Red, green, blue and alpha, with the colour already multiplied by the alpha. Colour with zero alpha adds light.
using Premultiplied = std::array<std::uint8_t, 4>;

/// How many textures one draw call can read. A software rasteriser pays for all of them at every pixel.
inline constexpr int kTexturesPerBatch = 2;

/// A corner of a triangle, in pixels of the target from its bottom left.
struct Vertex {
    float x = 0, y = 0, u = 0, v = 0;
    Premultiplied color{};
    /// 255 for the texture of the batch that this vertex reads; all zero for a plain fill.
    std::array<std::uint8_t, kTexturesPerBatch> source{};

    /// Compared field by field: the lists of two frames are compared vertex by vertex, where a call to compare each
    /// colour's four bytes would cost more than the rest.
    bool operator==(const Vertex& other) const {
        return x == other.x && y == other.y && u == other.u && v == other.v &&
               std::bit_cast<std::uint32_t>(color) == std::bit_cast<std::uint32_t>(other.color) &&
               std::bit_cast<std::uint16_t>(source) == std::bit_cast<std::uint16_t>(other.source);
    }
};

/// Whole pixels from (left, bottom) up to, and without, (right, top).
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;

    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool empty() const { return right <= left || top <= bottom; }
    PixelBox intersection(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

inline constexpr int kNoMask = -1;

/// Where drawing is let through.
struct ClipArea {
    PixelBox box;
    /// Index into `DrawList::masks`.
    int mask = kNoMask;

    bool operator==(const ClipArea&) const = default;
};

/// The triangles of one draw call.
struct Batch {
    std::array<std::shared_ptr<Texture>, kTexturesPerBatch> textures;
    int textureCount = 0;
    ClipArea clip;
    int firstVertex = 0;
    int vertexCount = 0;
    /// Whether some of its triangles are plain fills, which read no texture. A batch of one texture without them reads
    /// it at every pixel, and needs no choice per pixel of what to read.
    bool fills = false;
};

/// A stencil shape. It narrows what its parent lets through.
struct Mask {
    int parent = kNoMask;
    bool inverted = false;
    /// The shape is where its alpha is above this.
    float alphaThreshold = 0;
    std::vector<Batch> shape;
};

/// One frame, ready for a Device. Making it needs no graphics context.
struct DrawList {
    int width = 0;
    int height = 0;
    /// The target's pixels per design unit, the fewer of its two sides'; 0 when unknown.
    float pixelsPerUnit = 0;
    Premultiplied background{};
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Mask> masks;
    /// The first this many batches paint the backdrop, everything beneath a node that keeps one. A device may keep
    /// their picture apart, update it where they change, and paint it in one opaque copy.
    int backdropBatches = 0;

    /// The batches and the stencil shapes together.
    int drawCalls() const;
};

/// Changes far apart are painted in rectangles of their own, up to this many; more are joined.
inline constexpr int kMostChangedBoxes = 6;

/// The pixels in which drawing `after` over `before` may change the picture, as a few rectangles; none when nothing
/// changes. Triangles that moved, changed or came and went count where they were and where they are, as do batches
/// that came, went or changed their textures. A stencil shape that changed counts where it was and where it is, over
/// the batches that it clips, and a triangle that reads a texture pasted over since it was last drawn counts where it
/// is. It is the whole target when the size or the background differ, or when a stencil shape reads a pasted
/// texture. The rectangles may overlap.
std::vector<PixelBox> changedAreas(const DrawList& before, const DrawList& after);
/// The box around all of them.
PixelBox changedArea(const DrawList& before, const DrawList& after);

/// Joins boxes that overlap or lie so near that one pass over both costs little more, until at most `most` remain.
void addBox(std::vector<PixelBox>& boxes, const PixelBox& box, int most = kMostChangedBoxes);

/// What changed in a window's last frames, for a window whose buffer holds the picture of some frames ago.
class DamageHistory {
public:
    /// Notes the changes of the frame about to be shown, in the window's pixels, and gives what must be painted over
    /// a buffer that holds the frame of `age` frames ago: 1 for the last one, 0 when nobody knows. Empty means all
    /// of it.
    std::optional<std::vector<PixelBox>> paint(const std::vector<PixelBox>& changes, int age);
    /// After the window lost its picture: the next frame is painted whole.
    void forget() { m_frames.clear(); }

private:
    static constexpr int kFramesKept = 4;
    /// The latest last; none when the picture was lost.
    std::vector<std::vector<PixelBox>> m_frames;
};

}  // namespace engine
