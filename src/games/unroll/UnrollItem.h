#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

/// One tile: a node as large as its cell, its bottom left corner on the cell's, with its ground and its piece of
/// track. Fixed tiles and the two caps carry rivets in their corners.
class UnrollItem : public engine::Node {
public:
    enum class Role { Loose, Fixed, Begin, End };

    UnrollItem(int kind, Role role, float cellSize);
    bool init();

    int kind() const { return m_kind; }
    Role role() const { return m_role; }
    void refreshSkin();

    /// The picture of a kind's track, or empty for a blank tile.
    static std::string trackPicture(int kind);

private:
    int m_kind;
    Role m_role;
    float m_cellSize;
    engine::Sprite* m_ground = nullptr;
    engine::Sprite* m_track = nullptr;
    std::vector<engine::Sprite*> m_rivets;
};
