#include "engine/graphics/gl/GlProgram.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

#include "base/FileIO.h"
#include "base/Hash.h"
#include "base/Log.h"
#include "base/Memory.h"

namespace engine {
namespace {

/// A kept program that is longer is not read.
constexpr std::size_t kLargestKeptProgram = 4u << 20;

constexpr std::array<std::pair<GlProgram::Attribute, const char*>, 4> kAttributes{{
    {GlProgram::Position, "position"},
    {GlProgram::TextureCoordinates, "textureCoordinates"},
    {GlProgram::Tint, "tint"},
    {GlProgram::Source, "source"},
}};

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

/// Whether the driver hands out linked programs and takes them back: OpenGL ES 3 and later, with at least one form.
bool keepsPrograms() {
    static const bool keeps = [] {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        int major = 0;
        if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) return false;
        GLint forms = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &forms);
        return forms > 0;
    }();
    return keeps;
}

/// The file of the kept program made of this fragment shader: named after the driver, the sources and the attributes'
/// places, so that a program of another driver or of other sources is never asked for.
std::string keptPath(const std::string& folder, const std::string& fragment) {
    std::uint64_t hash = fnv1a({});
    // With a byte between the parts that no text holds.
    const auto add = [&hash](std::string_view text) { hash = fnv1a("\xff", fnv1a(text, hash)); };
    for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        add(text ? text : "");
    }
    for (const auto& [attribute, name] : kAttributes) add(fmt::format("{}={}", name, static_cast<int>(attribute)));
    add(kVertexShader);
    add(fragment);
    return fmt::format("{}/program-{:016x}.bin", folder, hash);
}

/// Links `program` from the kept copy at `path`: the form of the driver's binary, then the binary.
bool readKept(GLuint program, const std::string& path) {
    const Result<std::string> bytes = file::read(path, kLargestKeptProgram);
    GLenum form = 0;
    if (!bytes || bytes->size() <= sizeof form) return false;
    std::memcpy(&form, bytes->data(), sizeof form);
    glProgramBinary(program, form, bytes->data() + sizeof form, static_cast<GLsizei>(bytes->size() - sizeof form));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A form that this driver does not know is an error of its own, which must not be left for others to find.
    while (glGetError() != GL_NO_ERROR) {
    }
    return linked == GL_TRUE;
}

void keep(GLuint program, const std::string& path) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    GLenum form = 0;
    std::string bytes(sizeof form + static_cast<size_t>(length), '\0');
    glGetProgramBinary(program, length, &length, &form, bytes.data() + sizeof form);
    std::memcpy(bytes.data(), &form, sizeof form);
    bytes.resize(sizeof form + static_cast<size_t>(length));
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The folder of programs and the game's folder of the cache above it are the game's own, and no link in them is
    // followed. Without them every start compiles the programs, as it would anyway; nothing else is lost.
    if (const Status kept = file::makePrivateFolder(folder, folder.parent_path().parent_path()); !kept)
        return Log::info("programs are not kept: {}", kept.error());
    if (const Status kept = file::replace(path, bytes, file::Sync::No); !kept) {
        Log::info("programs are not kept: {}", kept.error());
    }
}

}  // namespace

Result<GlProgram> GlProgram::build(int textures, bool cuts, bool fills, const std::string& keptIn) {
    return build(fmt::format("#define TEXTURES {}\n#define CUTS {:d}\n#define FILLS {:d}\n#define COPIES 0\n", textures,
                             cuts, fills),
                 keptIn);
}

Result<GlProgram> GlProgram::buildCopy(const std::string& keptIn) {
    return build("#define TEXTURES 1\n#define CUTS 0\n#define FILLS 0\n#define COPIES 1\n", keptIn);
}

Result<GlProgram> GlProgram::build(const std::string& defines, const std::string& keptIn) {
    const std::string fragment = defines + kFragmentShader;
    const std::string path = keptIn.empty() || !keepsPrograms() ? std::string() : keptPath(keptIn, fragment);
    GLuint name = glCreateProgram();
    const bool kept = !path.empty() && readKept(name, path);
    if (!kept) {
        // A program that refused its binary starts again from nothing.
        if (!path.empty()) glDeleteProgram(std::exchange(name, glCreateProgram()));
        attach(name, GL_VERTEX_SHADER, kVertexShader);
        attach(name, GL_FRAGMENT_SHADER, fragment);
        for (const auto& [attribute, attributeName] : kAttributes) glBindAttribLocation(name, attribute, attributeName);
        if (!path.empty()) glProgramParameteri(name, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        glLinkProgram(name);

        GLint linked = GL_FALSE;
        glGetProgramiv(name, GL_LINK_STATUS, &linked);
        if (!linked) {
            char reason[256] = "";
            glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
            glDeleteProgram(name);
            return fail("the graphics driver rejects a shader: {}", reason);
        }
        if (!path.empty()) keep(name, path);
        // The compiler keeps its tables until it is told that it is not needed for now, and the next program that is
        // compiled makes them again.
        glReleaseShaderCompiler();
        releaseFreeMemory();
    }
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "second"), 1);
    return GlProgram{name, glGetUniformLocation(name, "pixelSize"), glGetUniformLocation(name, "alphaThreshold"), kept};
}

}  // namespace engine
