#include "engine/graphics/gl/GlDevice.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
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

struct VertexRun {
    int first = 0;
    int count = 0;
    /// What its triangles read, as `PartWithin::reads`, and whether they are tinted.
    unsigned reads = 0;
    bool tinted = false;
};

/// What of a batch may touch pixels of an area.
struct PartWithin {
    /// The runs of its triangles, in their order; a few triangles outside the area are kept between two runs rather
    /// than starting another draw call for them. Where a batch reads two textures, a run reads one of them where it
    /// can: triangles that read the other start a run of their own.
    std::vector<VertexRun> runs;
    /// What the triangles that touch the area read: bit `slot` for a texture of the batch, and the bit after the
    /// last slot for plain fills.
    unsigned reads = 0;
    /// Whether a corner of those triangles has a tint other than opaque white, which leaves a texel as it is.
    bool tinted = false;
};

constexpr unsigned kReadsFills = 1u << kTexturesPerBatch;

PartWithin partWithin(const DrawList& list, const Batch& batch, const PixelBox& area) {
    constexpr int kJoinedGap = 3 * 16;
    constexpr size_t kMostRuns = 8;
    // A triangle covers only pixels whose centres it holds, so one whose bounds end at the area's edge touches none.
    const auto touches = [&, left = float(area.left), right = float(area.right), bottom = float(area.bottom),
                          top = float(area.top)](const Vertex* corner) {
        const auto [lowX, highX] = std::minmax({corner[0].x, corner[1].x, corner[2].x});
        const auto [lowY, highY] = std::minmax({corner[0].y, corner[1].y, corner[2].y});
        return highX > left && lowX < right && highY > bottom && lowY < top;
    };
    // The corners of a triangle read what the others read.
    const auto reads = [](const Vertex& corner) {
        const auto slot = std::ranges::find(corner.source, 255);
        return slot == corner.source.end() ? kReadsFills : 1u << (slot - corner.source.begin());
    };
    const auto untinted = [](const Vertex& corner) { return std::bit_cast<std::uint32_t>(corner.color) == ~0u; };
    PartWithin part;
    std::vector<VertexRun>& runs = part.runs;
    const int end = batch.firstVertex + batch.vertexCount;
    for (int first = batch.firstVertex; first + 3 <= end; first += 3) {
        const Vertex* corner = &list.vertices[static_cast<size_t>(first)];
        if (!touches(corner)) continue;
        const unsigned read = reads(*corner);
        const bool tinted = !(untinted(corner[0]) && untinted(corner[1]) && untinted(corner[2]));
        part.reads |= read;
        part.tinted = part.tinted || tinted;
        if (!runs.empty() && first - (runs.back().first + runs.back().count) <= kJoinedGap &&
            (batch.textureCount < 2 || runs.back().reads == read)) {
            runs.back().count = first + 3 - runs.back().first;
            runs.back().tinted = runs.back().tinted || tinted;
        } else {
            runs.push_back({first, 3, read, tinted});
        }
    }
    if (runs.size() > kMostRuns) {
        runs = {
            {runs.front().first, runs.back().first + runs.back().count - runs.front().first, part.reads, part.tinted}};
    }
    return part;
}

/// The one texture slot that `reads` names, or none; plain fills beside it only with the first slot, the one that the
/// program of one texture tells them from.
std::optional<int> soleTexture(unsigned reads) {
    const unsigned textures = reads & ~kReadsFills;
    if (std::popcount(textures) != 1) return std::nullopt;
    const int slot = std::countr_zero(textures);
    if ((reads & kReadsFills) && slot != 0) return std::nullopt;
    return slot;
}

