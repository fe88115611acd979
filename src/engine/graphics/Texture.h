#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A picture that can be drawn. One that comes from a file holds no pixels: the device decodes it when it is first
/// drawn, and may let go of it again when memory is short.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// How the device keeps the pixels. Coverage, premultiplied white, needs only one byte for each, or two where the
    /// driver cannot read one byte as white.
    enum class Format { Rgba8888, Rgba4444, Coverage };

    /// The rows from `first` up to, and without, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// Reads only the file's header.
    static Result<std::shared_ptr<Texture>> fromFile(const std::string& path, Format format = Format::Rgba8888);
    /// `scale` is the picture's pixels per design unit.
    static std::shared_ptr<Texture> fromImage(Image image, float scale = 1);
    /// The same from pixels premultiplied already.
    static std::shared_ptr<Texture> fromPremultiplied(Image image, float scale = 1);
    /// A clear picture of premultiplied white, such as glyphs are drawn with, that keeps only each pixel's alpha, and
    /// only until the device has its own copy.
    static std::shared_ptr<Texture> coverage(int width, int height);

    /// Whether both hold the same pixels at the same scale, so that either may be drawn for the other.
    bool holdsSamePixelsAs(const Texture& other) const;

    int pixelWidth() const { return m_header.width; }
    int pixelHeight() const { return m_header.height; }
    /// In design units.
    Size size() const { return {m_header.width / m_header.scale, m_header.height / m_header.scale}; }
    /// The picture's pixels per design unit.
    float pixelsPerUnit() const { return m_header.scale; }
    Format format() const { return m_format; }

    /// Overwrites a part of a texture made from an image. `patch` is premultiplied; of a coverage texture it gives
    /// only its alpha.
    void paste(const Image& patch, int x, int y);

    /// Premultiplied pixels, `count` rows from the top row `first`.
    using Band = std::function<void(int first, int count, const Color* pixels)>;
    /// A part of a coverage texture pasted over since the device took its pixels: its alpha, rows from the top.
    struct Patch {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint8_t> alpha;
    };

    /// For the device: whether the pixels are held here, rather than read from the file again whenever needed.
    bool holdsPixels() const { return !m_pixels.empty() || !m_coverage.empty(); }
    /// For the device: whether the pixels can be read again from a file, so that its copy may go.
    bool fromFile() const { return !m_path.empty(); }
    /// Keeps the device's copy while no frame draws it, for a screen that will soon be shown again and should not
    /// decode its pictures anew in its first frame back. Memory that runs short may still take it.
    void setKept(bool kept) { m_kept = kept; }
    bool isKept() const { return m_kept; }
    /// The file it comes from; empty when made in memory.
    const std::string& path() const { return m_path; }
    /// For the device, once its copy of a coverage texture is whole: the pixels are then kept there alone, and what is
    /// pasted later waits as patches for the device to take. Other textures keep their pixels.
    void leavePixelsToDevice();
    /// Whether the only whole copy of the pixels is the device's.
    bool pixelsLeftToDevice() const { return m_leftToDevice; }
    /// For the device: what was pasted since its copy was made or last brought up to date.
    std::vector<Patch> takePatches() { return std::exchange(m_patches, {}); }
    /// For the device that held the only copy of the pixels and let go of it, or one that never had it.
    void markLost() { m_lost = true; }
    /// Whether the pixels are gone for good, so that what was drawn on the texture must be drawn again on another.
    bool lost() const { return m_lost; }
    /// For the device: the held pixels of `rows`, in bands of a few rows.
    void heldRows(Rows rows, const Band& take) const;
    /// For the device: the premultiplied pixels of the file, a band of rows at a time, so that a large picture is
    /// never whole in memory. A damaged file is logged and gives false after the bands before the fault.
    bool decode(const Band& take) const;
    /// For the device: the rows pasted over since the last call.
    Rows takeChangedRows();
    bool hasChangedRows() const { return m_changed.first < m_changed.end; }

private:
    Texture() = default;

    Image::Header m_header;
    Format m_format = Format::Rgba8888;
    std::string m_path;
    Image m_pixels;
    /// The alpha of a coverage texture, rows from the top, until the device holds it.
    std::vector<std::uint8_t> m_coverage;
    /// What was pasted since, for the device.
    std::vector<Patch> m_patches;
    bool m_leftToDevice = false;
    bool m_lost = false;
    bool m_kept = false;
    Rows m_changed;
};

}  // namespace engine
