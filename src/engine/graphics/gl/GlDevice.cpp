#include "engine/graphics/gl/GlDevice.h"

#include <cstddef>
#include <optional>

#include "base/Log.h"
#include "engine/graphics/gl/GlProgram.h"
#include "engine/graphics/gl/GlTextures.h"

namespace engine {
namespace {

constexpr GLuint kStencilBits = 8;

void describe(GlProgram::Attribute attribute, int components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

void clearTo(Premultiplied color) {
    glClearColor(color[0] / 255.f, color[1] / 255.f, color[2] / 255.f, color[3] / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

class GlDevice final : public Device {
public:
    ~GlDevice() override {
        GlDevice::releaseOffscreen();
        glDeleteBuffers(1, &m_vertexBuffer);
        for (const auto& variants : m_programs) {
            for (const auto& program : variants) glDeleteProgram(program ? program->name : 0);
        }
    }

    Status init() {
        const Result<GlProgram> usual = GlProgram::build(1, false);
        if (!usual) return usual.failure();
        m_programs[1][false] = *usual;

        glGenBuffers(1, &m_vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        describe(GlProgram::Position, 2, GL_FLOAT, offsetof(Vertex, x));
        describe(GlProgram::TextureCoordinates, 2, GL_FLOAT, offsetof(Vertex, u));
        describe(GlProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        describe(GlProgram::Source, kTexturesPerBatch, GL_UNSIGNED_BYTE, offsetof(Vertex, source));
        glDisable(GL_DITHER);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return {};
    }

    void drawToWindow(const DrawList& list, int x, int y) override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        draw(list, x, y, {0, 0, 0, 255});
    }

    Status drawOffscreen(const DrawList& list) override {
        if (list.width != m_offscreen.width || list.height != m_offscreen.height)
            createOffscreen(list.width, list.height);
        glBindFramebuffer(GL_FRAMEBUFFER, m_offscreen.framebuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            return fail("the graphics driver cannot draw a picture of {} by {} pixels", list.width, list.height);
        }
        draw(list, 0, 0, list.background);
        glFinish();
        return {};
    }

    Image readOffscreen() override {
        Image image(m_offscreen.width, m_offscreen.height);
        glBindFramebuffer(GL_FRAMEBUFFER, m_offscreen.framebuffer);
        glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
        image.flipVertically();
        image.unpremultiply();
        return image;
    }

    void releaseOffscreen() override {
        glDeleteFramebuffers(1, &m_offscreen.framebuffer);
        glDeleteRenderbuffers(1, &m_offscreen.stencil);
        glDeleteTextures(1, &m_offscreen.color);
        m_offscreen = {};
    }

private:
    struct Offscreen {
        int width = 0, height = 0;
        GLuint framebuffer = 0, color = 0, stencil = 0;
    };

    /// The stencil bits that a chain of masks has written, and the values that let a pixel through.
    struct StencilTest {
        GLuint bits = 0;
        GLuint passing = 0;
    };

    void createOffscreen(int width, int height) {
        releaseOffscreen();
        m_offscreen = {.width = width, .height = height, .color = GlTextures::create()};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &m_offscreen.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_offscreen.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glGenFramebuffers(1, &m_offscreen.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_offscreen.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_offscreen.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_offscreen.stencil);
    }

    void draw(const DrawList& list, int x, int y, Premultiplied surround) {
        m_textures.beginFrame(list);
        glViewport(x, y, list.width, list.height);
        glDisable(GL_SCISSOR_TEST);
        const bool hasBars = x > 0 || y > 0;
        clearTo(hasBars ? surround : list.background);
        glEnable(GL_SCISSOR_TEST);
        const auto scissor = [&](const PixelBox& box) {
            glScissor(x + box.left, y + box.bottom, box.width(), box.height());
        };
        const PixelBox whole{0, 0, list.width, list.height};
        scissor(whole);
        if (hasBars) clearTo(list.background);
        glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);

        int stencilled = kNoMask;
        for (const Batch& batch : list.batches) {
            const int mask = batch.clip.mask;
            (mask == kNoMask ? glDisable : glEnable)(GL_STENCIL_TEST);
            if (mask != kNoMask && mask != stencilled) {
                scissor(whole);
                prepareStencil(list, stencilled = mask);
            }
            scissor(batch.clip.box);
            drawBatch(list, batch, std::nullopt);
        }
    }

    void prepareStencil(const DrawList& list, int innermost) {
        glStencilMask(~0u);
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, (1 << kStencilBits) - 1, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        StencilTest test;
        GLuint bit = 1;
        for (int index = innermost; index != kNoMask && bit < 1u << kStencilBits; index = list.masks[index].parent) {
            const Mask& mask = list.masks[index];
            glStencilMask(bit);
            for (const Batch& batch : mask.shape) drawBatch(list, batch, mask.alphaThreshold);
            test.bits |= bit;
            if (!mask.inverted) test.passing |= bit;
            bit <<= 1;
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(test.passing), test.bits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    void drawBatch(const DrawList& list, const Batch& batch, std::optional<float> alphaThreshold) {
        const GlProgram& shader = program(batch.textureCount, alphaThreshold.has_value());
        if (shader.name == 0) return;
        glUseProgram(shader.name);
        glUniform2f(shader.pixelSize, 2.f / list.width, 2.f / list.height);
        if (alphaThreshold) glUniform1f(shader.alphaThreshold, *alphaThreshold);
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            m_textures.bind(batch.textures[slot]);
        }
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }

    const GlProgram& program(int textures, bool cuts) {
        std::optional<GlProgram>& cached = m_programs[textures][cuts];
        if (!cached) {
            const Result<GlProgram> built = GlProgram::build(textures, cuts);
            if (!built) Log::error("{}", built.error());
            cached = built ? *built : GlProgram{};
        }
        return *cached;
    }

    /// By number of textures, then by whether they cut.
    std::optional<GlProgram> m_programs[kTexturesPerBatch + 1][2];
    GlTextures m_textures;
    GLuint m_vertexBuffer = 0;
    Offscreen m_offscreen;
};

}  // namespace

Result<std::unique_ptr<Device>> createGlDevice() {
    auto device = std::make_unique<GlDevice>();
    if (const Status ready = device->init(); !ready) return ready.failure();
    return std::unique_ptr<Device>(std::move(device));
}

}  // namespace engine
