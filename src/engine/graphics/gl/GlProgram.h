#pragma once

#include <string>

#include <GLES2/gl2.h>

#include "base/Result.h"

namespace engine {

/// The shader for batches of one number of textures. Each variant does the least it can, since on a software
/// rasteriser every instruction is paid for at every pixel.
struct GlProgram {
    enum Attribute : GLuint { Position, TextureCoordinates, Tint, Source };

    GLuint name = 0;
    /// Uniform: maps pixels to the range from 0 to 2.
    GLint pixelSize = -1;
    /// Uniform of the variants that cut: fragments whose alpha is not above it are dropped.
    GLint alphaThreshold = -1;

    /// With `fills`, a variant of one texture chooses at each pixel whether to read it; without, it always does.
    static Result<GlProgram> build(int textures, bool cuts, bool fills = false);
    /// Copies the texels of one texture as they are, untinted and uncut.
    static Result<GlProgram> buildCopy();

private:
    static Result<GlProgram> build(const std::string& defines);
};

}  // namespace engine
