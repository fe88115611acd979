#pragma once

#include <string>

#include <GLES2/gl2.h>

#include "base/Result.h"

namespace engine {

/// The shader for batches of one number of textures. Each variant does the least it can, since on a software
/// rasteriser every instruction is paid for at every pixel.
///
/// Where the driver can hand out what it made of a program (OpenGL ES 3 and later) and a folder is given for them, the
/// linked program is kept there and read back on later runs, so that the shader compiler, which holds some megabytes
/// of its own while it is in use, is not started at all. A kept program that the driver refuses, made by another
/// driver or damaged, is compiled again and written over.
struct GlProgram {
    enum Attribute : GLuint { Position, TextureCoordinates, Tint, Source };

    GLuint name = 0;
    /// Uniform: maps pixels to the range from 0 to 2.
    GLint pixelSize = -1;
    /// Uniform of the variants that cut: fragments whose alpha is not above it are dropped.
    GLint alphaThreshold = -1;
    /// Whether the driver read it from the folder of kept programs rather than compiling it.
    bool kept = false;

    /// With `fills`, a variant of one texture chooses at each pixel whether to read it; without, it always does.
    /// `keptIn` is the folder of kept programs; none when empty.
    static Result<GlProgram> build(int textures, bool cuts, bool fills = false, const std::string& keptIn = {});
    /// Copies the texels of one texture as they are, untinted and uncut.
    static Result<GlProgram> buildCopy(const std::string& keptIn = {});

private:
    static Result<GlProgram> build(const std::string& defines, const std::string& keptIn);
};

}  // namespace engine