void clearTo(Premultiplied color) {
    glClearColor(color[0] / 255.f, color[1] / 255.f, color[2] / 255.f, color[3] / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Which squares of a kept picture show its list. The picture is painted a square at a time as frames need it, so
/// no frame paints all of it, and where the list changes only the squares already painted are painted again.
class PaintedSquares {
public:
    static constexpr int kSide = 32;

    /// A picture of that size with nothing painted.
    void reset(int width, int height) {
        m_width = width;
        m_height = height;
        m_columns = (width + kSide - 1) / kSide;
        m_painted.assign(static_cast<size_t>(m_columns * ((height + kSide - 1) / kSide)), false);
    }

    /// The box of whole squares, within the picture, around those that `box` meets and that are not painted; empty
    /// when it meets none.
    PixelBox unpaintedAround(const PixelBox& box) const { return around(box, false); }
    /// The part of `box` in the box of the painted squares that it meets.
    PixelBox paintedWithin(const PixelBox& box) const { return around(box, true).intersection(box); }
    /// Counts as painted every square inside `box`, which `unpaintedAround` gave.
    void paint(const PixelBox& box) {
        const Span span = squaresOf(box);
        for (int row = span.bottom; row < span.top; ++row) {
            for (int column = span.left; column < span.right; ++column) m_painted[index(column, row)] = true;
        }
    }

private:
    struct Span {
        int left = 0, bottom = 0, right = 0, top = 0;
    };

    Span squaresOf(const PixelBox& box) const {
        const PixelBox inside = box.intersection({0, 0, m_width, m_height});
        if (inside.empty()) return {};
        return {inside.left / kSide, inside.bottom / kSide, (inside.right + kSide - 1) / kSide,
                (inside.top + kSide - 1) / kSide};
    }

    size_t index(int column, int row) const { return static_cast<size_t>(row * m_columns + column); }

    PixelBox around(const PixelBox& box, bool painted) const {
        const Span span = squaresOf(box);
        Span found{span.right, span.top, span.left, span.bottom};
        for (int row = span.bottom; row < span.top; ++row) {
            for (int column = span.left; column < span.right; ++column) {
                if (m_painted[index(column, row)] != painted) continue;
                found = {std::min(found.left, column), std::min(found.bottom, row), std::max(found.right, column + 1),
                         std::max(found.top, row + 1)};
            }
        }
        if (found.right <= found.left) return {};
        return PixelBox{found.left * kSide, found.bottom * kSide, found.right * kSide, found.top * kSide}.intersection(
            {0, 0, m_width, m_height});
    }

    int m_width = 0, m_height = 0, m_columns = 0;
    std::vector<bool> m_painted;
};

class GlDevice final : public Device {
public:
    explicit GlDevice(std::string keptPrograms) : m_keptPrograms(std::move(keptPrograms)) {}

    ~GlDevice() override {
        GlDevice::releaseOffscreen();
        glDeleteProgram(m_copy.name);
        release(m_canvas);
        release(m_backdrop);
        glDeleteBuffers(1, &m_vertexBuffer);
        for (const auto& byCuts : m_programs) {
            for (const auto& byFills : byCuts) {
                for (const auto& program : byFills) glDeleteProgram(program ? program->name : 0);
            }
        }
    }

    Status init() {
        const Result<GlProgram> usual = GlProgram::build(1, false, false, m_keptPrograms);
        if (!usual) return usual.failure();
        m_programs[1][false][false] = *usual;
        const Result<GlProgram> copy = GlProgram::buildCopy(m_keptPrograms);
        if (!copy) return copy.failure();
        m_copy = *copy;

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

    // The picture is kept in a target of its own, since a window's buffer is not kept from one frame to the next,
    // and only what changed is drawn again before it is copied to the window.
    void drawToWindow(const DrawList& list, int x, int y) override {
        keepBackdropOnlyFor(list);
        if (list.width != m_canvas.width || list.height != m_canvas.height) create(m_canvas, list.width, list.height);
        glBindFramebuffer(GL_FRAMEBUFFER, m_canvas.framebuffer);
        const bool kept = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (kept) drawChanges(m_canvas, list);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        clearTo({0, 0, 0, 255});
        // A driver that cannot keep the picture has all of it drawn in each frame.
        kept ? copyToWindow(m_canvas, x, y) : draw(list, {{0, 0, list.width, list.height}}, x, y);
    }

    std::optional<std::vector<PixelBox>> drawIntoWindow(const DrawList& list, int x, int y, int age) override {
        keepBackdropOnlyFor(list);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (x != m_windowLeft || y != m_windowBottom) forgetWindow();
        m_windowLeft = x;
        m_windowBottom = y;
        const auto shifted = [](std::vector<PixelBox> boxes, int dx, int dy) {
            for (PixelBox& box : boxes) box = {box.left + dx, box.bottom + dy, box.right + dx, box.top + dy};
            return boxes;
        };
        const std::vector<PixelBox> changes = shifted(changedAreas(m_windowShown, list), x, y);
        const std::optional<std::vector<PixelBox>> needed = m_windowHistory.paint(changes, age);
        m_windowShown = list;
        if (!needed) {
            glDisable(GL_SCISSOR_TEST);
            clearTo({0, 0, 0, 255});
            draw(list, {{0, 0, list.width, list.height}}, x, y);
            return std::nullopt;
        }
        draw(list, shifted(*needed, -x, -y), x, y);
        return changes;
    }

    void forgetWindow() override {
        m_windowHistory.forget();
        m_windowShown = {};
    }

    Status drawOffscreen(const DrawList& list) override {
        keepBackdropOnlyFor(list);
        if (list.width != m_offscreen.width || list.height != m_offscreen.height)
            create(m_offscreen, list.width, list.height);
        glBindFramebuffer(GL_FRAMEBUFFER, m_offscreen.framebuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            return fail("the graphics driver cannot draw a picture of {} by {} pixels", list.width, list.height);
        }
        drawChanges(m_offscreen, list);
        glFinish();
        return {};
    }

    Image readOffscreen() override { return read(m_offscreen, Image::Alpha::Straight); }

    void releaseOffscreen() override { release(m_offscreen); }

    Result<Image> takePicture(const DrawList& list, Image::Alpha alpha) override {
        Image picture;
        const Status taken = takeBands(list, list.height, alpha, [&](int, Image& band) { picture = std::move(band); });
        if (!taken) return taken.failure();
        return picture;
    }

    Status takePictureInBands(const DrawList& list, int rows,
                              const std::function<void(int first, Image& band)>& take) override {
        return takeBands(list, rows, Image::Alpha::Straight, take);
    }

    void letGoOfUnused() override { m_textures.letGoOfUnused(); }
    std::size_t textureBytes() const override { return m_textures.bytes(); }

private:
    Status takeBands(const DrawList& list, int rows, Image::Alpha alpha,
                     const std::function<void(int first, Image& band)>& take) {
        // Drawn once, so a list without masks needs no stencil.
        Target picture;
        create(picture, list.width, list.height, !list.masks.empty());
        glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            release(picture);
            return fail("the graphics driver cannot draw a picture of {} by {} pixels", list.width, list.height);
        }
        // Painted whole from its own batches: a backdrop kept for the window's frames stays theirs.
        m_textures.beginPicture();
        draw(list, {{0, 0, list.width, list.height}}, 0, 0, false);
        m_textures.endPicture();
        rows = std::clamp(rows, 1, std::max(list.height, 1));
        Image band;
        for (int first = 0; first < list.height; first += rows) {
            const int count = std::min(rows, list.height - first);
            if (band.pixels().size() != static_cast<size_t>(list.width) * count) band = Image(list.width, count);
            // The target's rows count from its bottom.
            glReadPixels(0, list.height - first - count, list.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                         band.pixels().data());
            band.takeDrawnPixels(alpha);
            take(first, band);
        }
        release(picture);
        return {};
    }

    struct Target {
        int width = 0, height = 0;
        GLuint framebuffer = 0, color = 0, stencil = 0;
        /// What the target shows; nothing drawn while it has no size.
        DrawList shown;
    };

    /// The stencil bits that a chain of masks has written, and the values that let a pixel through.
    struct StencilTest {
        GLuint bits = 0;
        GLuint passing = 0;
    };

    /// A target without a stencil can draw only lists without masks.
    static void create(Target& target, int width, int height, bool stencil = true) {
        release(target);
        target.width = width;
        target.height = height;
        target.color = GlTextures::create();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        if (stencil) {
            glGenRenderbuffers(1, &target.stencil);
            glBindRenderbuffer(GL_RENDERBUFFER, target.stencil);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        }
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
        if (stencil) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.stencil);
    }

    /// The picture of `target`, from its top row, with its colours no longer multiplied by their alpha.
    static Image read(const Target& target, Image::Alpha alpha) {
        Image image(target.width, target.height);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
        image.takeDrawnPixels(alpha);
        return image;
    }

    static void release(Target& target) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.stencil);
        glDeleteTextures(1, &target.color);
        target = {};
    }

    /// Draws `list` into the bound target, where it differs from what the target shows.
    void drawChanges(Target& target, const DrawList& list) {
        draw(list, changedAreas(target.shown, list));
        target.shown = list;
    }

    /// Two triangles that show all of a target's picture over as many pixels.
    static std::array<Vertex, 6> wholeQuad(const Target& target) {
        const auto corner = [&](int right, int up) {
            return Vertex{.x = static_cast<float>(right * target.width),
                          .y = static_cast<float>(up * target.height),
                          .u = static_cast<float>(right),
                          .v = static_cast<float>(up),
                          .color = {255, 255, 255, 255},
                          .source = {255, 0}};
        };
        return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    }

    /// Paints the picture of `target`, opaque, from the vertices at `firstVertex`, which `wholeQuad` gave.
    void paintPicture(const Target& target, int firstVertex) {
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_BLEND);
        glUseProgram(m_copy.name);
        glUniform2f(m_copy.pixelSize, 2.f / target.width, 2.f / target.height);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, target.color);
        glDrawArrays(GL_TRIANGLES, firstVertex, 6);
        glEnable(GL_BLEND);
    }

    /// The rasteriser compiles a program for each kind of target, and of texture read, the first time it draws with
    /// it, which takes some milliseconds. The copy of a kept backdrop is first wanted when a finger comes down on a
    /// board, and the copy of a picture under a white tint as a piece is carried, where a late frame would show; so
    /// before the first whole frame into the window, or into a target of the device's frames, each paints one pixel
    /// of it, which the frame then paints over.
    void prepareCopy(GLuint framebuffer, int x, int y) {
        bool& prepared = framebuffer == 0 ? m_copyPreparedForWindow : m_copyPreparedForTargets;
        if (prepared) return;
        prepared = true;
        // Of a size that is no power of two, as a backdrop's is, and sampled as one is.
        Target sample;
        create(sample, 3, 3);
        glBindTexture(GL_TEXTURE_2D, sample.color);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, 1, 1);
        copyToWindow(sample, x, y);
        release(sample);
        // Blended, from the kinds of texture that carried pieces and the words on them are: a picture of a size
        // that is no power of two, and a glyph page. Their copies go with them at the frame's start.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glUseProgram(m_copy.name);
        glActiveTexture(GL_TEXTURE0);
        for (const std::shared_ptr<Texture>& texture : {Texture::fromImage(Image(3, 3)), Texture::coverage(4, 4)}) {
            m_textures.bind(texture);
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
    }

    /// Copies the picture of `target` to the bound framebuffer with its bottom left corner at (x, y).
    void copyToWindow(const Target& target, int x, int y) {
        const std::array<Vertex, 6> quad = wholeQuad(target);
        glViewport(x, y, target.width, target.height);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad.data(), GL_STREAM_DRAW);
        paintPicture(target, 0);
    }

    /// The backdrop's picture is kept only while the lists drawn have one.
    void keepBackdropOnlyFor(const DrawList& list) {
        if (list.backdropBatches == 0 && m_backdrop.framebuffer != 0) release(m_backdrop);
    }

    /// Whether `shown` is the backdrop of `list` as it stands, which spares comparing their triangles one by one.
    static bool showsBackdropOf(const DrawList& shown, const DrawList& list) {
        const auto batches = std::span(list.batches).first(list.backdropBatches);
        if (shown.width != list.width || shown.height != list.height || shown.background != list.background ||
            !shown.masks.empty() || !list.masks.empty() || !std::ranges::equal(shown.batches, batches, sameBatch)) {
            return false;
        }
        const Batch& last = batches.back();
        const size_t end = static_cast<size_t>(last.firstVertex + last.vertexCount);
        return shown.vertices.size() >= end && list.vertices.size() >= end &&
               std::equal(list.vertices.begin(), list.vertices.begin() + static_cast<std::ptrdiff_t>(end),
                          shown.vertices.begin()) &&
               std::ranges::none_of(batches, [](const Batch& batch) {
                   return std::any_of(batch.textures.begin(), batch.textures.begin() + batch.textureCount,
                                      [](const auto& texture) { return texture && texture->hasChangedRows(); });
               });
    }

    static bool sameBatch(const Batch& a, const Batch& b) {
        return a.textures == b.textures && a.textureCount == b.textureCount && a.clip == b.clip &&
               a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount;
    }

    /// Brings the kept picture of the backdrop of `list` up to date within `areas`, and leaves `framebuffer` bound.
    /// False when the driver cannot keep it. The picture is painted only where frames have needed it, so the frame
    /// in which a finger comes down paints the backdrop where that frame changes, not over the whole window.
    bool updateBackdrop(const DrawList& list, const std::vector<PixelBox>& areas, GLuint framebuffer) {
        if (list.width != m_backdrop.width || list.height != m_backdrop.height) {
            create(m_backdrop, list.width, list.height);
            m_backdropPainted.reset(list.width, list.height);
            // It is painted pixel for pixel, so the nearest texel is the exact one, and the cheapest to read.
            glBindTexture(GL_TEXTURE_2D, m_backdrop.color);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, m_backdrop.framebuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            release(m_backdrop);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            return false;
        }
        // Most frames of a drag leave the backdrop as it was; where it changed, only what was painted is painted again.
        if (!showsBackdropOf(m_backdrop.shown, list)) {
            m_backdropList.width = list.width;
            m_backdropList.height = list.height;
            m_backdropList.pixelsPerUnit = list.pixelsPerUnit;
            m_backdropList.background = list.background;
            m_backdropList.vertices = list.vertices;
            m_backdropList.batches.assign(list.batches.begin(), list.batches.begin() + list.backdropBatches);
            m_backdropList.masks = list.masks;
            std::vector<PixelBox> stale;
            for (const PixelBox& change : changedAreas(m_backdrop.shown, m_backdropList)) {
                if (const PixelBox painted = m_backdropPainted.paintedWithin(change); !painted.empty()) {
                    stale.push_back(painted);
                }
            }
            draw(m_backdropList, stale);
            m_backdrop.shown = m_backdropList;
        }
        std::vector<PixelBox> unpainted;
        for (const PixelBox& area : areas) {
            const PixelBox around = m_backdropPainted.unpaintedAround(area);
            if (around.empty()) continue;
            m_backdropPainted.paint(around);
            unpainted.push_back(around);
        }
        draw(m_backdropList, unpainted);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return true;
    }

    /// Draws the parts `areas` of `list` into the bound target, with the list's bottom left corner at (x, y). Each
    /// area is painted afresh, so areas may overlap. The list's backdrop is painted from its kept picture unless
    /// `keptBackdrop` is false.
    void draw(const DrawList& list, const std::vector<PixelBox>& areas, int x = 0, int y = 0,
              bool keptBackdrop = true) {
        if (areas.empty()) return;
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        // A picture of its own is painted whole and once, without the copies, and into a target of another kind.
        if (keptBackdrop && areas.front() == PixelBox{0, 0, list.width, list.height})
            prepareCopy(static_cast<GLuint>(bound), x, y);
        // The backdrop is painted from its own picture, which is updated first where it changed.
        const bool backdrop =
            keptBackdrop && list.backdropBatches > 0 && updateBackdrop(list, areas, static_cast<GLuint>(bound));
        m_textures.beginFrame(list);
        glViewport(x, y, list.width, list.height);
        glEnable(GL_SCISSOR_TEST);
        const auto scissor = [&](const PixelBox& box) {
            glScissor(x + box.left, y + box.bottom, std::max(box.width(), 0), std::max(box.height(), 0));
        };
        const auto batches = std::span(list.batches).subspan(backdrop ? list.backdropBatches : 0);
        // Over a kept backdrop only the batches after it are drawn, and their vertices, with the stencil shapes', come
        // last in the list: only those are sent, with the two triangles that paint the backdrop after them.
        m_uploadedFrom = backdrop && !batches.empty() ? batches.front().firstVertex
                         : backdrop                   ? static_cast<int>(list.vertices.size())
                                                      : 0;
        const auto sent = std::span(list.vertices).subspan(static_cast<size_t>(m_uploadedFrom));
        const int backdropVertex = static_cast<int>(sent.size());
        if (backdrop) {
            const std::array<Vertex, 6> quad = wholeQuad(m_backdrop);
            m_upload.assign(sent.begin(), sent.end());
            m_upload.insert(m_upload.end(), quad.begin(), quad.end());
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_upload.size() * sizeof(Vertex)), m_upload.data(),
                         GL_STREAM_DRAW);
        } else {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sent.size_bytes()), sent.data(), GL_STREAM_DRAW);
        }
        for (const PixelBox& area : areas) {
            const bool wholeArea = area == PixelBox{0, 0, list.width, list.height};
            scissor(area);
            if (backdrop) {
                paintPicture(m_backdrop, backdropVertex);
            } else {
                clearTo(list.background);
            }
            // The stencil is written only where a batch that it clips has triangles, and only within its box.
            ClipArea stencilled;
            for (const Batch& batch : batches) {
                const PixelBox box = batch.clip.box.intersection(area);
                if (box.empty()) continue;
                // The rasteriser would shade every corner of the batch and set up every triangle only for the
                // scissor to throw away those outside it, which in a small area of a full screen are nearly all.
                std::optional<PartWithin> part;
                if (!wholeArea) {
                    part = partWithin(list, batch, box);
                    if (part->runs.empty()) continue;
                }
                const int mask = batch.clip.mask;
                (mask == kNoMask ? glDisable : glEnable)(GL_STENCIL_TEST);
                scissor(box);
                if (mask != kNoMask && (mask != stencilled.mask || !(box == stencilled.box))) {
                    prepareStencil(list, mask);
                    stencilled = {box, mask};
                }
                drawBatch(list, batch, std::nullopt, part ? &*part : nullptr);
            }
        }
        glDisable(GL_STENCIL_TEST);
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

    /// Draws the triangles of `batch`, or only its `part` within the scissor's box when that is given.
    void drawBatch(const DrawList& list, const Batch& batch, std::optional<float> alphaThreshold,
                   const PartWithin* part = nullptr) {
        // Where the area holds triangles of both textures in runs apart, as a line drawn under a board's pictures,
        // each run is drawn as a batch of the one it reads.
        if (part && part->runs.size() > 1 && batch.textureCount > 1 && !soleTexture(part->reads)) {
            for (const VertexRun& run : part->runs) {
                const PartWithin one{{run}, run.reads, run.tinted};
                drawBatch(list, batch, alphaThreshold, &one);
            }
            return;
        }
        // A software rasteriser shades a pixel of a batch of two textures at more cost than one of one, read or not,
        // so an area in which the batch reads one of them, as a small box of a drag often is, is drawn as a batch of
        // that one: the same reads, and the same pixels.
        const std::optional<int> sole =
            part && (batch.textureCount > 1 || batch.fills) ? soleTexture(part->reads) : std::nullopt;
        const int textures = sole ? 1 : batch.textureCount;
        const bool fills = sole ? (part->reads & kReadsFills) != 0 : batch.fills;
        // Where every triangle reads one texture under a white tint, the program that copies a picture gives the same
        // colours, and spares the rasteriser the tint's interpolation and product at every pixel.
        const bool copies = part && !alphaThreshold && !part->tinted && textures == 1 && !fills;
        const GlProgram& shader = copies ? m_copy : program(textures, alphaThreshold.has_value(), fills);
        if (shader.name == 0) return;
        glUseProgram(shader.name);
        glUniform2f(shader.pixelSize, 2.f / list.width, 2.f / list.height);
        if (alphaThreshold) glUniform1f(shader.alphaThreshold, *alphaThreshold);
        for (int slot = 0; slot < textures; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            m_textures.bind(batch.textures[sole ? *sole : slot], list.pixelsPerUnit);
        }
        if (!part) return glDrawArrays(GL_TRIANGLES, batch.firstVertex - m_uploadedFrom, batch.vertexCount);
        for (const VertexRun& run : part->runs) glDrawArrays(GL_TRIANGLES, run.first - m_uploadedFrom, run.count);
    }

    const GlProgram& program(int textures, bool cuts, bool fills = false) {
        // Only a batch of one texture has a variant that reads it at every pixel.
        fills = fills && textures == 1;
        std::optional<GlProgram>& cached = m_programs[textures][cuts][fills];
        if (!cached) {
            const Result<GlProgram> built = GlProgram::build(textures, cuts, fills, m_keptPrograms);
            if (!built) Log::error("{}", built.error());
            cached = built ? *built : GlProgram{};
        }
        return *cached;
    }

    /// Where linked programs are kept for later runs; nowhere when empty.
    std::string m_keptPrograms;
    /// By number of textures, then by whether they cut, then by whether a batch of one texture has plain fills.
    std::optional<GlProgram> m_programs[kTexturesPerBatch + 1][2][2];
    /// Paints a kept picture as it is.
    GlProgram m_copy;
    GlTextures m_textures;
    GLuint m_vertexBuffer = 0;
    /// Where in the list the vertices sent last begin, and what was sent when they are not all the list's own.
    int m_uploadedFrom = 0;
    std::vector<Vertex> m_upload;
    Target m_offscreen;
    /// The window's picture, for a window whose buffer is not kept.
    Target m_canvas;
    /// The picture of the backdrop of the lists drawn, while they have one, and its list.
    Target m_backdrop;
    DrawList m_backdropList;
    /// Where the backdrop's picture shows its list, as painted for the frames that needed it; the rest is unknown.
    PaintedSquares m_backdropPainted;
    bool m_copyPreparedForWindow = false;
    bool m_copyPreparedForTargets = false;
    /// For a window whose buffer is kept: what it shows, where, and what changed in its last frames.
    DrawList m_windowShown;
    int m_windowLeft = 0;
    int m_windowBottom = 0;
    DamageHistory m_windowHistory;
};

}  // namespace

Result<std::unique_ptr<Device>> createGlDevice(const std::string& keptPrograms) {
    auto device = std::make_unique<GlDevice>(keptPrograms);
    if (const Status ready = device->init(); !ready) return ready.failure();
    return std::unique_ptr<Device>(std::move(device));
}

}  // namespace engine
