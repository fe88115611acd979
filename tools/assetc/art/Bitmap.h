#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assetc/art/Drawing.h"

namespace assetc {

/// Premultiplied pixels, top row first.
class Bitmap {
public:
    Bitmap(int width, int height);
    static Bitmap render(const Drawing& drawing);

    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Pixels from the top left.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };
    /// The box around every pixel that is not clear, with a clear pixel on each side where the bitmap has one, so that
    /// filtering at its edges reads what it would read in the whole bitmap. All of it when nothing is painted.
    Box paintedBox() const;
    Bitmap cropped(const Box& box) const;

    /// Copies `picture` to (x, y) and repeats its edge for `border` pixels around it, so that filtering finds nothing
    /// else there.
    void paste(const Bitmap& picture, int x, int y, int border);

    /// A PNG file that records `density` unless it is 1.
    std::string png(float density = 1) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace assetc
