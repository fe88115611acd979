#pragma once

#include "engine/graphics/Sprite.h"

/// One tile of the gradient, anchored at its centre: its colour, and a dot when it is fixed.
class HueItem : public engine::Node {
public:
    HueItem(int tile, Size size, Color color, bool fixed);
    bool init();

    int tile() const { return m_tile; }
    /// The refusal: a short shake of the tile, not of its dot.
    void runRotateAction();

private:
    int m_tile;
    Size m_size;
    Color m_color;
    bool m_fixed;
    engine::Sprite* m_body = nullptr;
};
