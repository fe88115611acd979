#include "engine/graphics/gl/GlProgram.h"

#include <string>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
uniform vec2 pixelSize;
attribute vec2 position;
attribute vec2 textureCoordinates;
attribute vec4 tint;
attribute vec2 source;
varying vec2 uv;
varying vec4 color;
varying vec2 weights;

void main() {
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
    uv = textureCoordinates;
    color = tint;
    weights = source;
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D first;
uniform sampler2D second;
uniform float alphaThreshold;
varying vec2 uv;
varying vec4 color;
varying vec2 weights;

void main() {
#if COPIES
    // A picture copied pixel for pixel, untinted.
    gl_FragColor = texture2D(first, uv);
#elif TEXTURES == 1 && !FILLS
    // Every triangle reads the one texture. A software rasteriser pays for a choice at every pixel, taken or not.
    gl_FragColor = texture2D(first, uv) * color;
#else
    vec4 texel = vec4(1.0);
    // Each triangle reads one texture or none, and a software rasteriser skips the reads of a branch not taken.
#if TEXTURES > 0
    if (weights.x > 0.5) texel = texture2D(first, uv);
#endif
#if TEXTURES > 1
    if (weights.y > 0.5) texel = texture2D(second, uv);
#endif
    gl_FragColor = texel * color;
#endif
#if CUTS
    if (gl_FragColor.a <= alphaThreshold) discard;
#endif
})";

void attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Result<GlProgram> GlProgram::build(int textures, bool cuts, bool fills) {
    return build(fmt::format("#define TEXTURES {}\n#define CUTS {:d}\n#define FILLS {:d}\n#define COPIES 0\n", textures,
                             cuts, fills));
}

Result<GlProgram> GlProgram::buildCopy() {
    return build("#define TEXTURES 1\n#define CUTS 0\n#define FILLS 0\n#define COPIES 1\n");
}

Result<GlProgram> GlProgram::build(const std::string& defines) {
    const GLuint name = glCreateProgram();
    attach(name, GL_VERTEX_SHADER, kVertexShader);
    attach(name, GL_FRAGMENT_SHADER, defines + kFragmentShader);
    glBindAttribLocation(name, Position, "position");
    glBindAttribLocation(name, TextureCoordinates, "textureCoordinates");
    glBindAttribLocation(name, Tint, "tint");
    glBindAttribLocation(name, Source, "source");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
        glDeleteProgram(name);
        return fail("the graphics driver rejects a shader: {}", reason);
    }
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "second"), 1);
    return GlProgram{name, glGetUniformLocation(name, "pixelSize"), glGetUniformLocation(name, "alphaThreshold")};
}

}  // namespace engine
