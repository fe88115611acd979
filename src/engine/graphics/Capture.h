#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

class Node;

/// Draws the `area` of a node's own space, with all below the node, into a picture. The node need not be in a scene.
/// To show the result: `Sprite::create(SpriteFrame::whole(Texture::fromImage(image, pixelsPerUnit)))`.
Result<Image> capture(Node& node, const Rect& area, float pixelsPerUnit = 1, Color background = {0, 0, 0, 0});

/// `capture` written as a PNG file at `path`, a band of rows at a time, so that the picture is never whole in main
/// memory. The file is the one that `Image::savePng` writes of `capture`'s picture.
Status capturePng(Node& node, const Rect& area, float pixelsPerUnit, Color background, const std::string& path);

/// `capture` as a picture to draw: a sprite of it at its own size over `area` shows what was there. It is read texel
/// for pixel where `pixelsPerUnit` is the screen's (`screenPixelsPerUnit`) and the area's corner lies on a whole pixel.
Result<SpriteFrame> captureFrame(Node& node, const Rect& area, float pixelsPerUnit);

/// `captureFrame` of each of several areas of one node, all drawn in one picture and read back at once: the driver's
/// cost of a picture hardly depends on its size. Each frame has a texture of its own, of the area's size rounded to
/// whole pixels, at exactly `pixelsPerUnit`, so an area of whole pixels whose corner lies a whole number of pixels from
/// the first one's has the pixels that `captureFrame` gives it.
Result<std::vector<SpriteFrame>> captureFrames(Node& node, std::span<const Rect> areas, float pixelsPerUnit);

/// The screen's pixels for each unit of the stage.
float screenPixelsPerUnit();

/// The whole stage as it is now, overlay included.
Result<Image> captureScreen(float pixelsPerUnit);

}  // namespace engine
