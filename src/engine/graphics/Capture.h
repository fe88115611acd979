#pragma once

#include "base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

class Node;

/// Draws the `area` of a node's own space, with all below the node, into a picture. The node need not be in a scene.
/// To show the result: `Sprite::create(SpriteFrame::whole(Texture::fromImage(image, pixelsPerUnit)))`.
Result<Image> capture(Node& node, const Rect& area, float pixelsPerUnit = 1, Color background = {0, 0, 0, 0});

/// The whole stage as it is now, overlay included.
Result<Image> captureScreen(float pixelsPerUnit);

}  // namespace engine
