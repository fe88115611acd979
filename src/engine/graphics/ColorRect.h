#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Fills its size with its colour and opacity. Anchored at the bottom left. Its opacity does not cascade, so that a
/// dimming layer can hold solid children.
class ColorRect : public Node {
public:
    ColorRect();
    /// The colour's alpha becomes the opacity.
    static Ref<ColorRect> create(Color color, Size size);

    void draw(Renderer& renderer, const Affine& world) override;
    bool fillsOpaque() const override { return opacity() == 255; }
};

}  // namespace engine
