/*
 * Builds small PNG files by hand and pictures in memory, then checks that working in bands of rows
 * gives what working on the whole picture gives. On the reading side, `colorAt` is the one source
 * of truth: `pngOf` encodes its colours, and the decoded pixels are compared with it as well as
 * with the whole decode. On the writing side, the file that `savePng` makes of a `speckled`
 * picture is the measure for `PngWriter`, which takes its bands from the top down and reports
 * success or failure in `finish`. The last test pastes into a coverage texture and reads its rows
 * back in pieces.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "base/FileIO.h"
#include "base/Random.h"
#include "base/TempFolder.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr int kWidth = 5;
constexpr int kHeight = 7;

// The values are PNG colour types, since `pngOf` casts them straight into the header.
enum class Kind { Rgba = 6, Rgb = 2, Palette = 3 };

// PNG numbers are big-endian, so the highest byte goes first: 5 becomes 0, 0, 0, 5.
void appendNumber(std::string& bytes, std::uint32_t number) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
}

// The length counts the data alone, while the checksum covers the type and the data. That is why
// the two are joined before the checksum is taken.
void appendChunk(std::string& file, const char* type, const std::string& data) {
    appendNumber(file, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    file += typed;
    appendNumber(file, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

/// The colour of a pixel of the test picture: every one differs, and some are see-through.
Color colorAt(int x, int y, Kind kind) {
    // Values wrap at 256. Pixel (4, 6) of the Rgba picture is 163, 187, 264 % 256 = 8, with alpha
    // 60 * 4 + 6 = 246.
    const auto channel = [](int value) { return static_cast<std::uint8_t>(value % 256); };
    return {channel(40 * x + 3), channel(30 * y + 7), channel(11 * x * y),
            channel(kind == Kind::Rgba ? 60 * x + y : 255)};
}

/// A small PNG file of each kind, written byte by byte. A keyed one names the colour of its top left pixel as clear.
std::string pngOf(Kind kind, bool keyed = false) {
    std::string header;
    appendNumber(header, kWidth);
    appendNumber(header, kHeight);
    // Eight bits a channel, then the colour type; the three zeros stand for deflate, the standard
    // set of row filters and no interlacing.
    header += {8, static_cast<char>(kind), 0, 0, 0};

    std::string palette;
    std::string rows;
    for (int y = 0; y < kHeight; ++y) {
        // A PNG row starts with the number of its filter; 0 leaves the bytes as they are.
        rows += '\0';
        for (int x = 0; x < kWidth; ++x) {
            const Color color = colorAt(x, y, kind);
            if (kind == Kind::Palette) {
                // The index is taken before the palette grows, so it names the entry added on the
                // next line. Each pixel gets an entry of its own, 35 in all, which one byte holds
                // easily.
                rows += static_cast<char>(palette.size() / 3);
                palette += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};
            } else {
                rows += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};
                if (kind == Kind::Rgba) rows += static_cast<char>(color.a);
            }
        }
    }
    // `compressBound` gives the worst case. `compress` then puts the true length into
    // `packedSize`, and the string must be cut to it, or the chunk would carry trailing zeros.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    packed.resize(packedSize);

    std::string file = "\x89PNG\r\n\x1a\n";
    appendChunk(file, "IHDR", header);
    // The order of chunks matters: the palette and the clear colour have to come before the
    // pixels.
    if (kind == Kind::Palette) appendChunk(file, "PLTE", palette);
    if (keyed) {
        const Color key = colorAt(0, 0, kind);
        // Each channel takes two bytes here, the high one 0 at eight bits a channel. This layout
        // belongs to Rgb; a palette file would hold a list of alphas in this chunk instead. The
        // key is 3, 7, 0, which no other pixel of the picture has.
        appendChunk(file, "tRNS",
                    {0, static_cast<char>(key.r), 0, static_cast<char>(key.g), 0, static_cast<char>(key.b)});
    }
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", "");
    return file;
}

struct BandCase {
    Kind kind;
    int rows;
    bool keyed = false;
};

class ImageBandsTest : public testing::TestWithParam<BandCase> {};

TEST_P(ImageBandsTest, HandsOverEveryRowInOrderAsTheWholeDecodeHasIt) {
    const TempFolder folder;
    const std::string path = folder / "picture.png";
    ASSERT_TRUE(file::write(path, pngOf(GetParam().kind, GetParam().keyed)));

    Image joined(kWidth, kHeight);
    int nextRow = 0;
    ASSERT_TRUE(Image::readPngInBands(path, GetParam().rows, [&](int first, Image& band) {
        // Together with the check after the call, this proves that the bands have no gap, overlap
        // or missing tail.
        EXPECT_EQ(first, nextRow);
        EXPECT_EQ(band.width(), kWidth);
        joined.paste(band, 0, first);
        nextRow = first + band.height();
    }));
    EXPECT_EQ(nextRow, kHeight);

    const Result<Image> whole = Image::loadPng(path);
    ASSERT_TRUE(whole);
    EXPECT_EQ(joined.pixels(), whole->pixels());
    // Compares with the formula, so that a mistake shared by both ways of decoding shows up. The
    // colours come back straight, not premultiplied, although this pixel is see-through in the
    // Rgba file.
    EXPECT_EQ(whole->at(4, 6), colorAt(4, 6, GetParam().kind));
    EXPECT_EQ(whole->at(0, 0).a, GetParam().keyed ? 0 : colorAt(0, 0, GetParam().kind).a);
}

// With seven rows, bands of 3 leave a last band of one row, and 64 asks for more rows than there
// are.
INSTANTIATE_TEST_SUITE_P(Kinds, ImageBandsTest,
                         testing::Values(BandCase{Kind::Rgba, 1}, BandCase{Kind::Rgba, 3}, BandCase{Kind::Rgba, 64},
                                         BandCase{Kind::Rgb, 2}, BandCase{Kind::Rgb, 2, true},
                                         BandCase{Kind::Palette, 3}));

TEST(ImageBands, AFileCutShortGivesItsReasonAfterTheRowsBeforeTheCut) {
    const TempFolder folder;
    const std::string path = folder / "cut.png";
    // The 40 bytes cut off below are the 12 of the end chunk, 4 of the pixel chunk's checksum, 4
    // of zlib's own checksum and the last 20 of the packed rows.
    const std::string whole = pngOf(Kind::Rgba);
    // The pixels stop part way; the rows are stored as they are, so the first ones can still be read.
    ASSERT_TRUE(file::write(path, whole.substr(0, whole.size() - 40)));
    int rowsRead = 0;
    const Status read = Image::readPngInBands(path, 1, [&](int, Image& band) { rowsRead += band.height(); });
    EXPECT_FALSE(read);
    EXPECT_LT(rowsRead, kHeight);
    EXPECT_FALSE(Image::readPngInBands(folder / "missing.png", 4, [](int, Image&) {}));
}

/// Noise over smooth runs, partly see-through: its file has many chunks of pixels, and every filter has work.
Image speckled(int width, int height) {
    // The fixed seed makes the same picture on each run, so a failure can be repeated.
    Random random(11);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cells of 16 by 9 pixels alternate like a chessboard: the one at (0, 0) is noise, the
            // one at (16, 0) smooth.
            const bool noisy = (x / 16 + y / 9) % 2 == 0;
            const auto channel = [&](int smooth) {
                return static_cast<std::uint8_t>(noisy ? random.below(256) : smooth % 256);
            };
            image.at(x, y) = {channel(x), channel(y * 3), channel(x + y), channel(x % 3 == 0 ? 255 : 7 * y)};
        }
    }
    return image;
}

TEST(PngWriter, AFileWrittenInBandsIsTheFileOfTheWholePictureByteForByte) {
    const TempFolder folder;
    for (const auto& [width, height] : {std::pair(301, 203), std::pair(1, 40), std::pair(64, 1)}) {
        const Image whole = speckled(width, height);
        ASSERT_TRUE(whole.savePng(folder / "whole.png"));
        const Result<std::string> expected = file::read(folder / "whole.png");
        ASSERT_TRUE(expected);
        // A band of rows past the picture's bottom leaves them out.
        for (const int rows : {1, 7, height, height + 5}) {
            SCOPED_TRACE(fmt::format("{} by {} in bands of {}", width, height, rows));
            PngWriter writer(folder / "banded.png", width, height);
            for (int first = 0; first < height; first += rows) {
                // The band keeps its full height even at the bottom. A picture of 40 rows in bands
                // of 7 ends with a band of 5 real rows and 2 spare ones, which the writer has to
                // drop.
                Image band(width, rows);
                for (int row = 0; row < rows && first + row < height; ++row) {
                    std::copy_n(&whole.at(0, first + row), width, &band.at(0, row));
                }
                writer.add(band);
            }
            ASSERT_TRUE(writer.finish());
            const Result<std::string> banded = file::read(folder / "banded.png");
            ASSERT_TRUE(banded);
            // Comparing inside `EXPECT_TRUE` keeps a failure down to the two sizes instead of
            // printing both files.
            EXPECT_TRUE(*banded == *expected) << banded->size() << " bytes against " << expected->size();
        }
    }
}

// The first case gives 5 rows of 6. The second gives the right 6 rows, so that the width alone is
// at fault. The file is read after `finish`, when a good picture would have taken its place.
TEST(PngWriter, APictureWithRowsMissingOrOfAnotherWidthLeavesTheOldFile) {
    const TempFolder folder;
    const std::string path = folder / "kept.png";
    ASSERT_TRUE(file::write(path, "the old file"));
    const struct {
        const char* fault;
        std::vector<Image> bands;
    } cases[] = {
        {"rows missing", {Image(8, 3), Image(8, 2)}},
        {"a band too narrow", {Image(8, 3), Image(7, 3)}},
        {"no rows", {}},
    };
    for (const auto& [fault, bands] : cases) {
        SCOPED_TRACE(fault);
        PngWriter writer(path, 8, 6);
        for (const Image& band : bands) writer.add(band);
        EXPECT_FALSE(writer.finish());
        const Result<std::string> kept = file::read(path);
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, "the old file");
    }
    EXPECT_FALSE(PngWriter(path, 0, 6).finish());
}

TEST(CoverageTexture, KeepsTheAlphaOfWhatIsPastedAndGivesItBackAsPremultipliedWhite) {
    const auto texture = Texture::coverage(6, 300);
    EXPECT_TRUE(texture->holdsPixels());
    Image patch(2, 200, {0, 0, 0, 0});
    patch.at(0, 0) = {90, 90, 90, 90};
    patch.at(1, 199) = {255, 255, 255, 255};
    // Half of it falls off the right edge.
    texture->paste(patch, 5, 50);
    const Texture::Rows changed = texture->takeChangedRows();
    // The range is half open: 200 rows pasted from row 50 end at 250.
    EXPECT_EQ(changed.first, 50);
    EXPECT_EQ(changed.end, 250);

    std::vector<Color> rows;
    int nextRow = 0;
    texture->heldRows({0, 300}, [&](int first, int count, const Color* pixels) {
        EXPECT_EQ(first, nextRow);
        nextRow += count;
        rows.insert(rows.end(), pixels, pixels + static_cast<size_t>(count) * 6);
    });
    ASSERT_EQ(rows.size(), 6u * 300);
    const auto at = [&](int x, int y) { return rows[static_cast<size_t>(y) * 6 + x]; };
    // Only alpha is stored, so 90 comes back in all four channels, which is white premultiplied by
    // 90.
    EXPECT_EQ(at(5, 50), (Color{90, 90, 90, 90}));
    // The patch's opaque pixel was in its second column, which fell off the edge, so this row
    // holds the clear pixel beside it.
    EXPECT_EQ(at(5, 249), (Color{0, 0, 0, 0}));
    EXPECT_EQ(at(4, 50), (Color{0, 0, 0, 0}));
    EXPECT_EQ(at(0, 0), (Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
