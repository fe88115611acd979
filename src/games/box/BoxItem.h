#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// One box: a tinted block with the figure of its kind, anchored at its bottom-left corner.
class BoxItem : public engine::Node {
public:
    BoxItem(int kind, float side);

    int kind() const { return m_kind; }
    /// Takes the colour of its kind from the current theme.
    void refreshSkin();

private:
    int m_kind;
    engine::Sprite* m_block = nullptr;
};
