#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Result.h"

namespace engine {

/// Pixels in main memory: four bytes each in the order of Color, rows from the top.
class Image {
public:
    /// What a PNG file says of itself before its pixels.
    struct Header {
        int width = 0;
        int height = 0;
        /// Pixels per design unit, from the file's "scale" text.
        float scale = 1;
    };

    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    static Result<Header> readHeader(const std::string& path);
    static Result<Image> loadPng(const std::string& path);
    /// A whole PNG file held in memory; `name` is for the messages. `header`, when given, gets what the file says of
    /// itself.
    static Result<Image> decodePng(std::string_view bytes, std::string_view name, Header* header = nullptr);
    /// Hands the pixels of a PNG file to `take` a band of at most `rows` rows at a time, from the top, so that a large
    /// picture is never whole in memory. `band` holds the rows from `first` on and may be changed. A file cut short or
    /// damaged gives the reason, after the bands before the fault.
    static Status readPngInBands(const std::string& path, int rows,
                                 const std::function<void(int first, Image& band)>& take);
    /// Replaces the file in one step.
    Status savePng(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }

    /// The pixel `x` from the left and `y` from the top.
    Color& at(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const Color& at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    std::vector<Color>& pixels() { return m_pixels; }
    const std::vector<Color>& pixels() const { return m_pixels; }

    /// Copies `other` over this picture with its top left corner at (x, y); what falls outside is left out.
    void paste(const Image& other, int x, int y);
    /// A copy `factor` times smaller each way, every pixel the mean of those it stands for.
    Image shrunk(int factor) const;
    void flipVertically();

    /// Multiplies the colours by their alpha, as textures hold them, and back.
    void premultiply();
    void unpremultiply();

    /// What pixels drawn by the device, premultiplied, are turned into: straight, as `unpremultiply` makes them, or
    /// premultiplied again from those, as a texture of the straight picture holds them.
    enum class Alpha { Straight, Premultiplied };
    /// Turns pixels as the device reads them back, premultiplied and rows from the bottom, into rows from the top as
    /// `alpha` says, in one pass.
    void takeDrawnPixels(Alpha alpha);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color> m_pixels;
};

/// Writes a PNG file a band of rows at a time, from the top, so that a large picture is never whole in memory. The
/// file is the one that `Image::savePng` writes of the same pixels; it replaces the one at `path` in one step, when
/// the last row is in.
class PngWriter {
public:
    PngWriter(std::string path, int width, int height);
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter();

    /// The next rows, as wide as the picture. Rows beyond its height are left out.
    void add(const Image& band);
    /// Writes the file, or says why it cannot: a fault on the way, or fewer rows than the picture has.
    Status finish();

    /// The codec's state, known only to the writer's own source.
    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace engine
