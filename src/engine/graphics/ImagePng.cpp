/*
 * Reads and writes PNG pictures through libpng, whole or a band of rows at a time. Whole pictures
 * are decoded by libpng's simplified calls, held in `Png`. Bands go through its row calls, whose
 * faults jump back into small helpers that answer false and leave a message in the reader's or
 * writer's state. `readPngInBands` turns to `loadPng` for files it cannot take row by row, and
 * `savePng` is a single band through `PngWriter`. A writer is constructed, fed by `add` and ended
 * by `finish`, the only step that touches the file at its path.
 */
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <png.h>

#include "base/FileIO.h"
#include "engine/graphics/Image.h"

namespace engine {
namespace {

// Bounds what a file's claims can make the program allocate: 8192 by 8192 pixels of four bytes are
// 256 MiB. Sides within it also fit an `int`, so the casts below lose nothing.
constexpr std::uint32_t kLargestSide = 8192;

/// Enough for the chunks that come before the pixels.
constexpr size_t kHeaderBytes = 1024;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// The length is spelled out because the text holds a zero byte, where a view made from the bare
// literal would end: 4 bytes of type, 5 of keyword and the zero make 10.
constexpr std::string_view kScaleChunk{"tEXtscale\0", 10};
constexpr size_t kChunkTypeBytes = 4;
// The signature takes 8 bytes and the first chunk's length and type 4 each, so the width starts at
// 8 + 4 + 4 = 16 and the height 4 bytes later.
constexpr size_t kWidthOffset = 16;
constexpr size_t kHeightOffset = 20;

// Takes the highest byte first and checks nothing: the caller must know that four bytes from
// `offset` on are there.
std::uint32_t numberAt(std::string_view bytes, size_t offset) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + offset));
}

bool plausible(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

// Searches for the chunk by type and keyword together. Without such a chunk, or when its text is
// no number, the scale stays 1.
float scaleIn(std::string_view header) {
    float scale = 1;
    const size_t chunk = header.find(kScaleChunk, kHeightOffset);
    if (chunk == std::string_view::npos) return scale;
    // The length stands just before the type and counts the keyword and its zero, but not the
    // type. For the text "2" it is 5 + 1 + 1 = 7, which leaves 7 + 4 - 10 = 1 byte to parse.
    const size_t length = numberAt(header, chunk - sizeof(std::uint32_t));
    const std::string_view text =
        header.substr(chunk + kScaleChunk.size(), length + kChunkTypeBytes - kScaleChunk.size());
    std::from_chars(text.data(), text.data() + text.size(), scale);
    // Zero and negative scales count as 1 too, so the result is above 0 whatever the file says.
    return scale > 0 ? scale : 1;
}

/// The codec's state, released on every way out.
struct Png : png_image {
    // libpng wants the version set and the rest zeroed before its first call on the structure.
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~Png() { png_image_free(this); }
};

/// A stream that writes into memory, which it holds until it is destroyed.
struct MemoryStream {
    // `bytes` and `size` must stay ahead of `file`, whose initializer gives their addresses to the
    // stream. The stream goes on writing to those addresses, which is why the structure cannot be
    // copied.
    char* bytes = nullptr;
    size_t size = 0;
    std::FILE* file = open_memstream(&bytes, &size);

    MemoryStream() = default;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream() {
        // Closing may still write to the buffer or move it, so the buffer is freed only
        // afterwards.
        if (file) std::fclose(file);
        std::free(bytes);
    }
};

/// What the first bytes of a file say of its picture.
Result<Image::Header> headerOf(std::string_view header, std::string_view name) {
    // The fields read below end at byte 20 + 4 = 24; this test is what allows `numberAt` to go
    // without one.
    if (header.size() < kHeightOffset + sizeof(std::uint32_t) || !header.starts_with(kSignature)) {
        return fail("{} is not a PNG picture", name);
    }
    const std::uint32_t width = numberAt(header, kWidthOffset);
    const std::uint32_t height = numberAt(header, kHeightOffset);
    if (!plausible(width, height)) return fail("{} claims to be {} by {} pixels", name, width, height);
    return Image::Header{static_cast<int>(width), static_cast<int>(height), scaleIn(header)};
}

/// The low-level reader's state, released on every way out. The codec reports a fault by a jump back into the
/// function that called it, so each call that may fail runs in a function of its own that holds nothing to destroy.
struct RowReader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[256] = "";

    ~RowReader() {
        // The codec goes before the file it reads from. A reader that was only half set up holds
        // null pointers here, which the call accepts.
        png_destroy_read_struct(&png, &info, nullptr);
        if (file) std::fclose(file);
    }

    // Keeps the text, cut to 255 characters, for the caller's message. When this returns, libpng
    // jumps to the latest `setjmp`, so one must be in force at each call that may fail.
    static void onError(png_structp png, png_const_charp text) {
        auto* reader = static_cast<RowReader*>(png_get_error_ptr(png));
        std::snprintf(reader->message, sizeof reader->message, "%s", text);
    }
    static void onWarning(png_structp, png_const_charp) {}
};

