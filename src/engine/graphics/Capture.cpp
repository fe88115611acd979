/*
 * Takes pictures of nodes by recording them into a draw list and having the host's device paint
 * it. Sizes are first turned into whole pixels by pixelSize, which refuses impossible ones before
 * anything is recorded; a failure there or from the device is handed back to the caller. Most
 * pictures come whole through develop, while capturePng goes to the device itself to receive bands
 * of rows.
 */
#include "engine/graphics/Capture.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Device.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr float kLargestSide = 8192;
/// The pixels of a band of a picture written in bands.
constexpr int kBandPixels = 1 << 16;

Result<Image::Header> pixelSize(Size size, float pixelsPerUnit) {
    const float width = std::round(size.width * pixelsPerUnit);
    const float height = std::round(size.height * pixelsPerUnit);
    // Checked while the sizes are still floats, as casting a value too large for an int is
    // undefined; a NaN fails the comparisons and is refused too. An area 100.3 units wide at 2
    // pixels per unit gives 201 pixels.
    const bool possible = width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide;
    if (!possible) return fail("cannot take a picture of {} by {} pixels", width, height);
    return Image::Header{static_cast<int>(width), static_cast<int>(height), pixelsPerUnit};
}

Result<Image> develop(const DrawList& list, Image::Alpha alpha = Image::Alpha::Straight) {
    const Result<Device*> found = device();
    if (!found) return found.failure();
    return (*found)->takePicture(list, alpha);
}

Result<Image> develop(Node& node, const Rect& area, float pixelsPerUnit, Color background, Image::Alpha alpha) {
    const auto size = pixelSize(area.size(), pixelsPerUnit);
    if (!size) return size.failure();
    return develop(Renderer().record(node, area, size->width, size->height, background), alpha);
}

}  // namespace

Result<Image> capture(Node& node, const Rect& area, float pixelsPerUnit, Color background) {
    return develop(node, area, pixelsPerUnit, background, Image::Alpha::Straight);
}

Status capturePng(Node& node, const Rect& area, float pixelsPerUnit, Color background, const std::string& path) {
    const auto size = pixelSize(area.size(), pixelsPerUnit);
    if (!size) return size.failure();
    const Result<Device*> found = device();
    if (!found) return found.failure();
    PngWriter file(path, size->width, size->height);
    // A picture 1000 pixels wide comes in bands of 65 rows. The file is finished only after the
    // device reports success, so a failure on the way returns before that.
    const Status taken =
        (*found)->takePictureInBands(Renderer().record(node, area, size->width, size->height, background),
                                     std::max(kBandPixels / size->width, 1), [&](int, Image& band) { file.add(band); });
    if (!taken) return taken;
    return file.finish();
}

Result<SpriteFrame> captureFrame(Node& node, const Rect& area, float pixelsPerUnit) {
    // Premultiplied as the texture of the straight picture would hold it, without the two passes between.
    Result<Image> picture = develop(node, area, pixelsPerUnit, {0, 0, 0, 0}, Image::Alpha::Premultiplied);
    if (!picture) return picture.failure();
    return SpriteFrame::whole(Texture::fromPremultiplied(*std::move(picture), pixelsPerUnit));
}

Result<std::vector<SpriteFrame>> captureFrames(Node& node, std::span<const Rect> areas, float pixelsPerUnit) {
    if (areas.empty()) return std::vector<SpriteFrame>{};
    // The first area's corner is the picture's pixel grid; the picture reaches every other area's far corner.
    const Vec2 corner{areas.front().x, areas.front().top()};
    const auto pixelsFrom = [&](float units) { return static_cast<int>(std::round(units * pixelsPerUnit)); };
    int width = 1, height = 1;
    for (const Rect& area : areas) {
        width = std::max(width, pixelsFrom(area.right() - corner.x));
        height = std::max(height, pixelsFrom(corner.y - area.y));
    }
    // Built from the rounded pixel counts and not from the areas, so that develop arrives at the
    // same width and height again and the scale stays at pixelsPerUnit.
    const Rect whole{corner.x, corner.y - static_cast<float>(height) / pixelsPerUnit,
                     static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
    const Result<Image> picture = develop(node, whole, pixelsPerUnit, {0, 0, 0, 0}, Image::Alpha::Premultiplied);
    if (!picture) return picture.failure();

    std::vector<SpriteFrame> frames;
    for (const Rect& area : areas) {
        const auto size = pixelSize(area.size(), pixelsPerUnit);
        if (!size) return size.failure();
        Image part(size->width, size->height);
        // The offsets are negative to bring the area's top left corner to the part's own: at 2
        // pixels per unit, an area 30 units right of the first one's corner and 10 below it is
        // pasted at -60, -20.
        part.paste(*picture, -pixelsFrom(area.x - corner.x), -pixelsFrom(corner.y - area.top()));
        frames.push_back(SpriteFrame::whole(Texture::fromPremultiplied(std::move(part), pixelsPerUnit)));
    }
    return frames;
}

float screenPixelsPerUnit() {
    const Stage& stage = Stage::get();
    // Falls back to 1 until both the stage and its frame have a width, which also avoids dividing
    // by zero.
    return stage.size().width > 0 && stage.frameSize().width > 0 ? stage.frameSize().width / stage.size().width : 1;
}

Result<Image> captureScreen(float pixelsPerUnit) {
    const auto size = pixelSize(Stage::get().size(), pixelsPerUnit);
    if (!size) return size.failure();
    return develop(Renderer().record(Stage::get(), size->width, size->height));
}

}  // namespace engine
