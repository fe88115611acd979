/*
 * Measures how large and how opaque a node ends up once its ancestors have acted on it.
 */
#include "gallery/Seen.h"

namespace gallery {

float seenSize(const engine::Label& label) {
    const Rect local = label.localBounds();
    const Rect world = label.worldBounds();
    // A box without height gives no ratio, so its scale counts as 1.
    const float scale = local.height > 0 ? world.height / local.height : 1;
    return label.shownFontSize() * scale;
}

float seenOpacity(const engine::Node& node) {
    float seen = static_cast<float>(node.opacity()) / 255;
    // The first ancestor that does not cascade ends the walk, leaving out its own fading and all
    // above it.
    for (const engine::Node* up = node.parent(); up && up->cascadesOpacity(); up = up->parent()) {
        seen *= static_cast<float>(up->opacity()) / 255;
    }
    return seen;
}

}  // namespace gallery