// The place to jump to is valid only while the function that set it still runs. Hence each helper
// sets its own before it calls the codec.
bool readInfo(RowReader& reader) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_init_io(reader.png, reader.file);
    png_read_info(reader.png, reader.info);
    return true;
}

/// Only the kinds of file that need no change beyond an opaque alpha are read row by row: not those with a
/// transparent colour or a gamma of their own, which the codec's whole conversion handles.
bool readsRowByRow(RowReader& reader) {
    // A fault here counts as a no: the caller then tries the whole conversion, which gives its own
    // reason if it fails too.
    if (setjmp(png_jmpbuf(reader.png))) return false;
    const png_byte kind = png_get_color_type(reader.png, reader.info);
    if (png_get_bit_depth(reader.png, reader.info) != 8 ||
        png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE ||
        (kind != PNG_COLOR_TYPE_RGBA && kind != PNG_COLOR_TYPE_RGB) ||
        png_get_valid(reader.png, reader.info, PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_cHRM)) {
        return false;
    }
    // Widens each pixel from three bytes to four, so that rows can be read straight into `Color`.
    if (kind == PNG_COLOR_TYPE_RGB) png_set_filler(reader.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(reader.png, reader.info);
    // Guards the buffer that `readRows` fills: a row of 100 pixels must come to exactly 400 bytes.
    return png_get_rowbytes(reader.png, reader.info) == png_get_image_width(reader.png, reader.info) * sizeof(Color);
}

// `pixels` needs room for `rows` times `width`. The codec goes on after the last row it gave, so
// successive calls walk down the picture.
bool readRows(RowReader& reader, Color* pixels, int width, int rows) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    for (int row = 0; row < rows; ++row) {
        png_read_row(reader.png, reinterpret_cast<png_bytep>(pixels + static_cast<size_t>(row) * width), nullptr);
    }
    return true;
}

}  // namespace

struct PngWriter::State {
    std::string path;
    int width = 0;
    int height = 0;
    int written = 0;
    bool failed = false;
    MemoryStream encoded;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[256] = "";

    // This body runs before the members are destroyed, so the codec is gone by the time `encoded`
    // closes the stream it writes to.
    ~State() { png_destroy_write_struct(&png, &info); }

    static void onError(png_structp png, png_const_charp text) {
        auto* state = static_cast<State*>(png_get_error_ptr(png));
        std::snprintf(state->message, sizeof state->message, "%s", text);
    }
    static void onWarning(png_structp, png_const_charp) {}
};

namespace {

// As the codec's whole writer writes a picture of eight bits a channel and alpha, which says it is in sRGB, with the
// codec's usual filters and compression; each call that may fail, as in the reader, in a function of its own.
bool startWriting(PngWriter::State& state) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, state.encoded.file);
    png_set_IHDR(state.png, state.info, static_cast<png_uint_32>(state.width), static_cast<png_uint_32>(state.height),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_sRGB(state.png, state.info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(state.png, state.info);
    return true;
}

bool writeRows(PngWriter::State& state, const Color* pixels, int rows) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    for (int row = 0; row < rows; ++row) {
        png_write_row(state.png, reinterpret_cast<png_const_bytep>(pixels + static_cast<size_t>(row) * state.width));
    }
    return true;
}

bool endWriting(PngWriter::State& state) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_write_end(state.png, state.info);
    return true;
}

}  // namespace

PngWriter::PngWriter(std::string path, int width, int height) : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    state.path = std::move(path);
    state.width = width;
    state.height = height;
    // A negative side becomes 0 and is refused as such, while the message shows the number that
    // was given.
    if (!plausible(static_cast<std::uint32_t>(std::max(width, 0)), static_cast<std::uint32_t>(std::max(height, 0)))) {
        std::snprintf(state.message, sizeof state.message, "a picture cannot be %d by %d pixels", width, height);
        state.failed = true;
        return;
    }
    // The state lives on the heap, so the address given to the codec stays good for the writer's
    // whole life.
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, State::onError, State::onWarning);
    state.info = state.png ? png_create_info_struct(state.png) : nullptr;
    // The order matters: `startWriting` uses both the stream and `info`, and is reached only when
    // both exist.
    state.failed = !state.encoded.file || !state.info || !startWriting(state);
    if (state.failed && !*state.message) std::snprintf(state.message, sizeof state.message, "out of memory");
}

PngWriter::~PngWriter() = default;

void PngWriter::add(const Image& band) {
    State& state = *m_state;
    // After a fault, later bands are dropped and the first message stands until `finish` reports
    // it.
    if (state.failed) return;
    if (band.width() != state.width) {
        std::snprintf(state.message, sizeof state.message, "a band of %d pixels across, not %d", band.width(),
                      state.width);
        state.failed = true;
        return;
    }
    // With 96 of 100 rows written, a band of 8 gives only its first 4.
    const int rows = std::min(band.height(), state.height - state.written);
    if (rows <= 0) return;
    state.failed = !writeRows(state, band.pixels().data(), rows);
    state.written += rows;
}

Status PngWriter::finish() {
    State& state = *m_state;
    if (!state.failed && state.written < state.height) {
        std::snprintf(state.message, sizeof state.message, "%d of its %d rows came", state.written, state.height);
        state.failed = true;
    }
    // The stream brings `encoded.bytes` and `encoded.size` up to date only when flushed, so this
    // must come before they are handed to `replace`.
    if (!state.failed) state.failed = !endWriting(state) || std::fflush(state.encoded.file) != 0;
    if (state.failed) return fail("cannot write {}: {}", state.path, *state.message ? state.message : "out of memory");
    return file::replace(state.path, {state.encoded.bytes, state.encoded.size}, file::Sync::No);
}

Result<Image::Header> Image::readHeader(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return fail("cannot open {}: {}", path, std::strerror(errno));
    char buffer[kHeaderBytes];
    // A short file gives a short view, which `headerOf` judges. A scale chunk that begins beyond
    // these bytes is not seen, and the scale is then 1.
    const std::string_view header(buffer, std::fread(buffer, 1, sizeof buffer, file));
    std::fclose(file);
    return headerOf(header, path);
}

Result<Image> Image::decodePng(std::string_view bytes, std::string_view name, Header* header) {
    // The claimed size is judged before the codec starts and before memory for the pixels is
    // taken.
    const Result<Header> said = headerOf(bytes.substr(0, kHeaderBytes), name);
    if (!said) return said.failure();
    // Filled before the pixels are decoded, so it keeps its values even when that fails.
    if (header) *header = *said;
    Png png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return fail("cannot read {}: {}", name, png.message);
    }
    // The format must be chosen between the two codec calls, as it decides the layout of the
    // output. The row stride of 0 passed below means rows without gaps, as `m_pixels` holds them.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.m_pixels.data(), 0, nullptr)) {
        return fail("cannot read {}: {}", name, png.message);
    }
    return image;
}

Result<Image> Image::loadPng(const std::string& path) {
    Png png;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return fail("cannot read {}: {}", path, png.message);
    // The sides come from the file, so they are judged before the picture is allocated.
    if (!plausible(png.width, png.height)) return fail("{} claims to be {} by {} pixels", path, png.width, png.height);
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.m_pixels.data(), 0, nullptr)) {
        return fail("cannot read {}: {}", path, png.message);
    }
    return image;
}

Status Image::readPngInBands(const std::string& path, int rows,
                             const std::function<void(int first, Image& band)>& take) {
    RowReader reader;
    reader.file = std::fopen(path.c_str(), "rb");
    if (!reader.file) return fail("cannot open {}: {}", path, std::strerror(errno));
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, RowReader::onError, RowReader::onWarning);
    reader.info = reader.png ? png_create_info_struct(reader.png) : nullptr;
    if (!reader.info) return fail("cannot read {}: out of memory", path);
    if (!readInfo(reader)) return fail("cannot read {}: {}", path, reader.message);
    const std::uint32_t width = png_get_image_width(reader.png, reader.info);
    const std::uint32_t height = png_get_image_height(reader.png, reader.info);
    if (!plausible(width, height)) return fail("{} claims to be {} by {} pixels", path, width, height);

    // It does not matter how far the reader has got by now, since `loadPng` opens the file afresh.
    if (!readsRowByRow(reader)) {
        // Palettes, grey, 16 bits and interlacing take the codec's whole conversion, all at once.
        Result<Image> whole = loadPng(path);
        if (!whole) return whole.failure();
        take(0, *whole);
        return {};
    }
    // A step of 0 would never end the loop. With 32, a picture of 100 rows comes in bands at 0,
    // 32, 64 and 96, the last of 4 rows.
    rows = std::max(rows, 1);
    Image band;
    for (int first = 0; first < static_cast<int>(height); first += rows) {
        const int count = std::min(rows, static_cast<int>(height) - first);
        // The buffer is kept while the height stays the same, so whatever `take` did to it is
        // overwritten by the next read.
        if (band.height() != count) band = Image(static_cast<int>(width), count);
        if (!readRows(reader, band.m_pixels.data(), band.width(), count)) {
            return fail("cannot read {}: {}", path, reader.message);
        }
        // Called from here and not from within a helper, so a jump by the codec never passes over
        // the callback.
        take(first, band);
    }
    return {};
}

Status Image::savePng(const std::string& path) const {
    if (empty()) return fail("cannot write {}: the picture is empty", path);
    // The row writer, in one band: the same file as one written a band at a time.
    PngWriter writer(path, m_width, m_height);
    writer.add(*this);
    return writer.finish();
}

}  // namespace engine
